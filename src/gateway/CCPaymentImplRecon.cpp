// The settlement data of card records, as the host's deposit and reconciliation views ask for it.
#include <type_traits>

#include "src/gateway/CCPaymentImpl.h"
#include "src/gateway/ReconBatchID.h"
#include "src/payments/PaymentAttributes.h"
#include "src/payments/ReceivePaymentTypes.h"
#include "src/support/Log.h"
#include "src/support/Transactions.h"

namespace {

using FundingStatus = ZqEnumerations::ReconFundingStatusType;
using Record = CARCreditCardPmtData;

// Zero or empty without a record.
template <class Value>
std::remove_cvref_t<Value> Read(const Record* record, Value (Record::*get)() const) {
    // A getter that returns a reference makes Value a reference type, so the reference is stripped
    // and the caller gets a copy. That copy stays valid whatever happens to the record afterwards.
    return record ? (record->*get)() : std::remove_cvref_t<Value>{};
}

CPEXReconBatchID BatchOf(const Record& record) {
    return CPEXReconBatchID(record.GetReconBatchID());
}

}  // namespace

bool CCPaymentImpl::AbleToVoidTransactionOnline(CTransaction* transaction) {
    const Record* record = ZQ_CARD_RECORD(transaction);
    // The date within the record's batch id is compared with the date that stands for a batch
    // still being filled. A missing record ends the test first and gives false.
    return record && BatchOf(*record).GetZQMSBatchDateInYYYYMMDDfromBatchID() ==
                         CPEXReconBatchID::getPartialBatchIDDate();
}

Util::TString CCPaymentImpl::GetBatchIDFromTarg(TargType* target) {
    return Read(ZQ_CARD_RECORD(target), &Record::GetReconBatchID);
}

uint32_t CCPaymentImpl::GetBatchDateInYYYYMMDDfromTarg(TargType* target) {
    const Record* record = ZQ_CARD_RECORD(target);
    return record ? BatchOf(*record).GetZQMSBatchDateInYYYYMMDDfromBatchID() : 0;
}

int CCPaymentImpl::GetEmvEntryMode(TargType* target) {
    return Read(ZQ_CARD_RECORD(target), &Record::GetEmvTxnEntryMode);
}

int CCPaymentImpl::GetEmvTxnCvm(TargType* target) {
    return Read(ZQ_CARD_RECORD(target), &Record::GetEmvTxnCvm);
}

Util::TString CCPaymentImpl::GetEmvTxnAid(TargType* target) {
    return Read(ZQ_CARD_RECORD(target), &Record::GetEmvTxnAid);
}

Util::TString CCPaymentImpl::GetEmvTxnAppLabel(TargType* target) {
    return Read(ZQ_CARD_RECORD(target), &Record::GetEmvTxnAppLabel);
}

Util::TString CCPaymentImpl::GetEmvTxnTerminalId(TargType* target) {
    return Read(ZQ_CARD_RECORD(target), &Record::GetEmvTxnTerminalId);
}

FundingStatus CCPaymentImpl::GetFundingStatusFromTarg(TargType* target) {
    if (!ZQ_VERIFY_AS(target, "NULL != pTarg")) return {};
    return Read(ZQ_CARD_RECORD(target), &Record::GetFundingStatus);
}

int32_t CCPaymentImpl::GetGatewayTimestampFromTarg(TargType* target) {
    return Read(ZQ_CARD_RECORD(target), &Record::GetTxnAuthorizationStamp);
}

int32_t CCPaymentImpl::GetTxnTimeFromTarg(TargType* target) {
    const Record* record = ZQ_CARD_RECORD(target);
    if (!record) return 0;
    // The batch id decides which clock counts. A point-of-sale id gives the authorization time, a
    // merchant-service id gives the same stamp as GetGatewayTimestampFromTarg, and an id of
    // neither origin gives 0, as a missing record does.
    switch (Record::GetCreditCardTxnOrigin(record->GetReconBatchID())) {
        case Record::kPointOfSale: return record->GetTxnAuthorizationTime();
        case Record::kMerchantService: return record->GetTxnAuthorizationStamp();
        default: return 0;
    }
}

PayMethod CCPaymentImpl::GetPaymentTypeFromTarg(TargType* target) {
    return static_cast<PayMethod>(Read(ZQ_CARD_RECORD(target), &Record::GetPaymentGroupingCode));
}

PayMethod CCPaymentImpl::GetPaymentTypeFromJournalEntryTarg(TargType* target) {
    return GetPaymentTypeFromTarg(target);
}

const char* CCPaymentImpl::GetPaymentMethodNameFromJournalEntryTarg(TargType* target) {
    if (!ZQ_VERIFY_AS(target, "NULL != pJournalEntryTarg")) return "";
    const Record* record = ZQ_CARD_RECORD(target);
    // Read is not used here, because it returns a copy. A pointer into that copy would dangle as
    // soon as the function returned, while this one points into the record's own string.
    return record ? record->GetPaymentMethodName().c_str() : "";
}

HRESULT CCPaymentImpl::GetReconFundingDisplayInfoFromTarg(TargType* target, ReconFundingDisplayInfoTag& info,
                                                          FundingStatus status) {
    // Set before any check, so the caller finds the requested status in info even after E_FAIL.
    info.fundingStatus = status;
    if (!ZQ_VERIFY_AS(target, "NULL != pTarg")) return E_FAIL;
    const Record* record = ZQ_CARD_RECORD(target);
    if (!record) return E_FAIL;

    // Funded, withheld and returned take the funding date and then fall through to the query
    // timestamp, which kPending takes alone. kUnknown takes neither, but still gets the payment
    // type and batch date below.
    switch (status) {
        case FundingStatus::kUnknown: break;
        case FundingStatus::kFunded:
        case FundingStatus::kWithheld:
        case FundingStatus::kReturned: info.fundingDate = record->GetFundingDate(); [[fallthrough]];
        case FundingStatus::kPending:
            // A timestamp of 0 is not copied, so a value already in info is kept.
            if (const int32_t queried = record->GetFundingQueryTimestamp())
                info.fundingQueryTimestamp = queried;
            break;
        default: return E_FAIL;
    }
    info.paymentType = GetPaymentTypeFromTarg(target);
    // The batch date comes last and decides the result, so after a failure here the other fields
    // are already filled in.
    return BatchOf(*record).GetBatchDate(info.batchDate);
}

void CCPaymentImpl::SetGatewayTimestampIntoDepositTarg(CDepositTarget* line, int32_t timestamp) {
    if (!ZQ_VERIFY_AS(line, "NULL != pTarg")) return;
    CAttributeContainer& attributes = *line->GetAttributeContainer();
    AttributeRef existing;
    HRESULT result = FindAttribute(attributes, AttributeName::kGatewayTimestamp, existing);
    // Only a missing attribute is added. Another lookup error stays in result and stops the write
    // below, as a failed add does.
    if (result == kAttributeNotFound)
        result = AddAttribute(attributes, AttributeName::kGatewayTimestamp, kIntegerAttribute);
    if (SUCCEEDED(result) && SUCCEEDED(attributes.Validate()))
        ReceivePaymentTypes::SetAttributeValue(attributes, AttributeName::kGatewayTimestamp, timestamp);
}

int32_t CCPaymentImpl::TargIsPaymentWithoutPaymentMethod(TargType* target) {
    return ZQ_VERIFY_AS(target, "NULL != pTarg") && target->GetTransIsArOrAp();
}

int32_t CCPaymentImpl::TargRepresentsZqmsTransaction(TargType* target) {
    // Stamps 0 and 1 do not count. The cast makes a negative stamp count: -5 becomes 4294967291,
    // which is above 1. Without a record the stamp is 0, and so is the answer.
    return static_cast<uint32_t>(GetGatewayTimestampFromTarg(target)) > 1;
}

int32_t CCPaymentImpl::TargRepresentsTerminalDownloadBatch(TargType* /*target*/) {
    return 0;
}
