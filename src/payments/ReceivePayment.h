// The payment of one transaction, or the card of one customer, as the forms and the host drive it.
#pragma once

#include "src/payments/ReceivePaymentTypes.h"

class CName;
class CTransaction;

// Owns neither its transaction nor its customer. Status, date and time live in the transaction's card
// record, so that they are saved with it; without a record they assert, read as zero and cannot be set.
// The order of the virtual functions is a contract with the host.
class ZQ_EXPORT ReceivePayment {
public:
    // `done` comes back true when the user voided the payment in the window that was shown.
    virtual HRESULT Send(char* source, bool* done) = 0;
    virtual HRESULT Verify() const = 0;
    virtual HRESULT Reverse() = 0;
    virtual HRESULT Credit() = 0;
    virtual HRESULT Void() = 0;
    virtual HRESULT GetReceipt(Util::TString transactionId, bool* done) = 0;
    virtual Util::TString GetErrorString(HRESULT code) = 0;
    virtual ~ReceivePayment();
    virtual ReceivePaymentTypes::EPaymentStatus GetStatus() const;
    virtual HRESULT SendCustomerPaymentDataOnline();

    // One of the two is null.
    CTransaction* GetTransaction() const { return m_transaction; }
    CName* GetCustomer() const { return m_customer; }

    int32_t GetProgress() const { return m_progress; }
    ReceivePaymentTypes::EPaymentType GetType() const;
    DateType32 GetTransactionDate() const;
    int32_t GetTransactionAuthorizationTime() const;

protected:
    explicit ReceivePayment(CTransaction* transaction) : m_transaction(transaction) {}
    explicit ReceivePayment(CName* customer) : m_customer(customer) {}
    ReceivePayment(const ReceivePayment&) = default;
    ReceivePayment& operator=(const ReceivePayment&) = default;

    virtual void SetStatus(ReceivePaymentTypes::EPaymentStatus status);
    virtual void Accept() = 0;
    virtual void Reject() = 0;

    void SetProgress(int32_t progress) { m_progress = progress; }
    void SetTransactionDate(DateType32 date);
    void SetTransactionAuthorizationTime(int32_t time);

private:
    CTransaction* m_transaction = nullptr;
    CName* m_customer = nullptr;
    int32_t m_progress = 0;
};
