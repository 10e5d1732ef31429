// The payment of a transaction that is paid by electronic check. For the user-interface thread only.
#pragma once

#include <memory>

#include "src/payments/ReceivePayment.h"

class ECheckPaymentBase;

// Keeps its status to itself: the transaction's card record is never written. It shows no message of its
// own. Should memory not have sufficed for its strategy, whatever needs one gives E_NOTIMPL.
class ZQ_EXPORT ECheckPayment : public ReceivePayment {
public:
    // `source` is the id of the form control to which the widget is anchored, or null. The remote
    // configuration and the overlay's position are taken as they are at this moment.
    ECheckPayment(CTransaction* transaction, const char* source);
    // Not copied: the strategy points back at its payment, and holds the outcome of its last page.
    ECheckPayment(const ECheckPayment&) = delete;
    ECheckPayment& operator=(const ECheckPayment&) = delete;
    ~ECheckPayment() override;

    // Here and in GetReceipt, the caller sets `*done` to false first.
    HRESULT Send(char* source, bool* done) override;
    HRESULT Verify() const override { return E_FAIL; }
    HRESULT Reverse() override { return E_FAIL; }
    HRESULT Credit() override { return E_FAIL; }
    // Once the service has voided the e-check, voids the transaction too, which needs its write lock.
    HRESULT Void() override;
    HRESULT GetReceipt(Util::TString transactionId, bool* done) override;
    Util::TString GetErrorString(HRESULT) override { return {}; }
    ReceivePaymentTypes::EPaymentStatus GetStatus() const override { return m_status; }
    void SetStatus(ReceivePaymentTypes::EPaymentStatus status) override { m_status = status; }

    // The exchanges with the service alone, which leave the status as it is.
    HRESULT DepositImpl(bool* done);
    HRESULT GetReceiptImpl(Util::TString transactionId, bool* done);
    HRESULT VoidImpl();

    // Announces a received e-check once the present form action has finished.
    void NotifyReceivePayment(bool voided);
    // Asserts unless the check was entered by key.
    bool isECheck();

protected:
    void Accept() override {}
    void Reject() override {}

private:
    ReceivePaymentTypes::EPaymentStatus m_status = ReceivePaymentTypes::kNotProcessed;
    std::unique_ptr<ECheckPaymentBase> m_strategy;
};
