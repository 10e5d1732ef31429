/*
 * Copies a gateway's answers about a card payment into the card record of the payment's
 * transaction. Almost every setter has the same path: OWN_RECORD looks the record up afresh, and
 * Write calls one of its setters or answers E_FAIL when there is no record. m_thePayment must
 * therefore be set before any of them is called. The merchant address is the exception, as it goes
 * to the company preferences and needs no record.
 */
#include "src/gateway/CCPaymentImpl.h"

#include "platform/host/Configuration.h"
#include "src/payments/CreditCardPayment.h"
#include "src/support/Transactions.h"

namespace {

using Enums = ReceivePaymentEnums;
using Record = CARCreditCardPmtData;

// Field and Value are deduced separately, so a C string can go to a setter that takes another
// type, as long as it converts. The setter's own result is passed on. The value is worked out
// before the record is checked, so converting it must not depend on a record.
template <class Field, class Value>
HRESULT Write(Record* record, HRESULT (Record::*set)(Field), const Value& value) {
    return record ? (record->*set)(value) : E_FAIL;
}

// Matches the whole answer and its case: "Y" passes and "N" fails, while "y", "YY" or an empty
// answer count as not available, not as a failure.
Enums::EAVSStatus CheckResult(std::string_view answer) {
    if (answer == "Y") return Enums::kAVSPass;
    return answer == "N" ? Enums::kAVSFail : Enums::kAVSNotAvailable;
}

}  // namespace

// A macro, so that a missing record is asserted in the name of the accessor that wanted it.
#define OWN_RECORD ZQ_CARD_RECORD(m_thePayment->GetTransaction())

// The number is masked before it goes to the record; the full one is not handed on from here.
HRESULT CCPaymentImpl::put_CCNumber(const char* number) {
    return Write(OWN_RECORD, &Record::SetCreditCardNumber, Record::GetMaskedCreditCardNumber(number));
}

HRESULT CCPaymentImpl::put_ExpirationDate(DateType32 expiry) {
    return Write(OWN_RECORD, &Record::SetExpirationDate, expiry);
}

HRESULT CCPaymentImpl::put_NameOnCard(const char* name) {
    return Write(OWN_RECORD, &Record::SetNameOnCard, name);
}

HRESULT CCPaymentImpl::put_BillingAddress(const char* street) {
    return Write(OWN_RECORD, &Record::SetCreditCardAddress, street);
}

HRESULT CCPaymentImpl::put_BillingZIP(const char* postalCode) {
    return Write(OWN_RECORD, &Record::SetCreditCardPostalCode, postalCode);
}

HRESULT CCPaymentImpl::put_AuthorizationNumber(const char* number) {
    return Write(OWN_RECORD, &Record::SetAuthorizationCode, number);
}

HRESULT CCPaymentImpl::put_TransactionID(const char* id) {
    return Write(OWN_RECORD, &Record::SetCreditCardTransID, id);
}

HRESULT CCPaymentImpl::put_OriginalID(const char* id) {
    return Write(OWN_RECORD, &Record::SetPreviousCreditCardTransID, id);
}

HRESULT CCPaymentImpl::put_AVSStreet(const char* answer) {
    return Write(OWN_RECORD, &Record::SetAVSStreetResult, CheckResult(answer));
}

HRESULT CCPaymentImpl::put_AVSZIP(const char* answer) {
    return Write(OWN_RECORD, &Record::SetAVSZipResult, CheckResult(answer));
}

// Shares the address check's three outcomes, so "N" is stored as kAVSFail here too.
HRESULT CCPaymentImpl::put_CardSecurityCodeMatchResult(const char* answer) {
    return Write(OWN_RECORD, &Record::SetCardSecurityCodeMatchResult, CheckResult(answer));
}

HRESULT CCPaymentImpl::put_StatusCode(int16_t code) {
    return Write(OWN_RECORD, &Record::SetResultCode, code);
}

HRESULT CCPaymentImpl::put_StatusMessage(const char* message) {
    return Write(OWN_RECORD, &Record::SetResultMessage, message);
}

// The cast checks no range, so the caller must pass a number that the enum knows. The same holds
// for the two EMV casts below.
HRESULT CCPaymentImpl::put_TransactionMode(int16_t mode) {
    return Write(OWN_RECORD, &Record::SetTransactionMode, static_cast<Enums::EPEXTransactionMode>(mode));
}

HRESULT CCPaymentImpl::put_TransactionType(CARCreditCardPmtData::CreditCardTransactionType type) {
    return Write(OWN_RECORD, &Record::SetCreditCardTransactionType, type);
}

HRESULT CCPaymentImpl::put_MerchantNumber(const char* number) {
    return Write(OWN_RECORD, &Record::SetMerchantAccountNumber, number);
}

HRESULT CCPaymentImpl::put_CommercialCardCustomerCode(const char* code) {
    return Write(OWN_RECORD, &Record::SetCommercialCardCode, code);
}

HRESULT CCPaymentImpl::put_ReconBatchID(const char* id) {
    return Write(OWN_RECORD, &Record::SetReconBatchID, id);
}

HRESULT CCPaymentImpl::put_ReconGatewayTimestamp(int32_t timestamp) {
    return Write(OWN_RECORD, &Record::SetTxnAuthorizationStamp, timestamp);
}

HRESULT CCPaymentImpl::put_ReconPaymentType(int32_t type) {
    return Write(OWN_RECORD, &Record::SetPaymentGroupingCode, type);
}

HRESULT CCPaymentImpl::put_ClientTxnID(const char* id) {
    return Write(OWN_RECORD, &Record::SetClientTxnID, id);
}

HRESULT CCPaymentImpl::put_EmvTxnAid(const char* id) {
    return Write(OWN_RECORD, &Record::SetEmvTxnAid, id);
}

HRESULT CCPaymentImpl::put_EmvTxnTerminalId(const char* id) {
    return Write(OWN_RECORD, &Record::SetEmvTxnTerminalId, id);
}

HRESULT CCPaymentImpl::put_EmvTxnAppLabel(const char* label) {
    return Write(OWN_RECORD, &Record::SetEmvTxnAppLabel, label);
}

HRESULT CCPaymentImpl::put_EmvTxnCvm(int32_t method) {
    return Write(OWN_RECORD, &Record::SetEmvTxnCvm, static_cast<Enums::EPEXCardVerificationMethod>(method));
}

HRESULT CCPaymentImpl::put_EmvTxnEntryMode(int32_t mode) {
    return Write(OWN_RECORD, &Record::SetEmvTxnEntryMode, static_cast<Enums::EPEXCardEntryMode>(mode));
}

const char* CCPaymentImpl::get_CommercialCardCustomerCode() const {
    const Record* record = OWN_RECORD;
    // A missing record reads as an empty string, never as null, so the caller cannot tell it from
    // a record without a code.
    return record ? record->GetCommercialCardCode().c_str() : "";
}

// There is one value for the whole company file, so each call replaces the address for all
// payments, not just for this one.
HRESULT CCPaymentImpl::put_EmvTxnMerchantAddress(const char* address) {
    return DBPreferences::SetCompanyDBPreference("EMVMerchantAddress", address).Succeeded() ? S_OK : E_FAIL;
}
