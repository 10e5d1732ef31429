// Reading the customer and item lists for the pages.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/host/Names.h"

// "Parent:Job", in a buffer of its own, so that a walk over a long list allocates nothing.
class QualifiedName {
public:
    explicit QualifiedName(const CAbstractEdListElement& element) { element.GetQualifiedName(m_text); }

    const char* c_str() const { return m_text; }
    std::string_view view() const { return m_text; }

private:
    char m_text[kQualifiedNameSize] = {};
};

// Empty when the host gives none.
Util::TString ListId(const CAbstractEdListElement& element);
// Since 1970, in decimal.
std::string CreationMilliseconds(const CAbstractEdListElement& element);
// In decimal; none when the name is nobody's or has no such id.
std::optional<Util::TString> ExportableIdOfName(const Util::TString& name);
// Empty unless the customer is known to the recurring-billing service.
Util::TString GetRebillCustomerId(const CName& customer);

EdListViewIter CustomerView(EdListViewIter::HideMode hide);
EdListViewIter ItemView(EdListViewIter::HideMode hide);

// The first customer, active or not, of that qualified name, whatever its case.
std::optional<CName> FindCustomer(const Util::TString& fullName);

// What a page asks for: a negative start is the first element, a count of -1 all of them.
struct PageRequest {
    static constexpr int32_t kNotGiven = -1;

    int32_t start = kNotGiven;
    int32_t count = kNotGiven;
};

struct PageSummary {
    int32_t totalCount = 0;
    int32_t batchCount = 0;
    int32_t nextStartingPos = 0;
};

// Hands each valid element of the page to `write`. The next page starts behind the invalid ones too, or it
// would repeat as many elements as were passed over.
template <class Element, class Write>
PageSummary ReadPage(EdListViewIter view, const PageRequest& request, Write write) {
    const int32_t total = view.GetTotal();
    const int32_t limit = request.count == PageRequest::kNotGiven ? total : request.count;
    int32_t position = std::clamp(request.start, 0, total);
    int32_t written = 0;
    Element element;
    for (bool more = view.Nth(position, element); more && written < limit; more = view.Next(element)) {
        ++position;
        if (!element.IsValid()) continue;
        write(element);
        ++written;
    }
    return {total, written, position};
}

// The fields of a customer's record, which are the same in both formats. `Writer` has Text and Number.
template <class Writer>
void WriteCustomerRecord(Writer& out, const CName& customer, bool withListId) {
    const auto recNum = static_cast<int32_t>(customer.GetRecNum());
    out.Text("Name", customer.GetName());
    out.Text("FullName", QualifiedName(customer).view());
    out.Text("FirstName", customer.GetFirst());
    out.Text("MiddleName", customer.GetMi());
    out.Text("LastName", customer.GetLast());
    out.Text("EmailId", customer.GetEmail());
    out.Number("RecNum", recNum);
    out.Number("ParentID", static_cast<int32_t>(customer.GetParentRecNum()));
    out.Number("SubLevel", customer.GetSubLevel());
    out.Text("PhoneNumber", customer.GetTel1());
    out.Text("IsActive", customer.GetIsHidden() ? "false" : "true");
    out.Number("SalesTaxCodeID", static_cast<int32_t>(customer.GetTaxItem().GetRecNum()));
    out.Text("SalesTaxFlagName", customer.GetSalesTaxCode().GetName());
    out.Text("AccountNumber", customer.GetNoteOrAccNum());
    out.Number("CustomerID", recNum);
    if (withListId) out.Text("ListID", ListId(customer));
    out.Text("CreatedTimeInMilliSec", CreationMilliseconds(customer));
    out.Text("RebillCustomerId", GetRebillCustomerId(customer));
}

template <class Writer>
void WritePageSummary(Writer& out, const PageSummary& summary) {
    out.Number("TotalCount", summary.totalCount);
    out.Number("BatchCount", summary.batchCount);
    out.Number("NextStartingPos", summary.nextStartingPos);
}
