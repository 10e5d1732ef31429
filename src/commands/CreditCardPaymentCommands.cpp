/*
 * Carries out the card-processing commands, most of which choose an address and hand a BrowserPage
 * to OpenPage. Where a command has gates, they come before the page opens, and a refusal ends it
 * with S_OK. The two portal commands share their gates and their browser choice, and also need a
 * sign-in. The funding command opens no page but calls into the bridge library, and the
 * getting-started wizard gets a window of its own with a callback.
 */
#include "src/commands/CreditCardPaymentCommands.h"

#include "platform/host/Edition.h"
#include "platform/host/HostBridge.h"
#include "src/commands/Arguments.h"
#include "src/commands/Gates.h"
#include "src/commands/PageWindow.h"
#include "src/commands/Pages.h"
#include "src/lifecycle/reminders/XSellForeignPayments.h"
#include "src/module/Module.h"
#include "src/payments/CreditCardPayment.h"
#include "src/services/PageAccess.h"
#include "src/services/PaymentServicesCDS.h"
#include "src/support/Escaping.h"
#include "src/support/Format.h"
#include "src/support/LoadedLibrary.h"
#include "src/support/Log.h"
#include "src/support/PexUtils.h"
#include "src/support/UsageTracking.h"

namespace {

constexpr const char* kActivationPage =
    "https://merchant.pexward.invalid/activate/?p_prioritycode=zqdtacceptcc";
constexpr const char* kOptionsPriorityCode = "paafprccmencc";

bool ArgumentIs(const CArguments& arguments, const char* key, const char* value) {
    return TextArgument(arguments, key).Equals(value, Util::kIgnoreCase);
}

void CountClickFrom(const char* accessPoint, const CArguments& arguments) {
    // The count goes under the text as it came, not under accessPoint: "ZQ_Nav_Icon" passes the
    // test for "zq_nav_icon" and is counted in its own spelling.
    if (ArgumentIs(arguments, "src", accessPoint)) CountAccessPointClick(TextArgument(arguments, "src"));
}

bool ChooseChromiumForPortal() {
    // Both portal commands ask with this one key, so a change to the setting moves the two pages
    // together.
    return ChooseChromium("isRebillEnabledForCEF", "Rebill");
}

bool MayOpenPortal(const char* priorityCode) {
    // The order decides what the user sees. The first refusal ends the chain, so an account that
    // awaits activation gets the activation command and is not asked about approval or rights.
    return PassesActivation(priorityCode) && IsLaunchApproved(ProgramFeature::kCardProcessing) &&
           MayManagePayments();
}

bool HasAnyService() {
    return CreditCardPayment::UserHasPEX() || CreditCardPayment::UserHasKeyEnterCheckService() ||
           CreditCardPayment::UserHasCheckScanService();
}

BrowserPage OptionsPage(const CArguments& arguments) {
    BrowserPage page{.url = CreditCardPayment::GetLearnOptionsURL(),
                     .title = Text::kPaymentsPageTitle,
                     .fullClient = true};
    // In an edition with this flag, the address goes out without the caller's priority code.
    if (!CActiveSKU::GetDetails().HasFlag("NUN_IntegrateWithSpecialPEXFlow"))
        page.url = WithPriorityCode(page.url, arguments);
    page.chromium = ChooseChromium("isReconEnabledForCEF", "LearnCC");
    ZQ_LOG_INFO("Checking if LearnProcessingOptions can launch in CEF");
    return page;
}

int64_t GettingStartedWizardBrowserCallback(uint32_t event, const char* text, ZQWebBrowser* browser) {
    // The text serves only as a test here; an event that brings none leaves the title alone.
    if (event == BrowserEvent::kPageChanged && text)
        browser->SetTitle(LoadText(Text::kGettingStartedTitle).c_str());
    return event == BrowserEvent::kNewWindow ? BrowserAnswer::kRefuse : BrowserAnswer::kProceed;
}

HRESULT FundingFailure(const char* reason) {
    // Every failure gives the caller the same E_FAIL, so the reason in the log is what tells them
    // apart.
    ZQ_LOG_ERROR("CCreditCardPaymentCommands::ZanquillCapital %s", reason);
    return E_FAIL;
}

}  // namespace

HRESULT OnAcceptCreditCards(const CArguments& arguments, const ZQCommandMap*) {
    Util::TString url = kActivationPage;
    // The "&" is right only because kActivationPage already has a query. With "src" as "menu", the
    // address ends in "p_prioritycode=zqdtacceptcc&src=menu".
    if (Util::TString src; arguments.GetString("src", src)) url += "&src=" + QueryValueEscaped(src);
    return OpenPage({.url = url, .title = Text::kWelcomeTitle});
}

HRESULT OnLearnAboutProcessingCreditCards(const CArguments& arguments, const ZQCommandMap*) {
    const Util::TString url = WithPriorityCode(CreditCardPayment::GetSignupURL(), arguments);
    const HRESULT result = OpenPage({.url = url, .title = Text::kWelcomeTitle, .fullClient = true});
    // Counted whatever the result, so a page that the host failed to open still counts as a click.
    CountClickFrom("zq_nav_icon", arguments);
    return result;
}

HRESULT OnLearnAboutProcessingWithinZq(const CArguments&, const ZQCommandMap*) {
    return OpenPage(
        {.url = CreditCardPayment::GetLearnZQURL(), .title = Text::kPaymentsPageTitle, .fullClient = true});
}

HRESULT OnMakeForeignPayments(const CArguments& arguments, const ZQCommandMap*) {
    Util::TString src;
    const bool hasSrc = arguments.GetString("src", src);
    // The escaped text is a temporary that lives until this whole expression ends, so GetURL may
    // read the pointer but must not keep it. Null stands for an absent "src".
    return OpenPage({.url = XSellForeignPayments::GetURL(hasSrc ? QueryValueEscaped(src).c_str() : nullptr)});
}

HRESULT CCreditCardPaymentCommands::LearnAboutProcessingOptions(const CArguments& arguments,
                                                                const ZQCommandMap*) {
    if (!IsLaunchApproved(ProgramFeature::kProcessingOptions)) return S_OK;
    // Starting at 0 means that a query which leaves the value unwritten counts as "not 1" in the
    // test below.
    int16_t hasPaaf = 0;
    int16_t paafStatus = 0;
    PaymentServicesCDS::QueryPaafStatus(hasPaaf, paafStatus);
    if (!PassesActivation(kOptionsPriorityCode)) return S_OK;

    // Having one service, or a hasPaaf of 1, is enough to reach the options page. Anyone else gets
    // the launch window, and on that path neither the browser choice nor the click is recorded.
    if (!HasAnyService() && hasPaaf != 1) {
        ExecuteCommand(
            CCommandAndArgs(Format("zqw:Launch_SPAWindow?ipdprioritycode=%s", kOptionsPriorityCode)));
        return S_OK;
    }

    // The choice of browser is tracked even when the dashboard opens.
    const BrowserPage page = OptionsPage(arguments);
    const HRESULT result = IsFtuDashboardEnabled() ? LaunchFTUDashboard("ccMenu") : OpenPage(page);
    // The click counts alike for the dashboard and the options page.
    CountClickFrom("zq_learn_mu", arguments);
    return result;
}

HRESULT CCreditCardPaymentCommands::ManageVrendle(const CArguments& arguments, const ZQCommandMap*) {
    if (!MayOpenPortal("paafrecpmtmen")) return S_OK;
    Util::TString url = ArgumentIs(arguments, "createrebill", "True")
                            ? CreditCardPayment::GetRebillCreateURL()
                            : CreditCardPayment::GetRebillURL();
    // An empty code adds nothing. The separator is worked out from the address, so either of the
    // two addresses above may already hold a query.
    AppendUrlQueryParameter("rebillaccesscode", TextArgument(arguments, "rebillaccesscode"), url);
    // Sign-in comes after the gates, so a user whom they refuse is not asked to sign in. Without a
    // sign-in the command ends quietly, before a browser is chosen.
    if (!SignInForPage(" in Vrendle flow")) return S_OK;
    return OpenPage({.url = url, .title = Text::kPaymentsPageTitle, .chromium = ChooseChromiumForPortal()});
}

HRESULT CCreditCardPaymentCommands::ManageMerchantAccount(const CArguments& arguments, const ZQCommandMap*) {
    if (!MayOpenPortal("paafmscmenchk")) return S_OK;
    const Util::TString url = ArgumentIs(arguments, "accntMgmt", "y")
                                  ? CreditCardPayment::GetAccntManagerURL()
                                  : CreditCardPayment::GetManagerURL();
    if (!SignInForPage()) return S_OK;

    // Asked once and kept, because asking also tracks the choice; the log, the usage event and the
    // page then share one answer.
    const bool chromium = ChooseChromiumForPortal();
    if (chromium) {
        ZQ_LOG_INFO("PaymentsIE2CEF Launching Rebill in CEF Browser");
        ZQ_LOG_INFO("PaymentsIE2CEF Launched Rebill in CEF Browser");
        TrackUsageEvent(UsageEvent::kPayments, "Feature=PaymentsIE2CEF, Message=Launched Rebill in CEF");
    }
    return OpenPage({.url = url, .title = Text::kAccountManagerTitle, .chromium = chromium});
}

HRESULT CCreditCardPaymentCommands::ZanquillCapital(const CArguments& arguments, const ZQCommandMap*) {
    const auto argument = [&](const char* key) { return TextArgument(arguments, key, "Unknown"); };

    const LoadedLibrary bridge(HostBridge::kLibrary);
    if (!bridge) return FundingFailure("Failed to load HostBridge");
    // The pointer leads into the library's code, so it must not be used after the library is
    // unloaded.
    auto* launch = bridge.Find<HostBridge::launchFundingSupport>("launchFundingSupport");
    if (!launch) return FundingFailure("Failed to load function launchFundingSupport from HostBridge");
    try {
        // The three texts are temporaries that last only until the call returns, so the library
        // must copy whatever it keeps.
        return launch(argument("src").c_str(), argument("track").c_str(), argument("loantype").c_str());
    } catch (...) {
        return FundingFailure("Encountered Exception");
    }
}

StartZQMSFlashTutorial::StartZQMSFlashTutorial()
    : ZQCommand(GetPEXInstance(), "watch_zqms_flash_tutorials") {}

HRESULT StartZQMSFlashTutorial::Execute(const CArguments& arguments, const ZQCommandMap*) const {
    Util::TString url = CreditCardPayment::GetOnboardingGettingStartedTutorialURL();
    // With "file" as "a.htm", the address gains "/a.htm"; without the argument, the tutorial's
    // base address opens.
    if (Util::TString file; arguments.GetString("file", file)) url = url + "/" + file;
    // The page is modal, yet the command itself may also be run from a modal state.
    return OpenPage({.url = url, .modal = true});
}

StartZQMSGettingStartedWizard::StartZQMSGettingStartedWizard()
    : ZQCommand(GetPEXInstance(), "open_zqms_gettingstarted_wizard") {}

HRESULT StartZQMSGettingStartedWizard::Execute(const CArguments&, const ZQCommandMap*) const {
    // The callback keeps no state of its own, so several of these windows can share it.
    return OpenPageWindow(PageWindowId::kGettingStarted, GettingStartedWizardBrowserCallback,
                          CreditCardPayment::GetGettingStartedURL());
}

Util::TString CCreditCardPaymentCommands::GetCompanyFileAuthId() {
    return PexUtils::GetCompanyFileAuthId("CCreditCardPaymentCommands");
}
