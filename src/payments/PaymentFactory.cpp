#include "src/payments/PaymentFactory.h"

#include <new>

#include "platform/host/Abort.h"
#include "src/payments/CreditCardPayment.h"
#include "src/payments/PaymentAttributes.h"
#include "src/payments/Results.h"
#include "src/payments/echeck/ECheckPayment.h"
#include "src/support/Log.h"
#include "src/support/ProcessState.h"
#include "src/support/Transactions.h"

namespace {

using EPaymentType = ReceivePaymentTypes::EPaymentType;

// It lives until the component is detached.
template <class Singleton>
Singleton& Instance(Singleton*& instance, const char* outOfMemory) {
    if (!instance) instance = new (std::nothrow) Singleton;
    if (!instance) {
        ZQ_LOG_SEVERE("%s", outOfMemory);
        MemFailAbort();
    }
    return *instance;
}

template <class Operation>
HRESULT ForCardService(EPaymentType type, Operation operation) {
    switch (type) {
        case ReceivePaymentTypes::kNoService: return S_OK;
        case ReceivePaymentTypes::kCardService: return operation();
        default: return kNoPaymentObject;
    }
}

HRESULT CheckService(EPaymentType type) {
    return ForCardService(type, [] { return S_OK; });
}

EPaymentType ServiceNamedBy(const CName& customer, const char* attribute) {
    int32_t type = 0;
    const HRESULT read =
        ReceivePaymentTypes::GetAttributeValue(*customer.GetAttributeContainer(), attribute, type);
    return SUCCEEDED(read) ? static_cast<EPaymentType>(type) : ReceivePaymentTypes::kNoService;
}

HRESULT RealFailureOf(HRESULT result) {
    return FAILED(result) && result != kAttributeNotFound && result != kAttributeExists ? result : S_OK;
}

}  // namespace

PaymentFactory* PaymentFactory::s_pThePaymentFactory = nullptr;
namespace {
ProcessSingleton<PaymentFactory, PaymentFactory::s_pThePaymentFactory> s_factoryEnd;
}  // namespace

PaymentFactory& PaymentFactory::ThePaymentFactory() {
    return Instance(s_pThePaymentFactory, "Memory allocation failure -- unable to allocate Payment Factory");
}

bool PaymentFactory::UserHasPaymentService(EPaymentType type) {
    return type == ReceivePaymentTypes::kCardService && CreditCardPayment::UserHasPEX();
}

HRESULT PaymentFactory::CreatePayment(CTransaction& transaction, ReceivePayment** payment,
                                      const char* source) const {
    const PayMethod method = transaction.GetPaymentMethod().GetType();
    if (method == PayMethod::kECheck || method == PayMethod::kCheck) {
        *payment = new ECheckPayment(&transaction, source);
        return S_OK;
    }
    const auto* record = ZQ_CARD_RECORD(&transaction);
    if (!record) return S_OK;
    return ForCardService(record->GetPaymentType(), [&] {
        *payment = new CreditCardPayment(&transaction);
        return S_OK;
    });
}

HRESULT PaymentFactory::CreateCustomerSave(CName& customer, ReceivePayment** payment) const {
    *payment = new CreditCardPayment(&customer);
    return S_OK;
}

HRESULT PaymentFactory::CreatePaymentField(CTransaction& transaction, EPaymentType type,
                                           EPEXTxnAttrIndex index) const {
    return ForCardService(type, [&] { return CreditCardPayment::CreateField(transaction, index); });
}

HRESULT PaymentFactory::DeletePaymentField(CTransaction& transaction, EPaymentType type,
                                           EPEXTxnAttrIndex index) const {
    return ForCardService(type, [&] { return CreditCardPayment::DeleteField(transaction, index); });
}

HRESULT PaymentFactory::CreatePaymentRecord(CAttributeContainer& container, const CName& customer,
                                            EPaymentType type) const {
    return ForCardService(type, [&] { return CreditCardPayment::CreateFields(container, customer); });
}

HRESULT PaymentFactory::CreatePaymentRecord(CTransaction& transaction, EPaymentType type) const {
    return ForCardService(type, [&] { return CreditCardPayment::CreateFields(transaction); });
}

HRESULT PaymentFactory::DeletePaymentRecord(CName& customer) const {
    return ForCardService(ServiceNamedBy(customer, AttributeName::kPreferredPaymentType),
                          [&] { return CreditCardPayment::DeleteFields(customer); });
}

HRESULT PaymentFactory::DeletePaymentRecord(CTransaction& transaction, EPaymentType type) const {
    return ForCardService(type, [&] { return CreditCardPayment::DeleteFields(transaction); });
}

HRESULT PaymentFactory::PrefillPaymentRecord(CName& customer, CTransaction& /*transaction*/) const {
    return CheckService(ServiceNamedBy(customer, AttributeName::kPaymentType));
}

HRESULT PaymentFactory::MakeDefaultPayment(CTransaction& transaction, CName& /*customer*/) const {
    const auto* record = ZQ_CARD_RECORD(&transaction);
    return record ? CheckService(record->GetPaymentType()) : S_OK;
}

OnlineCustomerManager* OnlineCustomerManager::s_pCustomerManager = nullptr;
namespace {
ProcessSingleton<OnlineCustomerManager, OnlineCustomerManager::s_pCustomerManager> s_customerManagerEnd;
}  // namespace

OnlineCustomerManager& OnlineCustomerManager::TheCustomerManager() {
    return Instance(s_pCustomerManager,
                    "Memory Allocation Failure -- unable to create online customer manager");
}

HRESULT OnlineCustomerManager::CreatePaymentFields(CName& customer, EPaymentType type) const {
    return ForCardService(type, [&] { return RealFailureOf(CreditCardPayment::CreateFields(customer)); });
}

HRESULT OnlineCustomerManager::DeletePaymentFields(CName& customer) const {
    return RealFailureOf(CreditCardPayment::DeleteFields(customer));
}
