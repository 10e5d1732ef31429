#include "src/payments/ReceivePayment.h"

#include "src/support/Transactions.h"

ReceivePayment::~ReceivePayment() = default;

HRESULT ReceivePayment::SendCustomerPaymentDataOnline() {
    return S_OK;
}

ReceivePaymentTypes::EPaymentType ReceivePayment::GetType() const {
    const auto* record = ZQ_CARD_RECORD(m_transaction);
    return record ? record->GetPaymentType() : ReceivePaymentTypes::kNoService;
}

ReceivePaymentTypes::EPaymentStatus ReceivePayment::GetStatus() const {
    const auto* record = ZQ_CARD_RECORD(m_transaction);
    return record ? record->GetPaymentStatus() : ReceivePaymentTypes::kNotProcessed;
}

void ReceivePayment::SetStatus(ReceivePaymentTypes::EPaymentStatus status) {
    if (auto* record = ZQ_CARD_RECORD(m_transaction)) record->SetPaymentStatus(status);
}

DateType32 ReceivePayment::GetTransactionDate() const {
    const auto* record = ZQ_CARD_RECORD(m_transaction);
    return record ? record->GetTransactionDate() : DateType32();
}

void ReceivePayment::SetTransactionDate(DateType32 date) {
    if (auto* record = ZQ_CARD_RECORD(m_transaction)) record->SetTransactionDate(date);
}

int32_t ReceivePayment::GetTransactionAuthorizationTime() const {
    const auto* record = ZQ_CARD_RECORD(m_transaction);
    return record ? record->GetTxnAuthorizationTime() : 0;
}

void ReceivePayment::SetTransactionAuthorizationTime(int32_t time) {
    if (auto* record = ZQ_CARD_RECORD(m_transaction)) record->SetTxnAuthorizationTime(time);
}
