#include "src/gateway/PageEvents.h"

#include "platform/windows/Time.h"
#include "src/gateway/PlatformPaymentImpl.h"
#include "src/support/Components.h"

namespace {

// How long a submitting page is given to answer before the user may close it.
constexpr int64_t kSubmitSeconds = 180;

// A route is a prefix of what follows the first "/j/".
bool IsOnRoute(const Util::TString& address, std::string_view route) {
    constexpr std::string_view kRoot = "/j/";
    const size_t root = address.view().find(kRoot);
    if (root == std::string_view::npos) return false;
    return Util::TString(address.view().substr(root + kRoot.size(), route.size()))
        .Equals(route.data(), Util::kIgnoreCase);
}

bool IsSubmitRoute(const Util::TString& address) {
    return IsOnRoute(address, "pextxn/submit");
}

bool IsCustomerSaveRoute(const Util::TString& address) {
    return IsOnRoute(address, "pextxn/customersave");
}

bool IsErrorMessagingRoute(const Util::TString& address) {
    return IsOnRoute(address, "txn_error_messaging");
}

ComPtr<IGatewayTransactionProgress> CreateProgressInterface() {
    return CreateComponent<IGatewayTransactionProgress>(CLSID_GatewayTransaction);
}

PlatformPaymentImpl* OpenerOf(const ZQWebBrowser& browser) {
    return static_cast<PlatformPaymentImpl*>(browser.GetCallerData());
}

void SetSubmitting(ZQWebBrowser& browser, bool submitting) {
    if (const auto progress = CreateProgressInterface()) progress->put_Submitting(submitting);
    browser.SetUIOptions2(submitting);
}

int64_t OnSubmitStarted(ZQWebBrowser& browser, bool onRoute) {
    if (onRoute) {
        SetSubmitting(browser, true);
        if (PlatformPaymentImpl* opener = OpenerOf(browser)) opener->SetSubmitTime(_time64(nullptr));
    }
    return BrowserAnswer::kProceed;
}

int64_t OnCloseRequested(const ZQWebBrowser& browser) {
    const auto progress = CreateProgressInterface();
    int32_t submitting = 0;
    if (!progress || FAILED(progress->get_Submitting(&submitting)) || submitting == 0)
        return BrowserAnswer::kProceed;

    const PlatformPaymentImpl* opener = OpenerOf(browser);
    const int64_t since = opener ? opener->GetSubmitTime() : 0;
    const bool overdue = since != 0 && _time64(nullptr) - since > kSubmitSeconds;
    return overdue ? BrowserAnswer::kProceed : BrowserAnswer::kRefuse;
}

int64_t OnNavigationDone(ZQWebBrowser& browser, bool onRoute) {
    if (onRoute) SetSubmitting(browser, false);
    const auto progress = CreateProgressInterface();
    if (!progress) return BrowserAnswer::kCloseWindow;
    int32_t ready = 0;
    progress->get_ResultReady(&ready);
    return ready != 0 ? BrowserAnswer::kCloseWindow : BrowserAnswer::kProceed;
}

int64_t OnPageEvent(uint32_t event, const char* address, ZQWebBrowser& browser,
                    bool (*isOwnRoute)(const Util::TString&)) {
    switch (event) {
        case BrowserEvent::kNavigating: return OnSubmitStarted(browser, isOwnRoute(address));
        case BrowserEvent::kClosing: return OnCloseRequested(browser);
        case BrowserEvent::kNavigated:
            return OnNavigationDone(browser, isOwnRoute(address) || IsErrorMessagingRoute(address));
        default: return BrowserAnswer::kProceed;
    }
}

}  // namespace

int64_t OnPaymentPageEvent(uint32_t event, const char* address, ZQWebBrowser* browser) {
    return OnPageEvent(event, address, *browser, IsSubmitRoute);
}

int64_t OnCustomerSavePageEvent(uint32_t event, const char* address, ZQWebBrowser* browser) {
    return OnPageEvent(event, address, *browser, IsCustomerSaveRoute);
}
