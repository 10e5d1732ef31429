// HostToolkit and HostForms: limiting what a form's drop-down list offers.
#pragma once

#include <cstdint>

class CAbstractEdListElement;
struct FormObjTag;

class CFilter {
public:
    // What tells one family of filters from another.
    struct Key {
        int32_t classType;
        int32_t number;
        int32_t componentType;

        bool operator==(const Key&) const = default;
    };

    virtual ~CFilter() = default;

    virtual Key GetKey() const = 0;
    virtual bool Admits(const CAbstractEdListElement& element) const = 0;
};

// Admits the credit-card methods.
class CreditCardCustomFilter : public CFilter {
public:
    static constexpr Key kKey{20, 30000, 1};  // Also that of the two classes below.

    Key GetKey() const override { return kKey; }
    bool Admits(const CAbstractEdListElement& element) const override;
};

// And debit cards.
class CreditDebitCardCustomFilter : public CreditCardCustomFilter {
public:
    bool Admits(const CAbstractEdListElement& element) const override;
};

// And the company's own types.
class CreditDebitCardCustomTypeFilter : public CreditDebitCardCustomFilter {
public:
    bool Admits(const CAbstractEdListElement& element) const override;
};

// The field takes over the filter.
void FOEditAddFilter(FormObjTag* field, CFilter* filter);
void FOEditRemoveFilter(FormObjTag* field, const CFilter::Key& key);
