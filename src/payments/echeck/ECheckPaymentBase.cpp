#include "src/payments/echeck/ECheckPaymentBase.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

#include "platform/host/Browser.h"
#include "platform/host/Commands.h"
#include "platform/host/Configuration.h"
#include "platform/host/Forms.h"
#include "platform/host/Ledger.h"
#include "platform/shared/Numbers.h"
#include "src/gateway/GatewayObject.h"
#include "src/payments/echeck/ECheckPayment.h"
#include "src/support/Components.h"
#include "src/support/Escaping.h"
#include "src/support/Format.h"
#include "src/support/Log.h"
#include "src/support/PexUtils.h"
#include "src/support/UsageTracking.h"

using Util::TString;

namespace {

constexpr int kLegacyDialogSize = 200;
constexpr int kLegacyOverlayWidth = 630;
constexpr int kLegacyOverlayHeight = 450;
constexpr int32_t kVoidedStatusCode = 1;

int64_t AllowEveryEvent(uint32_t, const char*, ZQWebBrowser*) {
    return BrowserAnswer::kProceed;
}

// The service expects four fields, empty or not.
std::string CustomerText(const CName& customer) {
    return std::string(customer.GetName()) + ":" + customer.GetCompanyName() + ":" + customer.GetFirst() +
           ":" + customer.GetLast();
}

// Null for an entry type that has no receipt.
const char* LegacyReceiptTitle(KWSPaymentEntryType paymentEntryType) {
    if (!ZQ_VERIFY((paymentEntryType == PET_KEY_ENTER) || (paymentEntryType == PET_SCANNED))) return nullptr;
    return paymentEntryType == PET_KEY_ENTER ? "E-Check Receipt" : "Scanned Check Receipt";
}

LONG SaturatedSum(int32_t a, int32_t b) {
    using Limits = std::numeric_limits<LONG>;
    return static_cast<LONG>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

bool VerifyKeyEntered(KWSPaymentEntryType paymentEntryType) {
    return ZQ_VERIFY((paymentEntryType == PET_KEY_ENTER));
}

ECheckPaymentBase::ECheckPaymentBase(ECheckPayment* owner, int32_t x, int32_t y)
    : m_owner(owner),
      m_theTx(CreateComponent<IECheckTransaction>(CLSID_GatewayTransaction)),
      m_overlayX(x),
      m_overlayY(y) {}

HRESULT ECheckPaymentBase::SendCommon(bool* done) {
    if (!m_theTx) return E_FAIL;
    const CName& customer = m_owner->GetTransaction()->GetNameElement();
    HRESULT result = WriteRequest(customer);
    if (SUCCEEDED(result)) result = Send(customer, done);
    if (SUCCEEDED(result)) StoreServiceIds();
    return result;
}

// A request that is not whole must not reach the page, which would take another amount.
HRESULT ECheckPaymentBase::WriteRequest(const CName& customer) {
    const BalType amount = m_owner->GetTransaction()->GetAmount();
    if (!std::in_range<int32_t>(amount.GetDollars())) return E_FAIL;
    _bstr_t name;
    *name.Receive() = Util::AllocBSTRFromString(CustomerText(customer).c_str());
    if (name.IsNull()) return E_OUTOFMEMORY;
    HRESULT result = m_theTx->put_NameOnCard(name.Get());
    if (SUCCEEDED(result)) result = m_theTx->put_AmountDollars(static_cast<int32_t>(amount.GetDollars()));
    if (SUCCEEDED(result)) result = m_theTx->put_AmountCents(amount.GetCents());
    return result;
}

void ECheckPaymentBase::StoreServiceIds() {
    CTransaction& transaction = *m_owner->GetTransaction();
    const auto id = ReadProperty(*m_theTx, &IECheckTransaction::get_TransactionID);
    const auto merchant = ReadProperty(*m_theTx, &IECheckTransaction::get_MerchantNumber);
    if (merchant) transaction.SetMerchantAccountNumber(*merchant);
    if (!id) return;
    transaction.SetEPaymentTxnID(*id);
    transaction.SetPaymentEntryType(PET_KEY_ENTER);
}

KWSPaymentEntryType ECheckPaymentBase::GetOwnerEntryType() const {
    return m_owner->GetTransaction()->GetPaymentEntryType();
}

const TString& ECheckPaymentBase::GetOwnerTransactionId() const {
    return m_owner->GetTransaction()->GetEPaymentTxnID();
}

std::string ECheckPaymentBase::RemoteSetting(const char* group, const char* key, const char* fallback) {
    TString value;
    FileSystem::Quorl::GetValue2(group, key, value);
    return value.IsEmpty() ? fallback : value.c_str();
}

// The stored customer is asked, not the transaction's working copy.
std::optional<std::string> ECheckPaymentBase::CustomerListIdent(const CName& customer) {
    char ident[kListIdentSize] = {};
    if (CName(customer.GetRecNum()).GenerateListIdent(ident).Failed()) return std::nullopt;
    return ident;
}

std::string ECheckPaymentBase::SendPageAddress(std::string path, const CName& customer) {
    if (const auto ident = CustomerListIdent(customer)) path += "?customerId=" + *ident;
    return AppendAuthIdInURLParameter(std::move(path));
}

// A page can have set the id, so it is encoded.
std::string ECheckPaymentBase::TransactionPageAddress(const std::string& path) const {
    return AppendAuthIdInURLParameter(path + "?transactionId=" + PercentEncoded(GetOwnerTransactionId()));
}

// The service expects "&" even where the address has no query yet.
std::string ECheckPaymentBase::AppendAuthIdInURLParameter(std::string url) {
    try {
        const TString authId = GetCompanyFileAuthId();
        if (!authId.IsEmpty()) url += "&companyAuthId=" + authId.str();
    } catch (...) {
        LogError("AppendAuthIdInURLParameter", "Error appending companyAuthId as url parameter");
    }
    return url;
}

HRESULT ECheckPaymentBase::PrepareSend() {
    return PrepareForPage(*m_theTx);
}

HRESULT ECheckPaymentBase::PrepareTransactionPage() {
    return m_theTx->put_PageTransaction(m_theTx.Get());
}

RECT ECheckPaymentBase::PlaceAtOverlay(int32_t width, int32_t height) const {
    RECT rect{m_overlayX, m_overlayY, SaturatedSum(m_overlayX, width), SaturatedSum(m_overlayY, height)};
    ClipOrCenterRectToMonitor(&rect, 0);
    return rect;
}

bool ECheckPaymentBase::LaunchWidget(const CCommandAndArgs& command, const ECheckPage& page) {
    const bool shown = SUCCEEDED(ExecuteCommand(command));
    if (shown)
        TrackEvent(page.shownEvent);
    else
        LogError(page.errorType, page.errorMessage);
    return shown;
}

ECheckPaymentBase::UnopenedBrowser ECheckPaymentBase::MakeLegacyWindow(bool overlay) {
    const uint32_t style = overlay ? BrowserStyle::kOverlay : BrowserStyle::kDialog;
    return UnopenedBrowser(new (std::nothrow) ZQWebBrowser(nullptr, style, AllowEveryEvent));
}

void ECheckPaymentBase::OpenLegacyWindow(UnopenedBrowser browser, const std::string& address, bool overlay,
                                         const char* shownEvent) const {
    if (overlay) {
        browser->SetStartingScreenOffset(m_overlayX, m_overlayY);
        browser->SetOverlay(true);
    }
    // The host deletes it once it has closed.
    browser.release()->StartBrowsing(address.c_str(), overlay ? kLegacyOverlayWidth : kLegacyDialogSize,
                                     overlay ? kLegacyOverlayHeight : kLegacyDialogSize, TRUE);
    TrackEvent(shownEvent);
}

// The window is made before its page is prepared, and the page only as far as a receipt needs.
HRESULT ECheckPaymentBase::GetReceipt_ZQBrowser(KWSPaymentEntryType entryType, const TString& txnId,
                                                bool* done) {
    const bool overlay = HasOverlayPosition();
    UnopenedBrowser browser = MakeLegacyWindow(overlay);
    if (!browser) {
        TrackEvent("ECheckFailedToLoadZQBrowser");
        return E_FAIL;
    }
    const TString base = Ulmo::UlmoAccess::GetURLAddress("PEX.ZQIntegratedPayments.EChecksReceiptURL");
    const std::string address = base.str() + "$" + PercentEncoded(txnId);
    if (FAILED(PrepareTransactionPage()) || FAILED(m_theTx->put_ResultReady(0))) return E_FAIL;
    if (const char* title = LegacyReceiptTitle(entryType)) browser->SetTitle(title);
    browser->SetCallerData(this);
    OpenLegacyWindow(std::move(browser), address, overlay, "ECheckReceiptLegacyShown");
    return ReadResult(done);
}

HRESULT ECheckPaymentBase::ReadSendResult(bool* done) const {
    const PageOutcome outcome = ReadPageOutcome(*m_theTx);
    NoteVoidOnPage(done);
    return outcome == PageOutcome::kSucceeded ? S_OK : E_FAIL;
}

HRESULT ECheckPaymentBase::ReadResult(bool* done) const {
    const bool succeeded = ReadProperty(*m_theTx, &IECheckTransaction::get_ResultSuccess).value_or(0) != 0;
    NoteVoidOnPage(done);
    return succeeded ? S_OK : E_FAIL;
}

HRESULT ECheckPaymentBase::ReadVoidResult() const {
    const auto status = ReadProperty(*m_theTx, &IECheckTransaction::get_StatusCode);
    return status && LeadingInt(*status) == kVoidedStatusCode ? S_OK : E_FAIL;
}

void ECheckPaymentBase::NoteVoidOnPage(bool* done) const {
    if (ReadProperty(*m_theTx, &IECheckTransaction::get_TransactionType) ==
        static_cast<int32_t>(PEXTxType::kVoid))
        *done = true;
}

TString ECheckPaymentBase::GetCompanyFileAuthId() {
    return PexUtils::GetCompanyFileAuthId("ECheckPaymentImpl");
}

void ECheckPaymentBase::LogError(const char* type, const char* message) {
    ZQ_LOG_ERROR("type=%s source=DTAppShell authId=%s errorMsg=%s", type, GetCompanyFileAuthId().c_str(),
                 message);
}

// Events are sent between a page and the reading of its outcome, which a missing tracker must not lose.
void ECheckPaymentBase::TrackEvent(const char* message) {
    try {
        TrackUsageEvent(UsageEvent::kECheck,
                        Format("%s authId=%s", message, GetCompanyFileAuthId().c_str()).c_str());
    } catch (...) {
        LogError("TrackEvent", message);
    }
}
