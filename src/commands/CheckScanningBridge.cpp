/*
 * Makes the bridge object that links the check-scanning commands to their page, reads text lists
 * out of it, and reports a call that failed.
 */
#include "src/commands/CheckScanningBridge.h"

#include "src/support/Log.h"
#include "src/support/PageBridgeObjects.h"

ComPtr<IPageBridgeTool> CreateCheckScanningBridge() {
    ComPtr<IPageBridgeTool> bridge = CreatePageBridgeTool(IPageBridgeTool::kWithCheckScanning);
    Required(bridge);
    return bridge;
}

HRESULT ReadBridgeList(IPageBridgeTool& bridge, HRESULT (IPageBridgeTool::*get)(BSTR*), Util::TString& list) {
    _bstr_t text;
    const HRESULT result = (bridge.*get)(text.Receive());
    // The list is overwritten even when the getter fails, so only the result tells whether the
    // read worked.
    list = text.Narrow();
    return result;
}

HRESULT ReportBridgeFailure(HRESULT result) {
    ZQ_ASSERT_MESSAGE(false, "Error accessing IPageBridgeTool interface - hr = 0x%X",
                      static_cast<uint32_t>(result));
    return result;
}
