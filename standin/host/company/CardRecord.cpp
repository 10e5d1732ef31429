#include "platform/host/CardRecord.h"

#include <algorithm>

#include "standin/Faults.h"
#include "standin/Journal.h"
#include "standin/World.h"
#include "standin/host/company/Records.h"

namespace {

constexpr size_t kVisibleDigits = 4;
constexpr int kExpiryDay = 15;

template <class Field>
HRESULT Write(const char* setter, Field& field, const Field& value) {
    if (standin::Fails(std::string("CARCreditCardPmtData::") + setter)) return E_FAIL;
    standin::The<standin::Journal>().Add({standin::Journal::kRecord, setter});
    field = value;
    return S_OK;
}

bool AllDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char character) { return character >= '0' && character <= '9'; });
}

}  // namespace

Util::TString CARCreditCardPmtData::GetMaskedCreditCardNumber(const Util::TString& number) {
    std::string masked = number.str();
    if (masked.size() > kVisibleDigits) std::fill(masked.begin(), masked.end() - kVisibleDigits, 'x');
    return masked;
}

bool CARCreditCardPmtData::IsMaskedCreditCardNumber(const Util::TString& number) {
    return number.view().starts_with('x');
}

auto CARCreditCardPmtData::GetCreditCardTxnOrigin(const Util::TString& batchId) -> CreditCardTxnOrigin {
    if (batchId.view().starts_with("POS")) return kPointOfSale;
    return !batchId.IsEmpty() && AllDigits(batchId) ? kMerchantService : kUnknownOrigin;
}

HRESULT CARCreditCardPmtData::Reset() {
    return Write(__func__, *m_fields, Fields{.recNum = m_fields->recNum});
}

HRESULT CARCreditCardPmtData::SetExpirationMonth(int month) {
    return Write(__func__, m_fields->expiry, DateType32(month, kExpiryDay, GetExpirationYear()));
}

HRESULT CARCreditCardPmtData::SetExpirationYear(int year) {
    return Write(__func__, m_fields->expiry, DateType32(GetExpirationMonth(), kExpiryDay, year));
}

// The plain fields, one to a line.
// clang-format off
#define READ(Name, Type, field) \
    Type CARCreditCardPmtData::Get##Name() const { return m_fields->field; }
#define FIELD(Name, Type, field) \
    READ(Name, Type, field)      \
    HRESULT CARCreditCardPmtData::Set##Name(Type value) { return Write(__func__, m_fields->field, value); }
// clang-format on

using FieldText = const Util::TString&;

READ(RecordNumber, RecNum, recNum)
READ(PaymentType, ReceivePaymentEnums::EPaymentType, paymentType)
READ(FundingStatus, ZqEnumerations::ReconFundingStatusType, fundingStatus)
READ(FundingDate, DateType32, fundingDate)
READ(FundingQueryTimestamp, int32_t, fundingQueryTimestamp)
FIELD(PaymentStatus, ReceivePaymentEnums::EPaymentStatus, status)
FIELD(CreditCardTransactionType, CARCreditCardPmtData::CreditCardTransactionType, operation)
FIELD(TransactionMode, ReceivePaymentEnums::EPEXTransactionMode, mode)
FIELD(TransactionDate, DateType32, date)
FIELD(TxnAuthorizationTime, int32_t, authorizationTime)
FIELD(CreditCardNumber, FieldText, number)
FIELD(ExpirationDate, DateType32, expiry)
FIELD(NameOnCard, FieldText, nameOnCard)
FIELD(CreditCardAddress, FieldText, street)
FIELD(CreditCardPostalCode, FieldText, postalCode)
FIELD(CommercialCardCode, FieldText, commercialCode)
FIELD(ResultCode, int32_t, resultCode)
FIELD(ResultMessage, FieldText, resultMessage)
FIELD(AuthorizationCode, FieldText, authorizationCode)
FIELD(CreditCardTransID, FieldText, transactionId)
FIELD(PreviousCreditCardTransID, FieldText, previousTransactionId)
FIELD(ClientTxnID, FieldText, clientTxnId)
FIELD(MerchantAccountNumber, FieldText, merchantNumber)
FIELD(AVSStreetResult, ReceivePaymentEnums::EAVSStatus, avsStreet)
FIELD(AVSZipResult, ReceivePaymentEnums::EAVSStatus, avsZip)
FIELD(CardSecurityCodeMatchResult, ReceivePaymentEnums::EAVSStatus, securityCodeMatch)
FIELD(EmvTxnAid, FieldText, emvAid)
FIELD(EmvTxnTerminalId, FieldText, emvTerminalId)
FIELD(EmvTxnAppLabel, FieldText, emvAppLabel)
FIELD(EmvTxnCvm, ReceivePaymentEnums::EPEXCardVerificationMethod, emvCvm)
FIELD(EmvTxnEntryMode, ReceivePaymentEnums::EPEXCardEntryMode, emvEntryMode)
FIELD(ReconBatchID, FieldText, batchId)
FIELD(TxnAuthorizationStamp, int32_t, gatewayTimestamp)
FIELD(PaymentGroupingCode, int32_t, groupingCode)
FIELD(PaymentMethodName, FieldText, methodName)
