#include "src/payments/ReceivePaymentTypes.h"

#include <span>

#include "platform/host/Names.h"
#include "platform/shared/Numbers.h"
#include "src/payments/PaymentAttributes.h"
#include "src/support/Log.h"

using Types = ReceivePaymentTypes;

namespace {

struct Definition {
    const char* name;
    AttributeDataTypeTag type;
};

// Persisted keys: the spelling must stay.
constexpr Definition kTransactionAttributes[] = {
    {AttributeName::kCardNumber, kCardNumberAttribute},
    {AttributeName::kNameOnCard, kTextAttribute},
    {AttributeName::kStreet, kTextAttribute},
    {AttributeName::kPostalCode, kTextAttribute},
    {AttributeName::kExpirationDate, kDateAttribute},
    {AttributeName::kPaymentType, kIntegerAttribute},
    {"Payment Status", kIntegerAttribute},
    {"Authorization Number", kTextAttribute},
    {"Transaction ID", kTextAttribute},
    {"Original ID", kTextAttribute},
    {"Transaction Time", kDateAttribute},
    {"AVS Street Addres Result", kIntegerAttribute},
    {"AVS ZIP Code Result", kIntegerAttribute},
    {"PEX Transaction Comment", kTextAttribute},
    {"Payment Status Code", kIntegerAttribute},
    {"Payment Status Message", kTextAttribute},
    {"PEX Transaction Mode", kIntegerAttribute},
    {"PEX Merchant Number", kTextAttribute},
    {AttributeName::kCustomerCode, kTextAttribute},
    {"Batch ID", kTextAttribute},
    {AttributeName::kGatewayTimestamp, kIntegerAttribute},
    {"Recon Payment Type", kIntegerAttribute},
    {"Recon Payment Method Name", kTextAttribute},
    {"Recon Funding Date", kDateAttribute},
    {"Recon Funding Status", kIntegerAttribute},
    {"Recon Funding Query Timestamp", kIntegerAttribute},
    {"Transaction Authorization Time", kIntegerAttribute},
    {"Card Security Code Match Result", kIntegerAttribute},
    {"Client Txn ID", kTextAttribute},
};

// What the full list has besides, and where.
constexpr const char* kCardNumberString = "Credit Card Number String";
constexpr int kCardNumberStringIndex = 19;

constexpr Definition kCustomerAttributes[] = {
    {AttributeName::kCardNumber, kCardNumberAttribute}, {AttributeName::kNameOnCard, kTextAttribute},
    {AttributeName::kStreet, kTextAttribute},           {AttributeName::kPostalCode, kTextAttribute},
    {AttributeName::kExpirationDate, kDateAttribute},   {AttributeName::kCustomerCode, kTextAttribute},
};

constexpr Definition kAccountAttributes[] = {
    {"PEX/Discount Rate", kAmountAttribute},
    {"PEX/User ID", kTextAttribute},
    {"PEX/Password", kTextAttribute},
};

const Definition& At(std::span<const Definition> list, int index) {
    static constexpr Definition kNone{nullptr, kNoAttributeType};
    return index >= 0 && index < std::ssize(list) ? list[index] : kNone;
}

// Null unless it holds a text or a card number.
CStringAttributeEx* AsText(const AttributeRef& attribute) {
    const AttributeDataTypeTag type = attribute ? attribute->GetDataType() : kNoAttributeType;
    return type == kTextAttribute || type == kCardNumberAttribute
               ? static_cast<CStringAttributeEx*>(attribute.get())
               : nullptr;
}

// Both point into the container, and are null for an attribute that is absent or of another type.
const Util::TString* FindText(CAttributeContainer& container, const char* name) {
    AttributeRef attribute;
    FindAttribute(container, name, attribute);
    const CStringAttributeEx* text = AsText(attribute);
    return text ? &text->GetZQStringValue() : nullptr;
}

const Util::TString* FindMask(CAttributeContainer& container, const char* name) {
    AttributeRef attribute;
    if (FAILED(FindAttribute(container, name, attribute)) || attribute->GetDataType() != kCardNumberAttribute)
        return nullptr;
    return &static_cast<CCreditCardNumberAttributeEx&>(*attribute).GetMaskedZQStringValue();
}

const char* OrNull(const Util::TString* text) {
    return text ? text->c_str() : nullptr;
}

const Util::TString& OrEmpty(const Util::TString* text) {
    static const Util::TString empty;
    return text ? *text : empty;
}

template <class Value>
HRESULT Read(CAttributeContainer& container, const char* name, Value& value) {
    AttributeRef attribute;
    const HRESULT found = FindAttribute(container, name, attribute);
    return FAILED(found) ? found : attribute->GetValue(value);
}

template <class Value>
HRESULT Write(CAttributeContainer& container, const char* name, const Value& value) {
    AttributeRef attribute;
    const HRESULT found = FindAttribute(container, name, attribute);
    return FAILED(found) ? found : attribute->SetValue(value);
}

HRESULT WriteText(const AttributeRef& attribute, const char* value) {
    CStringAttributeEx* text = AsText(attribute);
    return text ? text->SetValue(value) : E_FAIL;
}

template <class Value>
HRESULT CopyAs(const CAttributeEx& source, CAttributeEx& target) {
    Value value{};
    const HRESULT read = source.GetValue(value);
    return FAILED(read) ? read : target.SetValue(value);
}

HRESULT CopyValue(const AttributeRef& source, const AttributeRef& target) {
    switch (source->GetDataType()) {
        case kIntegerAttribute: return CopyAs<int32_t>(*source, *target);
        case kAmountAttribute: return CopyAs<BalType>(*source, *target);
        case kDateAttribute: return CopyAs<DateType32>(*source, *target);
        case kTextAttribute:
        case kCardNumberAttribute: return WriteText(target, AsText(source)->GetValue());
        default: return S_OK;
    }
}

// A number that is missing counts as 0.
DateType32 FirstOfMonth(std::string_view monthAndYear) {
    const size_t slash = monthAndYear.find('/');
    const int32_t year = slash == std::string_view::npos ? 0 : LeadingInt(monthAndYear.substr(slash + 1));
    return DateType32(LeadingInt(monthAndYear), 1, year);
}

HRESULT WriteFromText(const AttributeRef& attribute, const char* text) {
    switch (attribute->GetDataType()) {
        case kIntegerAttribute: return attribute->SetValue(LeadingInt(text));
        case kDateAttribute: return attribute->SetValue(FirstOfMonth(text));
        case kTextAttribute:
        case kCardNumberAttribute: return WriteText(attribute, text);
        default: return S_OK;
    }
}

// An edit of a container, which ends with the scope.
class [[nodiscard]] AttributeEdit {
public:
    explicit AttributeEdit(CAttributeContainer& container) : m_container(container) {
        LockReturnInfoType lock;
        m_begun = SUCCEEDED(container.BeginEdit(&lock));
    }
    AttributeEdit(const AttributeEdit&) = delete;
    AttributeEdit& operator=(const AttributeEdit&) = delete;
    ~AttributeEdit() {
        if (m_begun) m_container.EndEdit();
    }

    explicit operator bool() const { return m_begun; }
    bool Commit() { return SUCCEEDED(m_container.CommitEdit()); }

private:
    CAttributeContainer& m_container;
    bool m_begun = false;
};

}  // namespace

int Types::GetNumOfPEXTxAttributes() {
    return std::ssize(kTransactionAttributes);
}

const char* Types::GetPEXTxAttribute(int index) {
    return At(kTransactionAttributes, index).name;
}

const AttributeDataTypeTag& Types::GetPEXTxAttributeType(int index) {
    return At(kTransactionAttributes, index).type;
}

int Types::GetNumOfPEXAllTxAttributes() {
    return GetNumOfPEXTxAttributes() + 1;
}

const char* Types::GetPEXAllTxAttribute(int index) {
    if (index == kCardNumberStringIndex) return kCardNumberString;
    return GetPEXTxAttribute(index < kCardNumberStringIndex ? index : index - 1);
}

int Types::GetNumOfPEXCNameAttributes() {
    return std::ssize(kCustomerAttributes);
}

int Types::GetNumOfCommonAttributes() {
    return GetNumOfPEXCNameAttributes();
}

const char* Types::GetPEXCNameAttribute(int index) {
    return At(kCustomerAttributes, index).name;
}

const AttributeDataTypeTag& Types::GetPEXCNameAttributeType(int index) {
    return At(kCustomerAttributes, index).type;
}

int Types::GetNumOfPEXCAccntAttributes() {
    return std::ssize(kAccountAttributes);
}

const char* Types::GetPEXCAccntAttribute(int index) {
    return At(kAccountAttributes, index).name;
}

const AttributeDataTypeTag& Types::GetPEXCAccntAttributeType(int index) {
    return At(kAccountAttributes, index).type;
}

HRESULT Types::GetAttributeValue(CAttributeContainer& container, const char* name, int32_t& value) {
    return Read(container, name, value);
}

HRESULT Types::GetAttributeValue(CAttributeContainer& container, const char* name, BalType& value) {
    return Read(container, name, value);
}

HRESULT Types::GetAttributeValue(CAttributeContainer& container, const char* name, DateType32& value) {
    value = DateType32::TheNullDate;
    return Read(container, name, value);
}

HRESULT Types::GetAttributeValue(CAttributeContainer& container, const char* name, Util::TString& value) {
    value.TStringEmpty();
    AttributeRef attribute;
    if (const HRESULT found = FindAttribute(container, name, attribute); FAILED(found)) return found;
    const CStringAttributeEx* text = AsText(attribute);
    if (!text) return kAttributeNotFound;
    value = text->GetZQStringValue();
    return S_OK;
}

const char* Types::GetAttributeValue(CAttributeContainer& container, const char* name) {
    return OrNull(FindText(container, name));
}

const Util::TString& Types::GetAttributeZQStringValue(CAttributeContainer& container, const char* name) {
    return OrEmpty(FindText(container, name));
}

const char* Types::GetMaskedCCNumberValue(CAttributeContainer& container, const char* name) {
    return OrNull(FindMask(container, name));
}

const Util::TString& Types::GetMaskedCCNumberZQStringValue(CAttributeContainer& container, const char* name) {
    return OrEmpty(FindMask(container, name));
}

HRESULT Types::SetAttributeValue(CAttributeContainer& container, const char* name, const char* value) {
    AttributeRef attribute;
    const HRESULT found = FindAttribute(container, name, attribute);
    return FAILED(found) ? found : WriteText(attribute, value);
}

HRESULT Types::SetAttributeValue(CAttributeContainer& container, const char* name, int32_t value) {
    return Write(container, name, value);
}

HRESULT Types::SetAttributeValue(CAttributeContainer& container, const char* name, const BalType& value) {
    return Write(container, name, value);
}

HRESULT Types::SetAttributeValue(CAttributeContainer& container, const char* name, const DateType32& value) {
    return Write(container, name, value);
}

HRESULT Types::CopyAttribute(const char* name, CAttributeContainer& source, CAttributeContainer& target) {
    AttributeRef original;
    if (const HRESULT found = FindAttribute(source, name, original); FAILED(found)) return found;

    AttributeRef existing;
    const HRESULT found = FindAttribute(target, name, existing);
    if (found != kAttributeNotFound) return FAILED(found) ? found : CopyValue(original, existing);

    const AttributeRef twin(original->Copy());
    return twin ? target.Add(twin.get(), /*isNew=*/false) : kAttributeNotFound;
}

bool CreateTxnAttributes(CAttributeContainer& container, const CName& customer) {
    AttributeEdit edit(container);
    if (!edit) return false;
    for (int index = 0; index < Types::GetNumOfPEXTxAttributes(); ++index) {
        const Definition& definition = kTransactionAttributes[index];
        if (HasAttribute(container, definition.name)) continue;
        AttributeRef attribute;
        const HRESULT result = MakeAttribute(definition.name, definition.type, attribute);
        if (!ZQ_VERIFY(SUCCEEDED(result)) || FAILED(container.Add(attribute.get(), /*isNew=*/true)))
            return false;
        InitializeTxnAttribute(container, customer, static_cast<Types::EPEXTxnAttrIndex>(index));
    }
    return SUCCEEDED(container.CompleteAdditions()) && edit.Commit();
}

bool InitializeTxnAttribute(CAttributeContainer& container, const CName& customer,
                            Types::EPEXTxnAttrIndex index) {
    const auto set = [&](const auto& value) {
        return SUCCEEDED(Types::SetAttributeValue(container, Types::GetPEXTxAttribute(index), value));
    };
    switch (index) {
        case Types::kNameOnCardField: return set(customer.GetBillingAddressLine(0));
        case Types::kStreetField: return set(customer.GetBillingAddressLine(1));
        case Types::kPostalCodeField: return set(customer.GetBillingPostalCode());
        case Types::kExpirationDateField: return set(GetSystemDate());
        case Types::kPaymentTypeField: return set(Types::kCardService);
        case Types::kPaymentStatusField: return set(Types::kNotProcessed);
        default: return true;
    }
}

bool SetAttributeStringValueEx(CAttributeContainer& container, const char* name, const char* value) {
    AttributeRef attribute;
    if (!value || FAILED(FindAttribute(container, name, attribute))) return false;
    AttributeEdit edit(container);
    if (!edit || FAILED(WriteFromText(attribute, value))) return false;
    attribute.reset();
    return edit.Commit();
}
