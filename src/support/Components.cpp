#include "src/support/Components.h"

#include <iterator>

#include "platform/host/Factories.h"

HRESULT TryCreateComponent(const CLSID& classId, ComPtr<IUnknown>& component) {
    component.Reset();
    WCHAR text[200];
    if (StringFromGUID2(classId, text, std::size(text)) == 0) return E_FAIL;

    ComPtr<IComponentFactory> factory;
    const HRESULT made = CoCreateInstance(CLSID_ComponentFactory, nullptr, CLSCTX_INPROC_SERVER,
                                          IComponentFactory::kIid, reinterpret_cast<void**>(factory.Receive()));
    if (FAILED(made)) return made;

    _bstr_t name;
    *name.Receive() = SysAllocString(text);
    if (name.IsNull()) return E_OUTOFMEMORY;
    return factory->CreateComponent(name.Get(), component.Receive());
}

ComPtr<IUnknown> CreateComponentByClsid(const CLSID& classId) {
    ComPtr<IUnknown> component;
    ThrowIfFailed(TryCreateComponent(classId, component));
    return component;
}
