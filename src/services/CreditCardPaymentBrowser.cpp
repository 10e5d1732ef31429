// What the service's pages need before they can open: the right browser, and a user who is signed in.
#include <exception>

#include "platform/host/Configuration.h"
#include "platform/host/HostBridge.h"
#include "platform/host/PageBridge.h"
#include "src/payments/CreditCardPayment.h"
#include "src/support/Format.h"
#include "src/support/LoadedLibrary.h"
#include "src/support/Log.h"
#include "src/support/ProcessState.h"
#include "src/support/UsageTracking.h"
#include "src/support/registry/ParameterTree.h"

namespace {

// Plain pointers, set and read through the accessors at the end. Nothing here deletes a window or
// notices that it has closed.
ProcessState<ZQWebBrowser*> s_pGetOnlinePaymentsWnd;
ProcessState<ZQWebBrowser*> s_pMerchantServiceWnd;

// Tries the search path, then the common-files folder.
LoadedLibrary LoadPageBridge(const char* method) {
    LoadedLibrary library(kPageBridgeLibrary);
    char folder[1040] = {};
    // The result may be empty, either here when there is no common folder or after the second
    // attempt, so callers have to allow for that.
    if (library || !GetCommonFilesPath(folder)) return library;

    std::string path = folder;
    // Adds the separator only where it is missing: "C:\Common" and "C:\Common\" give the same
    // path.
    if (!path.ends_with('\\')) path += '\\';
    library = LoadedLibrary((path + kPageBridgeLibrary).c_str());
    ZQ_LOG_INFO("Feature=PaymentsIE2CEF, Method=%s Message=Loaded_from_Constructed_path", method);
    return library;
}

void LogPageBridgeError(const char* method, const char* message) {
    ZQ_LOG_ERROR("Feature=PaymentsIE2CEF, Method=%s Message=%s", method, message);
}

void TrackAndLog(const Util::TString& text) {
    TrackUsageEvent(UsageEvent::kPayments, text.c_str());
    // The text is passed as an argument, not as the format, so a percent sign in an exception's
    // message is printed as it stands.
    ZQ_LOG_INFO("%s", text.c_str());
}

// A page in the Chromium-based browser reaches the component only through a bridge that can be told
// which browser it is in.
bool PageBridgeKnowsBrowsers() {
    const LoadedLibrary library = LoadPageBridge("CanLaunchCEF");
    if (!library) {
        LogPageBridgeError("CanLaunchCEF", "LoadPageBridgeTool_Failed");
        return false;
    }
    // The export is only looked up, not called. SetBrowserInstance loads the bridge again when
    // there is an id to pass.
    if (!library.Find<SetBrowserInstanceFunction>(kSetBrowserInstanceExport)) {
        TrackAndLog(
            "Feature=PaymentsIE2CEF, Method=CanLaunchCEF LoadedPageBridgeTool=true "
            "SetBrowserInstancePresent=false");
        return false;
    }
    ZQ_LOG_INFO("Feature=PaymentsIE2CEF, Method=CanLaunchCEF  SetBrowserInstancePresent=true");
    return true;
}

}  // namespace

bool CreditCardPayment::CanLaunchCEF(const std::string& killSwitch) {
    try {
        // The switch is asked first, so the bridge is not loaded at all when the feature is off.
        // An exception from either check ends in false below.
        return KillSwitchHelper::getInstance().IsFeatureEnabled("PaymentsCEFConfig", killSwitch) &&
               PageBridgeKnowsBrowsers();
    } catch (const std::exception& error) {
        TrackAndLog(Format("Feature=PaymentsIE2CEF, Method=CanLaunchCEF Exception=%s", error.what()));
    } catch (...) {
        LogPageBridgeError("CanLaunchCEF", "LoadPageBridgeTool_Exception");
    }
    return false;
}

void CreditCardPayment::SetBrowserInstance(const Util::TString& id) {
    try {
        const LoadedLibrary library = LoadPageBridge("SetBrowserInstance");
        // Without the export nothing is called, and the caller is not told. The library object has
        // to outlive the call, since the function lies inside it, and the temporary string lasts
        // until the call returns.
        if (const auto set = library.Find<SetBrowserInstanceFunction>(kSetBrowserInstanceExport))
            set(_bstr_t(id.view()).Get());
    } catch (...) {
        LogPageBridgeError("SetBrowserInstance", "LoadPageBridgeTool_Exception");
    }
}

bool CreditCardPayment::AuthenticateUsingPaymentsOAuth() {
    try {
        const LoadedLibrary bridge(HostBridge::kLibrary);
        const auto signIn =
            bridge.Find<HostBridge::SignInUsingPaymentsIdentity>("SignInUsingPaymentsIdentity");
        // Only the low byte of the result counts: 0x101 is a success, 0x100 is not. A missing
        // export counts as not signed in, as does an exception.
        return signIn && static_cast<uint8_t>(signIn(1)) != 0;
    } catch (...) {
        ZQ_LOG_INFO("Exception in AuthenticateUsingPaymentsOAuth");
        return false;
    }
}

void CreditCardPayment::SetReconWndForGetOnlinePayments(ZQWebBrowser* window) {
    *s_pGetOnlinePaymentsWnd = window;
}

// Gives back the pointer last stored, without checking that the window still exists.
ZQWebBrowser* CreditCardPayment::GetReconWndForGetOnlinePayments() {
    return *s_pGetOnlinePaymentsWnd;
}

void CreditCardPayment::SetReconWndForMerchantService(ZQWebBrowser* window) {
    *s_pMerchantServiceWnd = window;
}

// Kept apart from the window for online payments, so setting one leaves the other as it was.
ZQWebBrowser* CreditCardPayment::GetReconWndForMerchantService() {
    return *s_pMerchantServiceWnd;
}
