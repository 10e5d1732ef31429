/*
 * Each operation signs the user in, asks the rollout about the widget, prepares the host's
 * transaction object, shows one modal page and reads the outcome back from that object. Preparing
 * has to come before showing, and reading after it, because the page reports nothing directly to
 * the code here. When the widget does not launch, the same call goes on to a legacy window.
 * Without a sign-in, sending fails outright, while the receipt and the void still read what an
 * earlier page may have left.
 */
#include "src/payments/echeck/ECheckPaymentV1.h"

#include "platform/host/Commands.h"
#include "platform/host/Configuration.h"
#include "src/services/PageAccess.h"
#include "src/support/Escaping.h"

using Util::TString;

namespace {

constexpr const char* kWidgetCommand = "zqw:Launch_dt_app_shell";
constexpr int32_t kPaymentsIdentityAuthType = 2;

std::string LegacyAddress(const char* key) {
    return Ulmo::UlmoAccess::GetURLAddress(key).str();
}

}  // namespace

HRESULT ECheckPaymentV1::Send(const CName& customer, bool* done) {
    const bool signedIn = SignInForPage();
    // Asked even when the sign-in failed, so the rollout's tracking and its cached admission
    // happen either way.
    const bool admitted = AdmitToWidget();
    if (!signedIn) return E_FAIL;
    if (admitted) {
        // A failed preparation ends the call here and does not fall back to the legacy window. A
        // failed launch does, and the legacy path then prepares again, which clears the outcome a
        // second time.
        if (FAILED(PrepareSend())) return E_FAIL;
        if (SendInWidget(customer)) return ReadSendResult(done);
    }
    return SendInLegacyWindow(customer, done);
}

HRESULT ECheckPaymentV1::GetReceipt(const TString& txnId, bool* done) {
    if (!HasTransactionObject()) return E_FAIL;
    const KWSPaymentEntryType entryType = GetOwnerEntryType();
    const bool keyEntered = VerifyKeyEntered(entryType);
    const bool signedIn = SignInForPage();
    // An entry type other than PET_KEY_ENTER skips the rollout altogether, so nothing is cached
    // for it, and its receipt goes to the legacy browser.
    const bool admitted = keyEntered && AdmitToWidget();
    if (!signedIn) return ReadResult(done);

    if (admitted) {
        CArguments arguments = TransactionWidgetArguments(
            TransactionPageAddress(RemoteSetting(kSettings, "receiptPath", kECheckReceiptPage.path)),
            kECheckReceiptPage);
        if (FAILED(PrepareTransactionPage())) return E_FAIL;
        if (LaunchWidget(CCommandAndArgs(kWidgetCommand, std::move(arguments)), kECheckReceiptPage))
            return ReadResult(done);
    }
    return GetReceipt_ZQBrowser(entryType, txnId, done);
}

HRESULT ECheckPaymentV1::Void() {
    if (!HasTransactionObject()) return E_FAIL;
    const bool signedIn = SignInForPage();
    const bool admitted = AdmitToWidget();
    // The user may already have voided the e-check on an earlier page of this payment.
    if (!signedIn) return ReadVoidResult();

    if (admitted) {
        const std::string path = RemoteSetting(kSettings, "voidReceiptPath", kECheckVoidPage.path);
        if (FAILED(PrepareTransactionPage())) return E_FAIL;
        CArguments arguments = TransactionWidgetArguments(TransactionPageAddress(path), kECheckVoidPage);
        if (LaunchWidget(CCommandAndArgs(kWidgetCommand, std::move(arguments)), kECheckVoidPage))
            return ReadVoidResult();
    }
    // True also covers a window that could not be made, in which case an earlier void can still be
    // read. Only a failed preparation gives E_FAIL here.
    return VoidInLegacyWindow() ? ReadVoidResult() : E_FAIL;
}

int32_t ECheckPaymentV1::UseIE() {
    const std::string setting = RemoteSetting(kSettings, "useIE");
    // Exactly "0" and "false" give 0. An absent setting arrives as an empty string and gives 1, as
    // does "False".
    return setting == "0" || setting == "false" ? 0 : 1;
}

bool ECheckPaymentV1::SendInWidget(const CName& customer) {
    // Computed from the same width and height that are passed below. With other sizes, the window
    // could start at a point from which it no longer fits on the monitor.
    const RECT place = PlaceAtOverlay(ECheckPage::kWidth, ECheckPage::kHeight);
    CArguments arguments;
    arguments.PutString(
        "url", SendPageAddress(RemoteSetting(kSettings, "eCheckPath", kECheckSendPage.path), customer));
    arguments.PutInt("isWPFModal", 1);
    // This page keeps its place at the overlay, whereas the receipt and void widgets may be moved
    // and are given no position.
    arguments.PutInt("allowMove", 0);
    arguments.PutString("configKey", kSettings);
    arguments.PutInt("useIE", UseIE());
    arguments.PutInt("authType", kPaymentsIdentityAuthType);
    arguments.PutString("title", kECheckSendPage.title);
    arguments.PutInt("width", ECheckPage::kWidth);
    arguments.PutInt("height", ECheckPage::kHeight);
    arguments.PutInt("positionLeft", place.left);
    arguments.PutInt("positionTop", place.top);
    return LaunchWidget(CCommandAndArgs(kWidgetCommand, std::move(arguments)), kECheckSendPage);
}

// The window is made before the page is prepared. Without a window no outcome is read: one left by an
// earlier page of this payment would pass for this one's.
HRESULT ECheckPaymentV1::SendInLegacyWindow(const CName& customer, bool* done) {
    std::string address = LegacyAddress("PEX.ZQIntegratedPayments.EChecksURL");
    // The ident goes in before the overlay flag, so the address ends in
    // "$<ident>&IsOverlayBrowser=y". Without an ident, the "$" is left out too.
    if (const auto ident = CustomerListIdent(customer)) address += "$" + *ident;
    const bool overlay = HasOverlayPosition();
    UnopenedBrowser browser = MakeLegacyWindow(overlay);
    if (!browser) return E_FAIL;
    browser->SetTitle("E-Check Processing");
    // Returning here also destroys the window, which is still owned by this function because it
    // has not been opened.
    if (FAILED(PrepareSend())) return E_FAIL;
    // The window keeps a pointer to this object. That holds because OpenLegacyWindow returns only
    // after the window has closed.
    browser->SetCallerData(this);
    if (overlay) address += "&IsOverlayBrowser=y";
    OpenLegacyWindow(std::move(browser), address, overlay, "ECheckLegacyShown");
    return ReadSendResult(done);
}

CArguments ECheckPaymentV1::TransactionWidgetArguments(const std::string& address, const ECheckPage& page) {
    CArguments arguments;
    arguments.PutString("url", address);
    arguments.PutInt("allowMove", 1);
    arguments.PutString("configKey", kSettings);
    arguments.PutInt("isWPFModal", 1);
    arguments.PutInt("useIE", UseIE());
    arguments.PutInt("authType", kPaymentsIdentityAuthType);
    arguments.PutString("title", page.title);
    arguments.PutInt("height", ECheckPage::kHeight);
    arguments.PutInt("width", ECheckPage::kWidth);
    return arguments;
}

// The window is made before its page is prepared. A window that cannot be made leaves the outcome to what
// the user may have done on an earlier page; a page that cannot be prepared is not shown.
bool ECheckPaymentV1::VoidInLegacyWindow() {
    const std::string base = LegacyAddress("PEX.ZQIntegratedPayments.ECheckVoidURL");
    UnopenedBrowser browser = MakeLegacyWindow(false);
    if (!browser) return true;
    browser->SetTitle("ECheck void processing");
    browser->SetCallerData(this);
    if (FAILED(PrepareTransactionPage())) return false;
    // The encoding keeps a character such as "&" or "#" in the id from ending the parameter early.
    const std::string address = base + "&originalTransID=" + PercentEncoded(GetOwnerTransactionId());
    OpenLegacyWindow(std::move(browser), address, false, "ECheckVoidReceiptLegacyShown");
    return true;
}
