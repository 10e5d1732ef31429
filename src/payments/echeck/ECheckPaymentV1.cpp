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
    const bool admitted = AdmitToWidget();
    if (!signedIn || FAILED(PrepareSend())) return E_FAIL;
    if (admitted && SendInWidget(customer)) return ReadSendResult(done);

    if (admitted && FAILED(PrepareSend())) return E_FAIL;
    return SendInLegacyWindow(customer) ? ReadSendResult(done) : E_FAIL;
}

HRESULT ECheckPaymentV1::GetReceipt(const TString& txnId, bool* done) {
    if (!HasTransactionObject()) return E_FAIL;
    const KWSPaymentEntryType entryType = GetOwnerEntryType();
    const bool keyEntered = VerifyKeyEntered(entryType);
    const bool signedIn = SignInForPage();
    const bool admitted = keyEntered && AdmitToWidget();
    if (!signedIn) return ReadResult(done);

    if (FAILED(PrepareTransactionPage())) return E_FAIL;
    if (admitted && ShowTransactionWidget("receiptPath", kECheckReceiptPage)) return ReadResult(done);
    return GetReceipt_ZQBrowser(entryType, txnId, done);
}

HRESULT ECheckPaymentV1::Void() {
    if (!HasTransactionObject()) return E_FAIL;
    const bool signedIn = SignInForPage();
    const bool admitted = AdmitToWidget();
    // The user may already have voided the e-check on an earlier page of this payment.
    if (!signedIn) return ReadVoidResult();

    if (FAILED(PrepareTransactionPage())) return E_FAIL;
    if (!admitted || !ShowTransactionWidget("voidReceiptPath", kECheckVoidPage)) VoidInLegacyWindow();
    return ReadVoidResult();
}

int32_t ECheckPaymentV1::UseIE() {
    const std::string setting = RemoteSetting(kSettings, "useIE");
    return setting == "0" || setting == "false" ? 0 : 1;
}

bool ECheckPaymentV1::SendInWidget(const CName& customer) {
    const RECT place = PlaceAtOverlay(ECheckPage::kWidth, ECheckPage::kHeight);
    CArguments arguments;
    arguments.PutString(
        "url", SendPageAddress(RemoteSetting(kSettings, "eCheckPath", kECheckSendPage.path), customer));
    arguments.PutInt("isWPFModal", 1);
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

bool ECheckPaymentV1::SendInLegacyWindow(const CName& customer) {
    std::string address = LegacyAddress("PEX.ZQIntegratedPayments.EChecksURL");
    if (const auto ident = CustomerListIdent(customer)) address += "$" + *ident;
    if (HasOverlayPosition()) address += "&IsOverlayBrowser=y";
    return ShowLegacyWindow({address, "E-Check Processing", HasOverlayPosition()}, "ECheckLegacyShown");
}

bool ECheckPaymentV1::ShowTransactionWidget(const char* pathSetting, const ECheckPage& page) {
    CArguments arguments;
    arguments.PutString("url", TransactionPageAddress(RemoteSetting(kSettings, pathSetting, page.path)));
    arguments.PutInt("allowMove", 1);
    arguments.PutString("configKey", kSettings);
    arguments.PutInt("isWPFModal", 1);
    arguments.PutInt("useIE", UseIE());
    arguments.PutInt("authType", kPaymentsIdentityAuthType);
    arguments.PutString("title", page.title);
    arguments.PutInt("height", ECheckPage::kHeight);
    arguments.PutInt("width", ECheckPage::kWidth);
    return LaunchWidget(CCommandAndArgs(kWidgetCommand, std::move(arguments)), page);
}

void ECheckPaymentV1::VoidInLegacyWindow() {
    const std::string address = LegacyAddress("PEX.ZQIntegratedPayments.ECheckVoidURL") +
                                "&originalTransID=" + PercentEncoded(GetOwnerTransactionId());
    ShowLegacyWindow({address, "ECheck void processing"}, "ECheckVoidReceiptLegacyShown");
}
