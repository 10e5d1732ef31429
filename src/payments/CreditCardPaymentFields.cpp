// Creating, initialising, removing and checking the payment fields of a transaction or a customer.
#include "src/payments/CreditCardPayment.h"

#include <algorithm>

#include "src/payments/PaymentAttributes.h"
#include "src/support/Transactions.h"

namespace {

using Types = ReceivePaymentTypes;

bool IsField(Types::EPEXTxnAttrIndex index) {
    return Types::GetPEXTxAttribute(index) != nullptr;
}

// Remembers the first failure of a run of steps that are all tried, overlooking one harmless code.
class FirstFailure {
public:
    explicit FirstFailure(HRESULT harmless) : m_harmless(harmless) {}

    void Note(HRESULT result) {
        if (SUCCEEDED(m_first) && FAILED(result) && result != m_harmless) m_first = result;
        m_last = result;
    }
    // That of the last step when there was no such failure.
    HRESULT Result() const { return FAILED(m_first) ? m_first : m_last; }

private:
    HRESULT m_harmless;
    HRESULT m_first = S_OK;
    HRESULT m_last = S_OK;
};

HRESULT Remove(CAttributeContainer& container, const char* name) {
    return container.Remove(name, kPaymentAttributeSet, /*permanently=*/true);
}

HRESULT RemoveAll(CAttributeContainer& container, int count, const char* (*nameAt)(int)) {
    FirstFailure outcome(kAttributeNotFound);
    for (int index = 0; index < count; ++index)
        outcome.Note(Remove(container, nameAt(index)));
    return outcome.Result();
}

AttributeDataTypeTag TypeOfCustomerField(std::string_view name) {
    if (name == AttributeName::kCardNumber) return kCardNumberAttribute;
    return name == AttributeName::kExpirationDate ? kDateAttribute : kTextAttribute;
}

Util::TString CardholderName(const CName& customer) {
    Util::TString name = customer.GetFirst();
    for (const char* part : {customer.GetMi(), customer.GetLast()}) {
        if (*part == '\0') continue;
        if (!name.IsEmpty()) name += " ";
        name += part;
    }
    return name;
}

bool IsLetterOrDigit(char character) {
    return (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z') ||
           (character >= 'a' && character <= 'z');
}

bool IsFilledIn(const CARCreditCardPmtData& record, Types::EPEXTxnAttrIndex index) {
    switch (index) {
        case Types::kCardNumberField: {
            // Letters are those of the mask.
            const std::string_view number = record.GetCreditCardNumber();
            return !number.empty() && std::all_of(number.begin(), number.end(), IsLetterOrDigit);
        }
        case Types::kNameOnCardField: return !record.GetNameOnCard().IsEmpty();
        case Types::kStreetField: return !record.GetCreditCardAddress().IsEmpty();
        case Types::kPostalCodeField: return !record.GetCreditCardPostalCode().IsEmpty();
        case Types::kExpirationDateField:
            return record.GetExpirationDate().ValidDate() && !record.GetExpirationDate().IsZero();
        default: return true;
    }
}

}  // namespace

HRESULT CreditCardPayment::CreateField(CAttributeContainer& container, const CName& customer,
                                       EPEXTxnAttrIndex index) {
    if (!IsField(index)) return E_INVALIDARG;
    const HRESULT added =
        AddAttribute(container, Types::GetPEXTxAttribute(index), Types::GetPEXTxAttributeType(index));
    if (SUCCEEDED(added)) InitializeField(container, customer, index);
    return added;
}

HRESULT CreditCardPayment::CreateField(CTransaction& transaction, EPEXTxnAttrIndex index) {
    return CreateField(*transaction.GetAttributeContainer(), transaction.GetNameElement(), index);
}

HRESULT CreditCardPayment::CreateField(CName& customer, const char* name) {
    if (!name) return E_INVALIDARG;
    const HRESULT added = AddAttribute(*customer.GetAttributeContainer(), name, TypeOfCustomerField(name));
    if (SUCCEEDED(added)) InitializeField(customer, name);
    return added;
}

HRESULT CreditCardPayment::InitializeField(CAttributeContainer& container, const CName& customer,
                                           EPEXTxnAttrIndex index) {
    const auto set = [&](const auto& value) {
        return Types::SetAttributeValue(container, Types::GetPEXTxAttribute(index), value);
    };
    switch (index) {
        case Types::kCardNumberField:
        case Types::kNameOnCardField:
        case Types::kClientTxnIdField: return set("");
        case Types::kStreetField: return set(customer.GetBillingAddressLine(1));
        case Types::kPostalCodeField: return set(customer.GetBillingPostalCode());
        case Types::kExpirationDateField: return set(DateType32::TheNullDate);
        case Types::kPaymentTypeField: return set(Types::kCardService);
        case Types::kPaymentStatusField: return set(Types::kNotProcessed);
        case Types::kAVSStreetField:
        case Types::kAVSZipField:
        case Types::kSecurityCodeMatchField: return set(Types::kAVSNotAvailable);
        default: return IsField(index) ? S_OK : E_INVALIDARG;
    }
}

HRESULT CreditCardPayment::InitializeField(CTransaction& transaction, EPEXTxnAttrIndex index) {
    return InitializeField(*transaction.GetAttributeContainer(), transaction.GetNameElement(), index);
}

HRESULT CreditCardPayment::InitializeField(CName& customer, const char* name) {
    if (!name) return E_INVALIDARG;
    const auto set = [&](const auto& value) {
        return Types::SetAttributeValue(*customer.GetAttributeContainer(), name, value);
    };
    const std::string_view field = name;
    if (field == AttributeName::kExpirationDate) return set(GetSystemDate());
    if (field == AttributeName::kNameOnCard) return set(customer.GetBillingAddressLine(0));
    if (field == AttributeName::kStreet) return set(customer.GetBillingAddressLine(1));
    if (field == AttributeName::kPostalCode) return set(customer.GetBillingPostalCode());
    return S_OK;
}

HRESULT CreditCardPayment::CreateFields(CAttributeContainer& container, const CName& customer) {
    HRESULT added = S_OK;
    for (int index = 0; index < Types::GetNumOfPEXTxAttributes(); ++index) {
        added = CreateField(container, customer, static_cast<EPEXTxnAttrIndex>(index));
        if (FAILED(added) && added != kAttributeExists) break;
    }
    return FAILED(added) ? added : container.CompleteAdditions();
}

HRESULT CreditCardPayment::CreateFields(CTransaction& transaction) {
    return CreateFields(*transaction.GetAttributeContainer(), transaction.GetNameElement());
}

HRESULT CreditCardPayment::CreateFields(CName& customer) {
    CAttributeContainer& container = *customer.GetAttributeContainer();
    if (HasAttribute(container, AttributeName::kCardNumber)) return S_OK;

    // Every step is tried: once the card-number field exists, a later call adds nothing.
    FirstFailure outcome(kAttributeExists);
    for (int index = 0; index < Types::GetNumOfPEXCNameAttributes(); ++index)
        outcome.Note(AddAttribute(container, Types::GetPEXCNameAttribute(index),
                                  Types::GetPEXCNameAttributeType(index)));
    outcome.Note(container.CompleteAdditions());

    // Many an address begins with the name.
    const Util::TString name = CardholderName(customer);
    const char* street =
        name.Equals(customer.GetStreet1(), Util::kIgnoreCase) ? customer.GetStreet2() : customer.GetStreet1();
    outcome.Note(Types::SetAttributeValue(container, AttributeName::kExpirationDate, GetSystemDate()));
    outcome.Note(Types::SetAttributeValue(container, AttributeName::kNameOnCard, name.c_str()));
    outcome.Note(Types::SetAttributeValue(container, AttributeName::kStreet, street));
    outcome.Note(
        Types::SetAttributeValue(container, AttributeName::kPostalCode, customer.GetBillingPostalCode()));
    return outcome.Result();
}

HRESULT CreditCardPayment::DeleteField(CTransaction& transaction, EPEXTxnAttrIndex index) {
    return IsField(index) ? Remove(*transaction.GetAttributeContainer(), Types::GetPEXTxAttribute(index))
                          : E_INVALIDARG;
}

HRESULT CreditCardPayment::DeleteFields(CTransaction& transaction) {
    return RemoveAll(*transaction.GetAttributeContainer(), Types::GetNumOfPEXTxAttributes(),
                     Types::GetPEXTxAttribute);
}

HRESULT CreditCardPayment::DeleteFields(CName& customer) {
    return RemoveAll(*customer.GetAttributeContainer(), Types::GetNumOfPEXCNameAttributes(),
                     Types::GetPEXCNameAttribute);
}

HRESULT CreditCardPayment::ValidateField(CTransaction& transaction, EPEXTxnAttrIndex index) {
    if (!IsField(index)) return E_INVALIDARG;
    const auto* record = ZQ_CARD_RECORD(&transaction);
    return record && IsFilledIn(*record, index) ? S_OK : E_FAIL;
}
