#include "src/pagedata/json/Searches.h"

#include <vector>

#include "src/pagedata/Lists.h"
#include "src/pagedata/PageText.h"
#include "src/pagedata/json/JsonReply.h"

using Util::TString;

namespace {

struct CustomerSearch {
    using Element = CName;
    static constexpr const char* kRoot = "CustomerSearchResp";

    // A page may send a name back as it received it, so the escaped form matches too.
    NameMatch Match(const CName& customer, const TString& query) const {
        if (!includeJobs && customer.IsJob()) return NameMatch::kNone;
        const QualifiedName name(customer);
        const NameMatch raw = MatchName(name.c_str(), query);
        if (!NeedsJsonValueEscapes(name.view())) return raw;
        return std::max(raw, MatchName(EscapeJsonValue(name.view()).c_str(), query));
    }

    static TString Row(const CName& customer) {
        return JsonObject()
            .EscapedText("displayName", EscapeJsonValue(QualifiedName(customer).view()))
            .ToText();
    }

    bool includeJobs;
};

struct ItemSearch {
    using Element = CItem;
    static constexpr const char* kRoot = "ItemSearchResp";

    static bool IsSold(ItemType type) {
        return type == ItemType::kService || type == ItemType::kInventory || type == ItemType::kAssembly ||
               type == ItemType::kNonInventory || type == ItemType::kOtherCharge;
    }

    static NameMatch Match(const CItem& item, const TString& query) {
        return IsSold(item.GetType()) ? MatchName(item.GetName(), query) : NameMatch::kNone;
    }

    static TString Row(const CItem& item) {
        return JsonObject()
            .EscapedText("name", EscapeJsonValue(item.GetName()))
            .EscapedText("fullName", EscapeJsonValue(QualifiedName(item).view()))
            .EscapedText("description", EscapeJsonValue(item.GetLongDesc()))
            .Text("unitPrice", PriceText(item.GetSalesPrice()))
            .Text("isPercent", item.IsPricePercent() ? "true" : "false")
            .ToText();
    }
};

template <class Search>
TString Run(const Search& search, EdListViewIter view, const TString& pageQuery, int32_t limit) {
    if (pageQuery.IsEmpty()) return {};
    const TString query = FromPageText(pageQuery);
    if (limit == 0) limit = view.GetTotal();

    // Items under different parents may share a name; the last of them comes first.
    std::vector<typename Search::Element> exact;
    JsonRows rows;
    int32_t count = 0;
    typename Search::Element element;
    for (view.First(element); element.IsValid(); view.Next(element)) {
        const NameMatch match = search.Match(element, query);
        if (match == NameMatch::kExact) {
            exact.push_back(element);
            ++count;
        } else if (match == NameMatch::kPartial && count < limit) {
            rows.Append(search.Row(element));
            ++count;
        }
        if (!exact.empty() && count >= limit) break;
    }
    if (count == 0) return {};

    JsonRows first;
    for (auto match = exact.rbegin(); match != exact.rend(); ++match)
        first.Append(search.Row(*match));
    rows.Prepend(std::move(first));
    return JsonArrayReply(Search::kRoot, std::move(rows));
}

}  // namespace

NameMatch MatchName(const char* name, const TString& query) {
    const char* hit = Util::FindString(name, query.c_str(), 0, Util::kIgnoreCase);
    if (!hit) return NameMatch::kNone;
    return hit == name && query.Equals(name, Util::kIgnoreCase) ? NameMatch::kExact : NameMatch::kPartial;
}

TString GetCustomerSearchResult(const TString& query, int32_t limit, bool includeJobs) {
    return Run(CustomerSearch{includeJobs}, CustomerView(EdListViewIter::kActiveOnly), query, limit);
}

TString GetLineItemsSearchResult(const TString& query, int32_t limit) {
    return Run(ItemSearch(), ItemView(EdListViewIter::kActiveOnly), query, limit);
}
