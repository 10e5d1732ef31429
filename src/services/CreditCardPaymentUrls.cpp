// The addresses of the service's pages. Each is asked for anew at the moment of use.
#include "platform/host/Commands.h"
#include "platform/host/Configuration.h"
#include "platform/host/Edition.h"
#include "platform/host/HostBridge.h"
#include "platform/windows/LocalMemory.h"
#include "src/payments/CreditCardPayment.h"
#include "src/services/PageAccess.h"
#include "src/support/LoadedLibrary.h"
#include "src/support/Log.h"
#include "src/support/PexUtils.h"
#include "src/support/ScopeExit.h"

using Util::TString;

namespace {

// An address in the bridge's configuration, with the one to use when the bridge has none.
struct BridgeAddress {
    // Configured passes the first three to the bridge in this order. All four members have the
    // same type, so swapped initializers would still compile.
    const char* name;
    const char* group;
    const char* key;
    const char* fallback;
};

constexpr BridgeAddress kTransactions = {"PEX_TXN_URL", "PEX", "PEXTXNURL",
                                         "https://payments.pexward.invalid/j/pextxn"};
// Ends before any query, because LaunchTaldor appends "?" and the page. kPortalHome already
// carries its query.
constexpr BridgeAddress kPortalEntry = {"TALDOR_BASE_URL", "TALDOR", "TALDOR_BASE_URL",
                                        "https://merchant.pexward.invalid/portal/portal/zqms/Init/"};
constexpr BridgeAddress kPortalHome = {
    "TALDOR_HOME_URL", "TALDOR", "TALDOR_HOME_URL",
    "https://merchant.pexward.invalid/portal/portal/zqms/Init/?targetPage=/Home"};
constexpr BridgeAddress kRebill = {
    "TALDOR_REBILL_URL", "TALDOR", "TALDOR_REBILL_URL",
    "https://merchant.pexward.invalid/taldor/portal/rebill?callSource=taldorremote"};
constexpr BridgeAddress kRebillCreate = {
    "TALDOR_REBILL_CREATE_URL", "TALDOR", "TALDOR_REBILL_CREATE_URL",
    "https://merchant.pexward.invalid/taldor/portal/rebill/recurringPayments/create?callSource=taldorremote"};
constexpr BridgeAddress kDeposits = {"DRAVIK_HOME_URL", "DRAVIK", "DRAVIK_HOME_URL",
                                     "https://deposits.pexward.invalid/recon-ui"};

constexpr const char* kSpecialFlowPricing = "Quorrel.CCPKPEX_PRICING";
constexpr const char* kLearnOptions = "Quorrel.LearnOptionsURL";
constexpr const char* kEntryLevelPortalSuffix = "/starter";

TString Configured(const BridgeAddress& address) {
    return CreditCardPayment::GetURLFromConfig(address.name, address.group, address.key, address.fallback);
}

TString Remote(const char* key) {
    return Ulmo::UlmoAccess::GetURLAddress(key);
}

bool UsesSpecialFlow() {
    return CActiveSKU::GetDetails().HasFlag("NUN_IntegrateWithSpecialPEXFlow");
}

}  // namespace

// The fallback covers a bridge without this function as well as a null or empty answer. An
// exception is logged and skips the fallback, so the result is then whatever `address` held, which
// is empty if nothing had been read.
TString CreditCardPayment::GetURLFromConfig(const char* name, const char* group, const char* key,
                                            const char* fallback) {
    TString address;
    try {
        const LoadedLibrary bridge(HostBridge::kLibrary);
        if (const auto read = bridge.Find<HostBridge::GetURLFromConfig>("GetURLFromConfig")) {
            char* const text = read(name, group, key);
            // The bridge's text is released with LocalFree, which accepts null. Setting the guard
            // before the assignment frees the text even if the assignment throws, and `bridge`,
            // declared earlier, outlives the guard.
            const ScopeExit freeText([text] { LocalFree(text); });
            if (text) address = text;
        }
        if (address.IsEmpty()) address = fallback;
    } catch (...) {
        ZQ_LOG_INFO("Exception in GetURLFromConfig");
    }
    return address;
}

TString CreditCardPayment::GetPexTxnURL() {
    return Configured(kTransactions);
}

// The suffix extends the page named at the end of the address: the fallback's "?targetPage=/Home"
// becomes "?targetPage=/Home/starter". A configured address must therefore also end in something
// that can take a further path segment.
TString CreditCardPayment::GetManagerURL() {
    TString address = Configured(kPortalHome);
    if (IsEntryLevelFlavor()) address += kEntryLevelPortalSuffix;
    return address;
}

TString CreditCardPayment::GetRebillURL() {
    return Configured(kRebill);
}

TString CreditCardPayment::GetRebillCreateURL() {
    return Configured(kRebillCreate);
}

// Comes from the bridge's configuration with a fallback, while GetRecordDepositsAndFeesURL asks
// for a remote key and has no fallback here.
TString CreditCardPayment::GetRecordDepositsAndFeesURL2() {
    return Configured(kDeposits);
}

TString CreditCardPayment::GetRecordDepositsAndFeesURL() {
    return Remote("PEX.RecordDepositsAndFeesURL");
}

TString CreditCardPayment::GetAccntManagerURL() {
    return Remote("PEX.AccntMgmtURL");
}

TString CreditCardPayment::GetAddCheckByPhoneUrl() {
    return Remote("PEX.ZQIntegratedPayments.Ipd.ChecksByPhonePage");
}

// Signup shares the page for adding checks by phone, so a new key there moves both.
TString CreditCardPayment::GetKeyEnteredChecksSignupURL() {
    return GetAddCheckByPhoneUrl();
}

TString CreditCardPayment::GetAddCheckProcessingUrl() {
    return Remote("PEX.ZQIntegratedPayments.Ipd.ChecksGenericPage");
}

TString CreditCardPayment::GetAddCheckScanningUrl() {
    return Remote("PEX.ZQIntegratedPayments.Ipd.ScanChecksPage");
}

TString CreditCardPayment::GetZQIntegratedPaymentsURL() {
    return Remote("PEX.ZQIntegratedPaymentsURL");
}

TString CreditCardPayment::GetStartPaymentsMethodInterviewURL() {
    return Remote("PEX.PaymentMethodsInterview.InitialPage");
}

TString CreditCardPayment::GetRejoinPaymentsMethodInterviewURL() {
    return Remote("PEX.PaymentMethodsInterview.InterimPage");
}

TString CreditCardPayment::GetServerBaseURL() {
    return Remote("PEX.SignupURL");
}

TString CreditCardPayment::GetServerBasePLURL() {
    return Remote("PL.SignupURL");
}

// The same key that GetLearnOptionsURL uses for a card subscriber outside the special flow.
// GetHowToProcessChecksUrl leads here too.
TString CreditCardPayment::GetGettingStartedURL() {
    return Remote(kLearnOptions);
}

TString CreditCardPayment::GetHowToProcessChecksUrl() {
    return GetGettingStartedURL();
}

TString CreditCardPayment::GetOnboardingGettingStartedTutorialURL() {
    return Remote("ZQMS.Onboarding.FlashTutorialsURL");
}

TString CreditCardPayment::GetVrendleDownloadURL() {
    return Remote("PEX.VrendleDownloadURL");
}

TString CreditCardPayment::GetBSDownloadURL() {
    return Remote("PEX.BSDownloadURL");
}

TString CreditCardPayment::GetVTDownloadURL() {
    return Remote("PEX.VTDownloadURL");
}

TString CreditCardPayment::GetSignupURL() {
    return Remote(UsesSpecialFlow() ? kSpecialFlowPricing : "PEX.OnlineCachedPageURL");
}

// The order of the tests decides. The special flow wins over any subscription, then cards win over
// terminal download: a user with both services gets the general options, one with only the
// terminal download gets the TDOnly page, and one with neither gets the NoSvcs page.
TString CreditCardPayment::GetLearnOptionsURL() {
    if (UsesSpecialFlow()) return Remote(kSpecialFlowPricing);
    if (UserHasPEX()) return Remote(kLearnOptions);
    return Remote(UserHasTerminalDownload() ? "Quorrel.LearnOptionsTDOnlyURL"
                                            : "Quorrel.LearnOptionsNoSvcsURL");
}

// Empty without the terminal download, so a caller has to test the result before opening it. The
// card service only selects between the two pages.
TString CreditCardPayment::GetLearnZQURL() {
    if (!UserHasTerminalDownload()) return {};
    return Remote(UserHasPEX() ? "Quorrel.LearnZQURL" : "Quorrel.LearnZQTervoURL");
}

// A locally stored address overrides the remote one. The result of GetValue2 is not examined; an
// address that is still empty stands for "not set".
TString CreditCardPayment::GetTerminalDownloadURL() {
    TString address;
    FileSystem::Quorl::GetValue2("PEX", "TervoTerminalDownloadURL", address);
    return address.IsEmpty() ? Remote("Tervo.TerminalDownloadURL") : address;
}

// Each argument serves one branch. Without the card service the signup window opens with
// `priorityCode` and `page` is dropped; with it, `page` is opened and `priorityCode` is dropped.
void CreditCardPayment::LaunchTaldor(TString page, TString priorityCode) {
    if (!UserHasPEX()) {
        ExecuteCommandInCurrentContext(
            CCommandAndArgs("zqw:Launch_SPAWindow?ipdprioritycode=" + priorityCode));
        return;
    }
    // Signing in comes before the browser command. After a failure no page opens, and
    // SignInForPage has already logged it.
    if (!SignInForPage()) return;
    // `page` is query text without its question mark: "targetPage=/Home" turns the fallback entry
    // into ".../Init/?targetPage=/Home".
    ExecuteCommandInCurrentContext(
        CCommandAndArgs("zqw:zqbrowser?HideURL=yes&url=" + Configured(kPortalEntry) + "?" + page));
}
