/*
 * Looks up ids and attributes of list elements and sets up the views with which the lists are
 * walked. FindCustomer goes through CustomerView, hidden names included, and compares qualified
 * names one at a time, so each call costs a walk up to the match.
 */
#include "src/pagedata/Lists.h"

#include "src/payments/PaymentAttributes.h"
#include "src/support/Format.h"

using Util::TString;

TString ListId(const CAbstractEdListElement& element) {
    char text[kListIdentSize] = {};
    element.GenerateListIdent(text);
    return text;
}

// Widened before the multiplication: 1600000000 seconds become 1600000000000, which 32 bits cannot
// hold.
std::string CreationMilliseconds(const CAbstractEdListElement& element) {
    return std::to_string(int64_t{element.GetTimeStamp()} * 1000);
}

std::optional<TString> ExportableIdOfName(const TString& name) {
    CName customer;
    uint32_t id = 0;
    if (customer.StringToItem(name.c_str()) != 1 || customer.GetExportableID(id).Failed())
        return std::nullopt;
    // The pages and the host's commands read it as a signed number.
    return Format("%d", static_cast<int32_t>(id));
}

TString GetRebillCustomerId(const CName& customer) {
    constexpr GUID kRebillAttributeSet = MakeGuid("EB1BEE0E-D6E9-4580-855C-598DF2E96F0C");
    AttributeRef attribute;
    // The order matters: the container is asked for only on a valid customer, and the attribute is
    // looked at only once found. The type test must precede the cast below, which checks nothing
    // itself.
    if (!customer.IsValid() ||
        FAILED(FindAttribute(*customer.GetAttributeContainer(), "REBILLCUSTOMERTYPE", attribute,
                             kRebillAttributeSet)) ||
        attribute->GetDataType() != kTextAttribute)
        return {};
    return static_cast<const CStringAttributeEx&>(*attribute).GetZQStringValue();
}

EdListViewIter CustomerView(EdListViewIter::HideMode hide) {
    return {EdListTypeToList(ListType::kNames), EdListViewIter::kCustomers, hide};
}

EdListViewIter ItemView(EdListViewIter::HideMode hide) {
    return {EdListTypeToList(ListType::kItems), EdListViewIter::kWholeList, hide};
}

std::optional<CName> FindCustomer(const TString& fullName) {
    EdListViewIter view = CustomerView(EdListViewIter::kAll);
    CName customer;
    for (view.First(customer); customer.IsValid(); view.Next(customer))
        if (fullName.Equals(QualifiedName(customer).c_str(), Util::kIgnoreCase)) return customer;
    return std::nullopt;
}
