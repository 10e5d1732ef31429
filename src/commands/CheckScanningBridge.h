// The check-scanning commands' way to their page.
#pragma once

#include "platform/host/PageBridge.h"
#include "platform/shared/TString.h"

// Never empty; throws _com_error instead.
ComPtr<IPageBridgeTool> CreateCheckScanningBridge();

// Reads one of the lists that the page has left in the bridge.
HRESULT ReadBridgeList(IPageBridgeTool& bridge, HRESULT (IPageBridgeTool::*get)(BSTR*), Util::TString& list);

// Asserts that the bridge could not be used, and gives the result back.
HRESULT ReportBridgeFailure(HRESULT result);
