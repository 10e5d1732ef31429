// The card payment's operations, its state, and what it tells the gateway.
#include "src/payments/CreditCardPayment.h"

#include "src/gateway/CCPaymentImpl.h"
#include "src/support/Log.h"
#include "src/support/Transactions.h"

namespace {

using Types = ReceivePaymentTypes;

bool IsReceivedPayment(const CTransaction* transaction, CTransaction::EditMode mode) {
    return transaction && transaction->GetTxnType() == TVIEW_PAYMENT && transaction->GetEditMode() == mode;
}

// The card record of a saved received payment, provided that this was the last operation approved for it.
const CARCreditCardPmtData* RecordAfter(CARCreditCardPmtData::CreditCardTransactionType operation,
                                        const CTransaction* transaction) {
    if (!IsReceivedPayment(transaction, CTransaction::kSaved)) return nullptr;
    const CARCreditCardPmtData* record = transaction->GetARCreditCardPmtData();
    return record && record->GetCreditCardTransactionType() == operation ? record : nullptr;
}

const char* TextOf(const CARCreditCardPmtData* record,
                   const Util::TString& (CARCreditCardPmtData::*getter)() const) {
    return record ? (record->*getter)().c_str() : "";
}

// The null date when the record does not tell.
DateType32 DateOfProcessing(const CARCreditCardPmtData* record) {
    if (!record) return {};
    DateType32 date = record->GetTransactionDate();
    if (date.IsZero() && record->GetTxnAuthorizationTime() != 0)
        date.Set(record->GetTxnAuthorizationTime(), DateType32::kLocalTime);
    return date;
}

}  // namespace

CreditCardPayment::CreditCardPayment(CTransaction* transaction)
    : ReceivePayment(transaction), m_impl(CreatePaymentImpl(this)) {}

CreditCardPayment::CreditCardPayment(CName* customer)
    : ReceivePayment(customer), m_impl(CreatePaymentImpl(this)) {}

CreditCardPayment::CreditCardPayment(const CreditCardPayment& other)
    : ReceivePayment(other),
      m_impl(CreatePaymentImpl(this)),
      m_transactionNumber(other.m_transactionNumber),
      m_entered(other.m_entered) {}

CreditCardPayment& CreditCardPayment::operator=(const CreditCardPayment& other) {
    ReceivePayment::operator=(other);
    m_transactionNumber = other.m_transactionNumber;
    m_entered = other.m_entered;
    return *this;
}

CreditCardPayment::~CreditCardPayment() = default;

HRESULT CreditCardPayment::Send(char* /*source*/, bool* /*done*/) {
    const HRESULT exchange = AuthorizeCaptureOrCharge();
    // Only now: while the card page is open, the transaction keeps the state that chose the operation.
    SetStatus(Types::kBeingSent);
    return Settle(exchange);
}

HRESULT CreditCardPayment::AuthorizeCaptureOrCharge() {
    CTransaction* transaction = GetTransaction();
    if (IsNewAuthorization(transaction) || IsSavedUnprocessedAuthorization(transaction))
        return m_impl->Authorize();
    return IsProcessedAuthorization(transaction) ? m_impl->Capture() : m_impl->Charge();
}

HRESULT CreditCardPayment::Credit() {
    SetStatus(Types::kBeingSent);
    return Settle(m_impl->Credit());
}

// A decline arrives as a successful exchange, so the record's result code decides.
HRESULT CreditCardPayment::Settle(HRESULT exchange) {
    if (SUCCEEDED(exchange) && GetTransactionStatus() == Types::kApproved)
        RecordApproval();
    else
        SetStatus(Types::kFailed);
    return exchange;
}

// The money has moved, so no failure in here may undo the approval.
void CreditCardPayment::RecordApproval() {
    SetStatus(Types::kProcessed);
    SetTransactionDate(GetSystemDate());
    if (CTransaction* transaction = GetTransaction()) {
        SetPaymentMethodFromOnlineTransaction(transaction);
        if (!IsSwipePayment()) MakeDefaultPayment(*transaction, transaction->GetCustomerForUpdate());
    }
    MakePEXActive();
}

HRESULT CreditCardPayment::Void() {
    const HRESULT exchange = m_impl->Void();
    if (SUCCEEDED(exchange) && GetTransactionStatus() == Types::kApproved) {
        SetStatus(Types::kVoided);
        SetTransactionDate(GetSystemDate());
        MakePEXActive();
    }
    return exchange;
}

HRESULT CreditCardPayment::Reverse() {
    return m_impl->Void();
}

HRESULT CreditCardPayment::SendCustomerPaymentDataOnline() {
    return m_impl->SendCustomerPaymentData();
}

Util::TString CreditCardPayment::GetErrorString(HRESULT code) {
    return m_impl->GetErrorString(code);
}

HRESULT CreditCardPayment::Verify() const {
    return S_OK;
}

HRESULT CreditCardPayment::GetReceipt(Util::TString /*transactionId*/, bool* /*done*/) {
    return E_NOTIMPL;
}

void CreditCardPayment::Accept() {}

void CreditCardPayment::Reject() {}

Types::EPEXPaymentErrors CreditCardPayment::GetTransactionStatus() const {
    const auto* record = ZQ_CARD_RECORD(GetTransaction());
    return record ? static_cast<Types::EPEXPaymentErrors>(record->GetResultCode()) : Types::kApproved;
}

bool CreditCardPayment::IsSwipePayment() const {
    const auto* record = ZQ_CARD_RECORD(GetTransaction());
    return record && (record->GetTransactionMode() == Types::kSwiped || !m_entered.track2.IsEmpty() ||
                      !m_entered.iccRequest.IsEmpty());
}

bool CreditCardPayment::IsNewAuthorization(CTransaction* transaction) {
    return IsReceivedPayment(transaction, CTransaction::kNew) && transaction->IsNonPosting();
}

bool CreditCardPayment::IsSavedUnprocessedAuthorization(CTransaction* transaction) {
    return IsReceivedPayment(transaction, CTransaction::kSaved) && transaction->IsNonPosting() &&
           (!RecordAfter(CARCreditCardPmtData::kAuthorization, transaction) || transaction->IsVoid());
}

bool CreditCardPayment::IsProcessedAuthorization(CTransaction* transaction) {
    const auto* record = RecordAfter(CARCreditCardPmtData::kAuthorization, transaction);
    return record && record->GetPaymentStatus() != Types::kBeingSent;
}

bool CreditCardPayment::IsProcessedCapture(CTransaction* transaction) {
    const auto* record = RecordAfter(CARCreditCardPmtData::kCapture, transaction);
    return record && record->GetPaymentStatus() != Types::kBeingSent &&
           record->GetPaymentStatus() != Types::kVoided;
}

bool CreditCardPayment::IsSavedProcessedCapture(CTransaction* transaction) {
    const auto* record = RecordAfter(CARCreditCardPmtData::kCapture, transaction);
    // Captured funds always post.
    return record && record->GetPaymentStatus() == Types::kProcessed &&
           ZQ_VERIFY_AS(!transaction->IsNonPosting(), "FALSE");
}

DateType32 CreditCardPayment::GetTransactionTime(CTransaction& transaction) {
    // The card records of transactions from before this day hold no date that can be trusted.
    const DateType32 firstReliableDay(11, 20, 2000);
    constexpr int kFirstPlausibleYear = 1980;
    constexpr int kLastPlausibleYear = 3000;

    const DateType32 processed = DateOfProcessing(ZQ_CARD_RECORD(&transaction));
    const bool plausible =
        processed.GetYear() >= kFirstPlausibleYear && processed.GetYear() <= kLastPlausibleYear;
    return plausible && transaction.GetDate() >= firstReliableDay ? processed : transaction.GetDate();
}

BalType CreditCardPayment::get_Amount() const {
    return GetTransaction() ? GetTransaction()->GetAmount() : BalType();
}

const char* CreditCardPayment::get_Comment() const {
    return GetTransaction() ? GetTransaction()->GetMemo() : "";
}

uint32_t CreditCardPayment::get_ZanquillID() {
    if (m_transactionNumber == 0 && GetTransaction())
        m_transactionNumber = GetTransaction()->GetTransactionNumber();
    if (m_transactionNumber == 0) m_transactionNumber = GetZQSystemTime();
    return m_transactionNumber;
}

Types::EAVSStatus CreditCardPayment::get_CardSecurityCodeMatchResult() const {
    const auto* record = ZQ_CARD_RECORD(GetTransaction());
    return record ? record->GetCardSecurityCodeMatchResult() : Types::kAVSNotAvailable;
}

DateType32 CreditCardPayment::get_ExpDate() const {
    const auto* record = ZQ_CARD_RECORD(GetTransaction());
    return record ? record->GetExpirationDate() : DateType32();
}

const char* CreditCardPayment::get_BillingAddress() const {
    return TextOf(ZQ_CARD_RECORD(GetTransaction()), &CARCreditCardPmtData::GetCreditCardAddress);
}

const char* CreditCardPayment::get_BillingZIP() const {
    return TextOf(ZQ_CARD_RECORD(GetTransaction()), &CARCreditCardPmtData::GetCreditCardPostalCode);
}

const char* CreditCardPayment::get_ClientTxnID() const {
    return TextOf(ZQ_CARD_RECORD(GetTransaction()), &CARCreditCardPmtData::GetClientTxnID);
}

const char* CreditCardPayment::get_NameOnCard() const {
    return TextOf(ZQ_CARD_RECORD(GetTransaction()), &CARCreditCardPmtData::GetNameOnCard);
}

const char* CreditCardPayment::get_OriginalID() const {
    return TextOf(ZQ_CARD_RECORD(GetTransaction()), &CARCreditCardPmtData::GetPreviousCreditCardTransID);
}

const char* CreditCardPayment::get_TransactionID() const {
    return TextOf(ZQ_CARD_RECORD(GetTransaction()), &CARCreditCardPmtData::GetCreditCardTransID);
}
