// Finding and adding the attributes of the payment attribute set.
#pragma once

#include <memory>

#include "platform/host/Attributes.h"

inline constexpr GUID kPaymentAttributeSet = MakeGuid("{8077DE13-2C02-43AE-9E5A-0197D7D336F6}");

// Persisted keys: the spelling must stay.
namespace AttributeName {
inline constexpr const char* kCardNumber = "Credit Card Number";
inline constexpr const char* kNameOnCard = "Name on Card";
inline constexpr const char* kStreet = "Billing Stree Address";
inline constexpr const char* kPostalCode = "Billing ZIP";
inline constexpr const char* kExpirationDate = "Expiration Date";
inline constexpr const char* kPaymentType = "Type of Payment";
inline constexpr const char* kCustomerCode = "Customer Code";
inline constexpr const char* kGatewayTimestamp = "Gateway Timestamp";
inline constexpr const char* kPreferredPaymentType = "Preferred Payment Type";
}  // namespace AttributeName

struct ReleaseAttribute {
    void operator()(CAttributeEx* attribute) const { attribute->Release(); }
};
using AttributeRef = std::unique_ptr<CAttributeEx, ReleaseAttribute>;

// `attribute` is set exactly when this succeeds.
HRESULT FindAttribute(CAttributeContainer& container, const char* name, AttributeRef& attribute,
                      const GUID& set = kPaymentAttributeSet);
bool HasAttribute(CAttributeContainer& container, const char* name);

// `attribute` is set exactly when this succeeds. It is in no container yet.
HRESULT MakeAttribute(const char* name, AttributeDataTypeTag type, AttributeRef& attribute);
// Makes the attribute and adds it. Gives kAttributeExists when the container has it already.
HRESULT AddAttribute(CAttributeContainer& container, const char* name, AttributeDataTypeTag type);
