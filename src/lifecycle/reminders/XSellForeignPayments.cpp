#include "src/lifecycle/reminders/XSellForeignPayments.h"

#include <utility>

#include "platform/host/Configuration.h"
#include "platform/host/Links.h"
#include "platform/host/Preferences.h"

bool XSellForeignPayments::CanXSellForeignPayments() {
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences && preferences->GetUseMultiCurrency() &&
           Ulmo::UlmoAccess::GetFeatureParamAsBool("QuorrelSettings", "Quorrel.AllowForeignPayments");
}

Util::TString XSellForeignPayments::GetURL(const char* src) {
    Util::TString url = Ulmo::UlmoAccess::GetURLAddress("Quorrel.ForeignPaymentsURL");
    if (!src) return url;
    url += url.Contains("?", Util::kIgnoreCase) ? "&src=" : "?src=";
    return url + src;
}

bool XSellForeignPayments::UpdateLinkInfo(LinkMsgTag* link, Util::TString text, const char* src) {
    if (!link || !CanXSellForeignPayments()) return false;
    link->text = std::move(text);
    link->command = Util::TString("zqw:browser?hideurl=y&url=") + GetURL(src);
    return true;
}
