// Making the two objects of the page bridge.
#pragma once

#include "platform/host/PageBridge.h"

// Both throw _com_error when the object cannot be made, and give an empty pointer when it is there but
// does not offer that version of its interface.
ComPtr<IPageBridgeTool> CreatePageBridgeTool(const IID& version);
ComPtr<IPageBridgeClient> CreatePageBridgeClient(const IID& version = IPageBridgeClient::kIid);

// The object, for a call; an empty pointer throws _com_error with E_POINTER.
template <class Interface>
Interface& Required(const ComPtr<Interface>& object) {
    if (!object) throw _com_error(E_POINTER);
    return *object;
}
