#include "src/support/PageBridgeObjects.h"

#include "src/support/Components.h"

namespace {

template <class Interface>
ComPtr<Interface> Create(const CLSID& classId, const IID& version) {
    const ComPtr<IUnknown> component = CreateComponentByClsid(classId);
    ComPtr<Interface> object;
    if (!component) return object;
    const HRESULT result = component->QueryInterface(version, reinterpret_cast<void**>(object.Receive()));
    if (result != E_NOINTERFACE) ThrowIfFailed(result);
    return object;
}

}  // namespace

ComPtr<IPageBridgeTool> CreatePageBridgeTool(const IID& version) {
    return Create<IPageBridgeTool>(CLSID_PageBridgeTool, version);
}

ComPtr<IPageBridgeClient> CreatePageBridgeClient(const IID& version) {
    return Create<IPageBridgeClient>(CLSID_PageBridgeClient, version);
}
