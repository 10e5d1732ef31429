/*
 * Turns a BrowserPage into arguments for the host's browser command, and builds addresses whose
 * query values are escaped. Clicks are counted in the host's value cache, one key for each access
 * point, by reading the old count and writing it back one higher. The dashboard switch is asked
 * for at each call.
 */
#include "src/commands/Pages.h"

#include <limits>

#include "platform/host/Configuration.h"
#include "platform/host/ValueStores.h"
#include "platform/windows/Com.h"
#include "src/support/Escaping.h"
#include "src/support/Format.h"

namespace {

const char* YesOrNo(bool yes) {
    return yes ? "yes" : "no";
}

// A count that is absent or is no number starts again.
int32_t ReadCount(const CPersistentAggregateValueManager& cache, const char* key) {
    _variant_t stored;
    cache.GetValue(key, &stored);
    try {
        return stored.ToLong();
    } catch (const _com_error&) {
        return 0;
    }
}

}  // namespace

CArguments BrowserArguments(const BrowserPage& page) {
    CArguments arguments;
    arguments.PutString("url", page.url);
    arguments.PutString("HideURL", "y");
    arguments.PutString("showToolbar", YesOrNo(page.showToolbar));
    arguments.PutString("modal", YesOrNo(page.modal));
    // The title, browserSize and type are left out altogether when unset, whereas showToolbar and
    // modal are sent as "yes" or "no" either way.
    if (page.title) arguments.PutString("title", LoadText(*page.title));
    arguments.PutString("unique", "y");
    if (page.fullClient) arguments.PutString("browserSize", "fullClient");
    if (page.chromium) arguments.PutString("type", "AppShellBrowser");
    return arguments;
}

HRESULT OpenPage(const BrowserPage& page) {
    return ExecuteCommand({"zqw:browser", BrowserArguments(page)});
}

void AppendUrlQueryParameter(const char* key, const Util::TString& value, Util::TString& url) {
    if (url.IsEmpty() || value.IsEmpty()) return;
    // Key "page" with value "2" adds "?page=2" to an address without a query and "&page=2" to one
    // that has a query. Only the value is escaped, so the key must already be fit for an address.
    url += Format("%c%s=%s", QuerySeparator(url), key, QueryValueEscaped(value).c_str());
}

Util::TString WithPriorityCode(const Util::TString& url, const CArguments& arguments) {
    Util::TString src;
    if (!arguments.GetString("src", src)) return url;
    // With "src" as "menu", an address ending in "/signup" then ends in
    // "/signup?p_prioritycode=menu".
    return url + "?p_prioritycode=" + QueryValueEscaped(src);
}

void CountAccessPointClick(const Util::TString& src) {
    CPersistentAggregateValueManager* cache = CGlobalValueCache::GetCache();
    if (!cache) return;
    const Util::TString key = Format("XSell.PEXAccessPointClicked.%s", src.c_str());
    const int32_t count = ReadCount(*cache, key.c_str());
    // At 2147483647 the count stays where it is, because adding one would overflow a signed
    // integer.
    if (count < std::numeric_limits<int32_t>::max())
        cache->SetValue(key.c_str(), _variant_t(count + 1, VT_INT));
}

bool IsFtuDashboardEnabled() {
    // The key switches the dashboard off, so a missing key leaves it on.
    return !KillSwitchHelper::getInstance().IsFeatureKeyExistAndEnabled("NudgeConfig",
                                                                        "isFtuDashboardDisabled");
}
