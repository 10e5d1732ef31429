// Making the host's COM components.
#pragma once

#include "platform/windows/Com.h"

// Asks the host's component factory. Gives the first failure, and `component` is then empty.
HRESULT TryCreateComponent(const CLSID& classId, ComPtr<IUnknown>& component);
// `name` is a programmatic id, or a class id in braces.
HRESULT TryCreateComponent(const WCHAR* name, ComPtr<IUnknown>& component);

// The same, but a failure throws _com_error.
ComPtr<IUnknown> CreateComponentByClsid(const CLSID& classId);

// The same for one interface; empty after any failure.
template <class Interface>
ComPtr<Interface> CreateComponent(const CLSID& classId) {
    ComPtr<IUnknown> component;
    TryCreateComponent(classId, component);
    return component.As<Interface>();
}
