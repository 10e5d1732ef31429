#include "src/support/Components.h"

#include <iterator>

#include "platform/host/Factories.h"

HRESULT TryCreateComponent(const CLSID& classId, ComPtr<IUnknown>& component) {
    component.Reset();
    WCHAR text[200];
    if (StringFromGUID2(classId, text, std::size(text)) == 0) return E_FAIL;
    return TryCreateComponent(text, component);
}

HRESULT TryCreateComponent(const WCHAR* name, ComPtr<IUnknown>& component) {
    component.Reset();
    ComPtr<IComponentFactory> factory;
    const HRESULT made =
        CoCreateInstance(CLSID_ComponentFactory, nullptr, CLSCTX_INPROC_SERVER, IComponentFactory::kIid,
                         reinterpret_cast<void**>(factory.Receive()));
    if (FAILED(made)) return made;

    _bstr_t text;
    *text.Receive() = SysAllocString(name);
    if (text.IsNull()) return E_OUTOFMEMORY;
    return factory->CreateComponent(text.Get(), component.Receive());
}

ComPtr<IUnknown> CreateComponentByClsid(const CLSID& classId) {
    ComPtr<IUnknown> component;
    ThrowIfFailed(TryCreateComponent(classId, component));
    return component;
}
