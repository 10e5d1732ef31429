// Where the forms get payment objects, and where the host creates and deletes payment fields. The field
// operations do nothing for kNoService, serve kCardService, and give kNoPaymentObject for any other type.
#pragma once

#include "src/payments/ReceivePaymentTypes.h"

class CName;
class CTransaction;
class ReceivePayment;

class ZQ_EXPORT PaymentFactory {
public:
    using EPaymentType = ReceivePaymentTypes::EPaymentType;
    using EPEXTxnAttrIndex = ReceivePaymentTypes::EPEXTxnAttrIndex;

    // Null until the first call of ThePaymentFactory.
    static PaymentFactory* s_pThePaymentFactory;
    static PaymentFactory& ThePaymentFactory();

    // Add the component's commands to the host's map, and take some of them out again.
    static HRESULT InitializeModule();
    static HRESULT TerminateModule();

    static bool UserHasPaymentService(EPaymentType type);

    // The caller owns the payment. A transaction without a card record, or whose record names no service,
    // has no payment: the call then succeeds and leaves `payment` as it is. `source` is for e-checks only.
    HRESULT CreatePayment(CTransaction& transaction, ReceivePayment** payment, const char* source) const;
    HRESULT CreateCustomerSave(CName& customer, ReceivePayment** payment) const;

    HRESULT CreatePaymentField(CTransaction& transaction, EPaymentType type, EPEXTxnAttrIndex index) const;
    HRESULT DeletePaymentField(CTransaction& transaction, EPaymentType type, EPEXTxnAttrIndex index) const;
    HRESULT CreatePaymentRecord(CAttributeContainer& container, const CName& customer,
                                EPaymentType type) const;
    HRESULT CreatePaymentRecord(CTransaction& transaction, EPaymentType type) const;
    HRESULT DeletePaymentRecord(CName& customer) const;
    HRESULT DeletePaymentRecord(CTransaction& transaction, EPaymentType type) const;

    // These only check the payment type. The members of CreditCardPayment with the same names move the data.
    HRESULT PrefillPaymentRecord(CName& customer, CTransaction& transaction) const;
    HRESULT MakeDefaultPayment(CTransaction& transaction, CName& customer) const;
};

class ZQ_EXPORT OnlineCustomerManager {
public:
    // Null until the first call of TheCustomerManager.
    static OnlineCustomerManager* s_pCustomerManager;
    static OnlineCustomerManager& TheCustomerManager();

    // Fields that are there already, or gone already, are no failure.
    HRESULT CreatePaymentFields(CName& customer, ReceivePaymentTypes::EPaymentType type) const;
    HRESULT DeletePaymentFields(CName& customer) const;
};
