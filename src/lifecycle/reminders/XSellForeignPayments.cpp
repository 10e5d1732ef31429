/*
 * Decides whether the offer applies and, if so, turns a link into one that opens the page through
 * the host's browser command; the address is asked from the configuration on each call.
 */
#include "src/lifecycle/reminders/XSellForeignPayments.h"

#include <utility>

#include "platform/host/Configuration.h"
#include "platform/host/Links.h"
#include "platform/host/Preferences.h"
#include "src/support/Escaping.h"
#include "src/support/Format.h"

bool XSellForeignPayments::CanXSellForeignPayments() {
    const PrefsTag* preferences = PrefGetPrefHandle();
    // A null handle means no offer; otherwise both the multi-currency preference and the feature
    // parameter must be on.
    return preferences && preferences->GetUseMultiCurrency() &&
           Ulmo::UlmoAccess::GetFeatureParamAsBool("QuorrelSettings", "Quorrel.AllowForeignPayments");
}

Util::TString XSellForeignPayments::GetURL(const char* src) {
    const Util::TString url = Ulmo::UlmoAccess::GetURLAddress("Quorrel.ForeignPaymentsURL");
    return src ? url + Format("%csrc=%s", QuerySeparator(url), src) : url;
}

bool XSellForeignPayments::UpdateLinkInfo(LinkMsgTag* link, Util::TString text, const char* src) {
    if (!link || !CanXSellForeignPayments()) return false;
    link->text = std::move(text);
    link->command = Util::TString("zqw:browser?hideurl=y&url=") + GetURL(src);
    return true;
}
