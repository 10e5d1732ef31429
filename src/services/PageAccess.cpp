/*
 * Wraps two CreditCardPayment checks so that a failed sign-in leaves a log line and each browser
 * choice leaves a usage event. The answer of the check goes back to the caller unchanged.
 */
#include "src/services/PageAccess.h"

#include "src/payments/CreditCardPayment.h"
#include "src/support/Format.h"
#include "src/support/Log.h"
#include "src/support/UsageTracking.h"

bool SignInForPage(const char* flow) {
    if (CreditCardPayment::AuthenticateUsingPaymentsOAuth()) return true;
    // No space is put before `flow`, so a caller has to begin it with one.
    ZQ_LOG_INFO("AuthenticateUsingPaymentsOAuth failed to authenticate%s", flow);
    return false;
}

bool ChooseChromium(const char* killSwitch, const char* pageName) {
    const bool chromium = CreditCardPayment::CanLaunchCEF(killSwitch);
    const Util::TString event =
        Format("Feature=PaymentsIE2CEF, Message=%s CanLaunchCEF=%s", pageName, chromium ? "true" : "false");
    TrackUsageEvent(UsageEvent::kPayments, event.c_str());
    return chromium;
}
