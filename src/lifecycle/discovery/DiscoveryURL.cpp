/*
 * Builds the address behind a discovery message's link. GetDiscoveryURL takes the address the
 * message brings, or looks up its link number in kLinks and joins base and path; then it adds a
 * tracking tag and the fragment and cuts the result. The bases are functions, called when an
 * address is built, so that host settings can replace the built-in addresses.
 */
#include "src/lifecycle/discovery/DiscoveryURL.h"

#include <iterator>

#include "platform/host/Configuration.h"
#include "platform/host/TempFolder.h"
#include "src/payments/CreditCardPayment.h"
#include "src/support/Escaping.h"
#include "src/support/Format.h"

using Util::TString;

namespace {

constexpr size_t kMaxTagLength = 49;

// What a link's path is put behind.
using Base = TString (*)();

// The result of the lookup is not looked at: a value that stays empty means that the setting is
// absent, and the callers then use their default.
TString Setting(const char* key) {
    TString value;
    FileSystem::Quorl::GetValue2("PEX", key, value);
    return value;
}

TString Head() {
    const TString head = Setting("PEXDiscoveryURLHead");
    return head.IsEmpty() ? Ulmo::UlmoAccess::GetURLAddress("PEX.DiscoveryURLHead") : head;
}

// The setting replaces the host name alone; the scheme stays as given.
TString Site(const char* scheme, const char* hostSetting, const char* defaultHost) {
    const TString host = Setting(hostSetting);
    return Format("%s://%s", scheme, host.IsEmpty() ? defaultHost : host.c_str());
}

TString Portal() {
    return Site("https", "DiscoveryPortalHost", "merchant.pexward.invalid");
}
TString Redirect() {
    return Site("https", "DiscoveryRedirectHost", "redirect.corvex.invalid");
}
TString Support() {
    return Site("http", "DiscoverySupportHost", "support.corvex.invalid");
}
TString Marketing() {
    return Site("http", "DiscoveryMarketingHost", "www.corvex.invalid");
}
TString Service() {
    return Site("http", "DiscoveryServiceHost", "www.pexward.invalid");
}
// The paths put behind this one begin without a separator, so the folder has to end with one.
TString Installed() {
    return "file:///" + GetStartupDir();
}

// The fragment is kept apart from the path because the tag belongs to the query, which must come
// before it. An empty path suits a base that gives a whole address.
struct Link {
    Base base;
    const char* path = "";
    const char* fragment = "";
};

// From link 1 on.
constexpr Link kLinks[] = {
    {Head, "/tour/welcome.html"},
    {Head, "/calculator/"},
    {Portal, "/portal/portal/zanquillcontent"},
    {Installed, "Components\\Services\\zqob1.html"},
    {Head, "/tour/testimonials.html"},  // 5
    {Installed, "Components\\Services\\merchant1.html"},
    {Head, "/j/pex/signup"},
    {Head, "/faqZQ.htm"},
    {Support, "/services/merchant_service/support/faqs.php"},
    {Head, "/j/txn_error_messaging?page=details&errcode=13&tab=3"},  // 10
    {Head, "/faqZQ.htm", "#transproc3a"},
    {Head, "/faqZQ.htm", "#zqob"},
    {Support, "/services/merchant_service/support/guides_automatic_billing.php"},
    {Marketing, "/services/pex/welcome.html"},
    {Portal, "/"},  // 15
    {Support, "/services/merchant_service/index.php"},
    {Support, "/services/merchant_service/PEX_user_guide.php"},
    {Support, "/services/merchant_service/support/guides_online_billing.php"},
    {CreditCardPayment::GetLearnOptionsURL},
    {Support, "/services/merchant_service/support/card_reader.php"},  // 20
    {Support, "/services/merchant_service/support/guides_virtual_terminal.php"},
    {Redirect, "/merchant_service_redirect?"},
    {Service, "/ecomm"},
    {Service, "/mstressan"},
    {Service, "/signup/index.php"},  // 25
    {Support, "/services/merchant_service/index.php"},
    {Service, "/zqmsportal"},
};
// Ties the table to the numbers in the header: adding a link means raising kLast as well.
static_assert(std::size(kLinks) == DiscoveryLink::kLast);

// Numbers count from 1 and the table from 0, so link 22 is kLinks[21]. A number outside 1 to 27,
// such as 0 or 40, gives kLinks[0].
const Link& LinkOf(int32_t id) {
    const bool exists = id >= DiscoveryLink::kWelcome && id <= DiscoveryLink::kLast;
    return kLinks[(exists ? id : DiscoveryLink::kWelcome) - 1];
}

// Joins the message's id, kind and two groups: id 2 starts the tag with "tag=o2_k". The last
// letter is d for a message with an experimental group and s for one without.
std::string TrackingTag(const PEXDiscoveryMessage& message) {
    const bool delivered = message.experimentalGroup != PEXDiscoveryExperimentalGroup::kNone;
    const TString tag = Format("tag=o%d_k%d_g%d_s%d_%s", message.id, static_cast<int>(message.kind),
                               static_cast<int>(message.customerGroup),
                               static_cast<int>(message.experimentalGroup), delivered ? "d" : "s");
    return tag.str().substr(0, kMaxTagLength);
}

}  // namespace

std::string GetDiscoveryURL(const PEXDiscoveryMessage& message) {
    // All three conditions must hold. A message that asks for its own address without bringing one
    // falls back to the welcome page through LinkOf.
    const bool supplied =
        message.linkId == DiscoveryLink::kSupplied && message.dynamic && !message.suppliedURL.empty();
    const Link& link = LinkOf(message.linkId);

    std::string url = supplied ? message.suppliedURL : link.base().str() + link.path;
    url += QuerySeparator(url);
    if (message.linkId != DiscoveryLink::kPortalRoot) url += TrackingTag(message);
    // For link 11 the order is path, separator, tag, then #transproc3a. A supplied address gets
    // the welcome link's fragment, which is empty.
    url += link.fragment;
    // The cut comes last, so an overlong address loses its end first: the fragment, then the tag.
    return url.substr(0, kMaxDiscoveryURLLength);
}
