/*
 * Opens the interview at an address that carries what is known of the company: its selection, its
 * starting page, whether it is new and which services it has. From then on the window's callback
 * follows each page change, giving the interview's pages their title and recording the others as a
 * begun application.
 */
#include "src/commands/PaymentMethodsInterview.h"

#include "src/commands/PageWindow.h"
#include "src/commands/Pages.h"
#include "src/lifecycle/reminders/KwsInProductDiscoveryState.h"
#include "src/payments/CreditCardPayment.h"

namespace {

const char* Flag(bool set) {
    // A false flag is "0" and not empty, because AppendUrlQueryParameter drops empty values and
    // the page would not receive the key.
    return set ? "1" : "0";
}

// The interview's own pages hold "kwscontent"; any other belongs to an application for a service.
void OnPageChanged(std::string_view text, ZQWebBrowser& browser) {
    // This runs at every page change that brings text, so one window may report a begun
    // application more than once.
    if (text.find("kwscontent") != std::string_view::npos)
        browser.SetTitle(LoadText(Text::kInterviewTitle).c_str());
    else
        KwsInProductDiscoveryState::UpdateGivenInternalEvent(KwsInProductDiscoveryState::kBeganApplication);
}

int64_t PaymentMethodsInterviewBrowserCallback(uint32_t event, const char* text, ZQWebBrowser* browser) {
    // The test for null must come first, since a string_view cannot be built from a null pointer.
    if (event == BrowserEvent::kPageChanged && text) OnPageChanged(text, *browser);
    return event == BrowserEvent::kNewWindow ? BrowserAnswer::kRefuse : BrowserAnswer::kProceed;
}

// Taken by value because each step below lengthens this copy.
HRESULT OpenPaymentMethodsInterview(Util::TString url) {
    Util::TString selection;
    KwsInProductDiscoveryState::FillStringWithPaymentMethodsForServer(selection);
    Util::TString page;
    KwsInProductDiscoveryState::FillStringWithStartingPageForServer(page);

    // The selection and the page are left out when empty, while the flags are sent either way.
    // With both empty, a new company without card processing gives an address without a query
    // "?newuser=1&hascc=0" and then the two check flags.
    AppendUrlQueryParameter("selection", selection, url);
    AppendUrlQueryParameter("page", page, url);
    AppendUrlQueryParameter("newuser", Flag(KwsInProductDiscoveryState::IsNewCompany()), url);
    AppendUrlQueryParameter("hascc", Flag(CreditCardPayment::UserHasPEX()), url);
    // Each of these two keys bears the other's name. The page may rely on that, so they must stay.
    AppendUrlQueryParameter("hasscanchk", Flag(CreditCardPayment::UserHasKeyEnterCheckService()), url);
    AppendUrlQueryParameter("haskeychk", Flag(CreditCardPayment::UserHasCheckScanService()), url);
    return OpenPageWindow(PageWindowId::kInterview, PaymentMethodsInterviewBrowserCallback, url);
}

}  // namespace

HRESULT OnStartPaymentMethodsInterview(const CArguments&, const ZQCommandMap*) {
    return OpenPaymentMethodsInterview(CreditCardPayment::GetStartPaymentsMethodInterviewURL());
}
