#include "src/payments/echeck/ECheckPayment.h"

#include <new>

#include "platform/host/EntryForms.h"
#include "platform/host/Ledger.h"
#include "src/module/Notifications.h"
#include "src/payments/echeck/ECheckPaymentV1.h"
#include "src/payments/echeck/ECheckPaymentV2.h"
#include "src/support/Log.h"

ECheckPayment::ECheckPayment(CTransaction* transaction, const char* source) : ReceivePayment(transaction) {
    const int32_t x = gOverlayXCoOrdinates;
    const int32_t y = gOverlayYCoOrdinates;
    if (ECheckPaymentV2::IsEnabled())
        m_strategy.reset(new (std::nothrow) ECheckPaymentV2(this, source, x, y));
    else
        m_strategy.reset(new (std::nothrow) ECheckPaymentV1(this, x, y));
}

ECheckPayment::~ECheckPayment() = default;

HRESULT ECheckPayment::Send(char*, bool* done) {
    const HRESULT result = DepositImpl(done);
    SetStatus(FAILED(result) ? ReceivePaymentTypes::kFailed : ReceivePaymentTypes::kProcessed);
    if (SUCCEEDED(result)) NotifyReceivePayment(*done);
    return result;
}

HRESULT ECheckPayment::Void() {
    if (const HRESULT result = VoidImpl(); FAILED(result)) return result;
    SetStatus(ReceivePaymentTypes::kVoided);
    return GetTransaction()->Void();
}

HRESULT ECheckPayment::GetReceipt(Util::TString transactionId, bool* done) {
    return GetReceiptImpl(std::move(transactionId), done);
}

HRESULT ECheckPayment::DepositImpl(bool* done) {
    return m_strategy ? m_strategy->SendCommon(done) : E_NOTIMPL;
}

HRESULT ECheckPayment::GetReceiptImpl(Util::TString transactionId, bool* done) {
    return m_strategy ? m_strategy->GetReceipt(transactionId, done) : E_NOTIMPL;
}

HRESULT ECheckPayment::VoidImpl() {
    return m_strategy ? m_strategy->Void() : E_NOTIMPL;
}

void ECheckPayment::NotifyReceivePayment(bool voided) {
    if (voided) return;
    ZQ_LOG_INFO("Morvane: E-Check Payment Received");
    PaymentsIdentitySetupSequencedAppMsg::Queue(CNotifyPaymentsIdentitySetup::kECheckClose);
}

bool ECheckPayment::isECheck() {
    return GetTransaction() && VerifyKeyEntered(GetTransaction()->GetPaymentEntryType());
}
