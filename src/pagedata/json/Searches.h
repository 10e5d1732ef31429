// The type-ahead searches over the active customers and sale items.
//
// `query` is the page's UTF-8 text and is looked for anywhere in a name, whatever its case. A name that
// equals it comes first, also when it turns up after `limit` others, so a reply may hold a row more than
// the limit. A limit of 0 means none. Both give the empty text for an empty query and when nothing matches.
#pragma once

#include "platform/shared/TString.h"

Util::TString GetCustomerSearchResult(const Util::TString& query, int32_t limit, bool includeJobs);
Util::TString GetLineItemsSearchResult(const Util::TString& query, int32_t limit);

// What both of their callers log.
inline constexpr const char* kEmptyQueryNote = "search string is empty. send back empty response\n";
inline constexpr const char* kNoCustomerLimitNote =
    "numRecordToFetch is not passed. default is all customer conatins search string \n";
inline constexpr const char* kNoItemLimitNote =
    "numRecordToFetch is not passed. default is all lineitems conatins search string \n";

enum class NameMatch { kNone, kPartial, kExact };
NameMatch MatchName(const char* name, const Util::TString& query);
