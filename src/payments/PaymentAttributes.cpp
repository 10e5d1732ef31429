#include "src/payments/PaymentAttributes.h"

HRESULT FindAttribute(CAttributeContainer& container, const char* name, AttributeRef& attribute,
                      const GUID& set) {
    CAttributeEx* found = nullptr;
    const HRESULT result = container.Find(name, set, &found);
    attribute.reset(found);
    return SUCCEEDED(result) && !found ? kAttributeNotFound : result;
}

bool HasAttribute(CAttributeContainer& container, const char* name) {
    AttributeRef attribute;
    return SUCCEEDED(FindAttribute(container, name, attribute));
}

HRESULT MakeAttribute(const char* name, AttributeDataTypeTag type, AttributeRef& attribute) {
    CAttributeEx* made = nullptr;
    const HRESULT result = CAttributeEx::CreateAttributeEx(name, kPaymentAttributeSet, type, &made);
    attribute.reset(made);
    return result;
}

HRESULT AddAttribute(CAttributeContainer& container, const char* name, AttributeDataTypeTag type) {
    AttributeRef attribute;
    const HRESULT result = MakeAttribute(name, type, attribute);
    return FAILED(result) ? result : container.Add(attribute.get(), /*isNew=*/true);
}
