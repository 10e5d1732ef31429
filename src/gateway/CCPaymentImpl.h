// The strategy that carries a card payment's operations to the payment service.
#pragma once

#include <memory>

#include "platform/host/Gateway.h"
#include "platform/host/Ledger.h"

class CreditCardPayment;

// An operation's result tells whether the exchange with the service went through. The service's
// verdict is the result code that the operation leaves in the owner's card record.
class ZQ_EXPORT CCPaymentImpl {
public:
    CCPaymentImpl(const CCPaymentImpl&) = delete;
    CCPaymentImpl& operator=(const CCPaymentImpl&) = delete;

    virtual HRESULT Charge() = 0;
    virtual HRESULT Credit() = 0;
    virtual HRESULT Void() = 0;
    virtual HRESULT SendCustomerPaymentData() { return S_OK; }
    virtual HRESULT Authorize() = 0;
    virtual HRESULT Capture() = 0;
    virtual Util::TString GetErrorString(HRESULT code) = 0;
    virtual ~CCPaymentImpl() = default;

    // Whether the payment's settlement batch is still open. Asserts and is false without a card record.
    static bool AbleToVoidTransactionOnline(CTransaction* transaction);

protected:
    explicit CCPaymentImpl(CreditCardPayment* payment) : m_thePayment(payment) {}

    CreditCardPayment* const m_thePayment;
};

// The strategy must not outlive its owner.
std::unique_ptr<CCPaymentImpl> CreatePaymentImpl(CreditCardPayment* owner);
