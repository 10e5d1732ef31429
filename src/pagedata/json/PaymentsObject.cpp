// The replies about customers and items.
#include "src/pagedata/json/PaymentsObject.h"

#include "src/pagedata/PageText.h"
#include "src/pagedata/json/JsonReply.h"
#include "src/pagedata/json/Searches.h"
#include "src/support/Format.h"
#include "src/support/Log.h"
#include "src/support/UsageTracking.h"

using Util::TString;

namespace {

JsonObject CustomerRecord(const CName& customer, bool withListId) {
    JsonObject record;
    WriteCustomerRecord(record, customer, withListId);
    return record;
}

// Empty for a page without customers.
TString CustomerPage(const PageRequest& page, JsonObject (*makeRow)(const CName&)) {
    JsonRows rows;
    const PageSummary summary =
        ReadPage<CName>(CustomerView(EdListViewIter::kAll), page,
                        [&](const CName& customer) { rows.Append(makeRow(customer)); });
    if (rows.IsEmpty()) return {};
    JsonObject counts;
    WritePageSummary(counts, summary);
    return JsonObject()
        .Array("CustomerQueryRs", std::move(rows))
        .Array("ResponseSummary", JsonRows(counts))
        .ToText();
}

// Logs what a search makes of its arguments; false when there is nothing to look for.
bool BeginSearch(const char* member, const TString& query, int32_t limit, const char* noLimitNote) {
    if (query.IsEmpty() || limit == 0)
        ZQ_LOG_INFO(ZQ_PAYMENTS_OBJECT "%s %s", member, query.IsEmpty() ? kEmptyQueryNote : noLimitNote);
    return !query.IsEmpty();
}

// Finding nothing is logged, but is no failure.
HRESULT LogIfEmpty(const TString& reply, const char* subject, const char* reason) {
    if (reply.IsEmpty()) ZQ_LOG_ERROR(ZQ_PAYMENTS_OBJECT "%s errorcode=%s", subject, reason);
    return S_OK;
}

}  // namespace

void PaymentsObject::SetTrackingLog(const char* exportName, const TString& browserInstanceId) {
    const TString usage = Format("Feature=PaymentsIE2CEF, Method=" ZQ_PAYMENTS_OBJECT
                                 "%s Message=Log ZQBrowserInstanceId for %s",
                                 exportName, browserInstanceId.c_str());
    TrackUsageEvent(UsageEvent::kPayments, usage.c_str());
    ZQ_LOG_INFO("Log ZQBrowserInstanceId for " ZQ_PAYMENTS_OBJECT "%s", exportName);
}

HRESULT PaymentsObject::GetAllZQCustomerNames(TString& reply, const PageRequest& page) {
    reply = CustomerPage(page, [](const CName& customer) {
        return JsonObject().EscapedText("FullName", EscapeJsonValue(QualifiedName(customer).view()));
    });
    return LogIfEmpty(reply, "GetAllZQCustomerNames all customers names",
                      "Requested All Customers names not found");
}

HRESULT PaymentsObject::GetAllZQCustomersData(TString& reply, const PageRequest& page) {
    reply = CustomerPage(
        page, [](const CName& customer) { return CustomerRecord(customer, /*withListId=*/false); });
    return LogIfEmpty(reply, "GetAllZQCustomersData all customers data",
                      "Requested All Customers Data not found");
}

HRESULT PaymentsObject::GetZQCustomersData(TString& reply, const TString& fullName) {
    if (const std::optional<CName> customer = FindCustomer(FromPageText(fullName)))
        reply = JsonArrayReply("CustomerData", JsonRows(CustomerRecord(*customer, /*withListId=*/true)));
    return LogIfEmpty(reply, "GetZQCustomersData customer data", "Requested Customer not found");
}

HRESULT PaymentsObject::SearchZQCustomersName(TString& reply, const TString& query, int32_t limit,
                                              bool includeJobs) {
    if (!BeginSearch("SearchZQCustomersName", query, limit, kNoCustomerLimitNote)) return S_OK;
    reply = GetCustomerSearchResult(query, limit, includeJobs);
    return LogIfEmpty(reply, "SearchZQCustomersName search all customers names", "Customers names not found");
}

HRESULT PaymentsObject::SearchZQLineItemName(TString& reply, const TString& query, int32_t limit) {
    if (!BeginSearch("SearchZQLineItemName", query, limit, kNoItemLimitNote)) return S_OK;
    reply = GetLineItemsSearchResult(query, limit);
    return LogIfEmpty(reply, "SearchZQLineItemName search Line item", "Requested LineItem not found");
}
