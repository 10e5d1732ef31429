/*
 * Decides which payment methods a field offers. The filters build on each other: credit cards,
 * then debit cards as well, then kOther too, each asking the narrower one first. A field owns the
 * filters added to it and drops them by key.
 */
#include "platform/host/Filters.h"

#include "platform/host/Names.h"
#include "standin/host/Forms.h"

namespace {

PayMethod TypeOf(const CAbstractEdListElement& element) {
    // The element shows only its general side, so it is opened again as a payment method by record
    // number. The filters therefore fit only lists of payment methods.
    return CPayMeth(element.GetRecNum()).GetType();
}

}  // namespace

bool CreditCardCustomFilter::Admits(const CAbstractEdListElement& element) const {
    const PayMethod type = TypeOf(element);
    // Rests on the order of the enumeration: a type placed between these two is admitted as a
    // credit card. kUnknownCard is tested on its own.
    return (type >= PayMethod::kAmericanExpress && type <= PayMethod::kVisa) ||
           type == PayMethod::kUnknownCard;
}

bool CreditDebitCardCustomFilter::Admits(const CAbstractEdListElement& element) const {
    return CreditCardCustomFilter::Admits(element) || TypeOf(element) == PayMethod::kDebitCard;
}

bool CreditDebitCardCustomTypeFilter::Admits(const CAbstractEdListElement& element) const {
    return CreditDebitCardCustomFilter::Admits(element) || TypeOf(element) == PayMethod::kOther;
}

void FOEditAddFilter(FormObjTag* field, CFilter* filter) {
    // Ownership is taken before the field is checked, so the filter is deleted when there is no
    // field.
    std::unique_ptr<CFilter> owned(filter);
    if (field) field->filters.push_back(std::move(owned));
}

void FOEditRemoveFilter(FormObjTag* field, const CFilter::Key& key) {
    // Removes and deletes each filter with this key, not just the first.
    if (field) std::erase_if(field->filters, [&](const auto& filter) { return filter->GetKey() == key; });
}
