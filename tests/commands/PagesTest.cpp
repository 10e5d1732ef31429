/*
 * Tests which page or window each payment command opens, with which address and browser arguments,
 * and what the commands record on the way. Most tests run a command and look at the newest browser
 * window; others look at the commands run, the cached values or the requests handed to the bridge.
 * Kill switches, subscriptions and the account's status decide between a page, the dashboard and
 * the sign-up window, so a test sets them before it runs its command. The last tests follow the
 * interview's events and a funding request whose host library fails in several ways.
 */
#include "src/commands/Pages.h"

#include "src/payments/CreditCardPayment.h"
#include "standin/host/Bridge.h"
#include "standin/host/Edition.h"
#include "standin/host/ValueStores.h"
#include "tests/fixtures/CommandTest.h"

namespace {

using standin::BrowserWindow;
using standin::Journal;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class PagesTest : public CommandTest {
protected:
    std::string AddressOpenedBy(const std::string& command) {
        const size_t before = browsers.Windows().size();
        EXPECT_EQ(Run(command), S_OK);
        // Gives the address only if exactly one window was added. Otherwise the address of an
        // older window could pass for the result.
        return browsers.Windows().size() == before + 1 ? browsers.Last().address : "no window";
    }
    // Needed by tests that expect a page from a command which would otherwise go to the dashboard,
    // such as how_to_process_checks.
    void DisableDashboard() { settings.killSwitches["NudgeConfig/isFtuDashboardDisabled"] = true; }
    void AllowChromium(const std::string& key, bool allow) {
        settings.killSwitches["PaymentsCEFConfig/" + key] = allow;
    }

    standin::Bridge& bridge = world.Get<standin::Bridge>();
    // Refers to the company's stored values themselves, so a test can both prepare them and read
    // what a command wrote.
    standin::ValueStore::Values& cache = world.Get<standin::ValueStores>().company.values;
};

TEST_F(PagesTest, AppendsAQueryParameter) {
    // An empty value or an empty address leaves the address as it was. In the value, the comma and
    // equals sign stay, while the ampersand, space, hash and line break are escaped, so they
    // cannot end the parameter.
    const struct {
        const char* url;
        const char* value;
        const char* expected;
    } cases[] = {
        {"http://a/", "v", "http://a/?k=v"},
        {"http://a/#x?y", "v", "http://a/#x?y&k=v"},
        {"http://a/", "", "http://a/"},
        {"", "v", ""},
        {"http://a/", "a,b&c=d #\n", "http://a/?k=a,b%26c=d%20%23%0A"},
    };
    for (const auto& [url, value, expected] : cases) {
        Util::TString address = url;
        AppendUrlQueryParameter("k", value, address);
        EXPECT_EQ(address, expected);
    }
}

TEST_F(PagesTest, EachCommandOpensItsAddress) {
    DisableDashboard();
    profile.Subscribe("TERM_DOWNLOAD");
    settings.remoteUrls["PEX.ZQIntegratedPayments.Ipd.ChecksGenericPage"] = "https://checks.invalid/?a=1";
    const std::string scanning = Remote("PEX.ZQIntegratedPayments.Ipd.ScanChecksPage");
    // A src that is present but empty still yields an empty p_prioritycode, while a missing src
    // yields no parameter. Escaped characters such as %26 and %23 must stay escaped in the
    // address. The login page is listed twice because a second run has to open a new window, which
    // AddressOpenedBy counts.
    const std::pair<std::string, std::string> cases[] = {
        {"add_check_scanning", scanning},
        {"add_check_scanning?src=menu", scanning + "?p_prioritycode=menu"},
        {"add_check_scanning?src=", scanning + "?p_prioritycode="},
        {"add_check_scanning?src=a%26admin=1%23", scanning + "?p_prioritycode=a%26admin=1%23"},
        {"add_check_processing?src=m", "https://checks.invalid/?a=1?p_prioritycode=m"},
        {"add_check_by_phone", Remote("PEX.ZQIntegratedPayments.Ipd.ChecksByPhonePage")},
        {"how_to_process_checks?src=m", Remote("Quorrel.LearnOptionsURL") + "?p_prioritycode=m"},
        {"checks_login_only", Remote("PEX.ZQIntegratedPaymentsURL") + "/loginOnly"},
        {"checks_login_only", Remote("PEX.ZQIntegratedPaymentsURL") + "/loginOnly"},
        {"learn_about_processing_credit_cards?src=m",
         Remote("PEX.OnlineCachedPageURL") + "?p_prioritycode=m"},
        {"learn_about_processing_within_zq?src=m", Remote("Quorrel.LearnZQTervoURL")},
        {"manage_merchant_account?accntMgmt=Y", Remote("PEX.AccntMgmtURL")},
        {"make_foreign_payments", Remote("Quorrel.ForeignPaymentsURL")},
        {"make_foreign_payments?src=m%26x", Remote("Quorrel.ForeignPaymentsURL") + "?src=m%26x"},
        {"watch_zqms_flash_tutorials?file=a/b.swf", Remote("ZQMS.Onboarding.FlashTutorialsURL") + "/a/b.swf"},
        {"open_zqms_gettingstarted_wizard", Remote("Quorrel.LearnOptionsURL")},
    };
    for (const auto& [command, address] : cases)
        EXPECT_EQ(AddressOpenedBy("zqw:" + command), address) << command;

    // This address already has a query, so src is joined to it with an ampersand and a space in it
    // stays escaped.
    const std::string activation = AddressOpenedBy("zqw:accept_credit_cards");
    EXPECT_THAT(activation, testing::HasSubstr("/activate/?p_prioritycode="));
    EXPECT_EQ(AddressOpenedBy("zqw:accept_credit_cards?src=a%20b"), activation + "&src=a%20b");
}

TEST_F(PagesTest, ThePortalPagesDependOnTheArguments) {
    const std::string rebill = CreditCardPayment::GetRebillURL().str();
    const std::string create = CreditCardPayment::GetRebillCreateURL().str();
    // If the two addresses were equal, the checks below could not tell which page was chosen.
    ASSERT_NE(rebill, create);
    // Only TRUE asks for the page that creates a rebill. "yes" does not, and an empty access code
    // adds nothing to the address.
    EXPECT_EQ(AddressOpenedBy("zqw:manage_vrendle?createrebill=TRUE"), create);
    EXPECT_EQ(AddressOpenedBy("zqw:manage_vrendle?createrebill=yes&rebillaccesscode="), rebill);
    EXPECT_THAT(AddressOpenedBy("zqw:manage_vrendle?rebillaccesscode=a%26b"),
                EndsWith("rebillaccesscode=a%26b"));
    EXPECT_EQ(AddressOpenedBy("zqw:manage_merchant_account"), CreditCardPayment::GetManagerURL().str());
}

TEST_F(PagesTest, PassesTheBrowserItsArgumentsInOrder) {
    // Only the presence and place of the address matter here. ElementsAre also fixes the order of
    // the other arguments.
    const auto url = Pair("url", testing::_);
    Run("zqw:watch_zqms_flash_tutorials");
    EXPECT_THAT(browsers.Last().arguments, ElementsAre(url, Pair("HideURL", "y"), Pair("showToolbar", "no"),
                                                       Pair("modal", "yes"), Pair("unique", "y")));

    DisableDashboard();
    // With Chromium allowed, the arguments end in the type AppShellBrowser, which the first window
    // above does not have.
    AllowChromium("isReconEnabledForCEF", true);
    profile.Subscribe("MRCHCARD");
    Run("zqw:learn_about_processing_options");
    EXPECT_THAT(browsers.Last().arguments,
                ElementsAre(url, Pair("HideURL", "y"), Pair("showToolbar", "no"), Pair("modal", "no"),
                            Pair("title", "Zanquill Payments"), Pair("unique", "y"),
                            Pair("browserSize", "fullClient"), Pair("type", "AppShellBrowser")));
}

TEST_F(PagesTest, FailuresToOpenAreTheResult) {
    // These two commands open their page by running zqw:browser, so that command's own result must
    // come back unchanged.
    commands.Replace("zqw:browser", [](const CArguments&) { return E_NOTIMPL; });
    EXPECT_EQ(Run("zqw:add_check_by_phone"), E_NOTIMPL);
    EXPECT_EQ(Run("zqw:manage_merchant_account"), E_NOTIMPL);

    // These three start a browser window directly, so replacing the command would not touch them;
    // the start itself has to fail.
    faults.Fail("ZQWebBrowser::StartBrowsing");
    for (const char* uri : {"zqw:checks_login_only", "zqw:open_zqms_gettingstarted_wizard",
                            "zqw:start_payment_methods_interview"})
        EXPECT_EQ(Run(uri), E_FAIL) << uri;
}

TEST_F(PagesTest, ThePortalStaysShutWithoutASignIn) {
    bridge.acceptsSignIn = false;
    // A refused sign-in is not an error to the caller: the result is S_OK, and only the log and
    // the missing window show it.
    EXPECT_EQ(Run("zqw:manage_vrendle"), S_OK);
    EXPECT_EQ(Run("zqw:manage_merchant_account"), S_OK);
    EXPECT_THAT(browsers.Windows(), IsEmpty());
    EXPECT_THAT(
        journal.Logs(Util::LogLevel::kInfo),
        testing::IsSupersetOf({"AuthenticateUsingPaymentsOAuth failed to authenticate in Vrendle flow",
                               "AuthenticateUsingPaymentsOAuth failed to authenticate"}));
}

TEST_F(PagesTest, TheKillSwitchChoosesThePortalsBrowser) {
    AllowChromium("isRebillEnabledForCEF", false);
    Run("zqw:manage_vrendle");
    EXPECT_EQ(browsers.Last().kind, BrowserWindow::kCommand);
    EXPECT_TRUE(journal.Has(Journal::kUsage, "Feature=PaymentsIE2CEF, Message=Rebill CanLaunchCEF=false"));

    AllowChromium("isRebillEnabledForCEF", true);
    // The merchant account command obeys the same rebill switch as manage_vrendle and logs under
    // the same name.
    Run("zqw:manage_merchant_account");
    EXPECT_EQ(browsers.Last().kind, BrowserWindow::kChromium);
    EXPECT_TRUE(journal.Has(Journal::kUsage, "Feature=PaymentsIE2CEF, Message=Launched Rebill in CEF"));
}

TEST_F(PagesTest, ProcessingOptionsLeadToSignUpDashboardOrPage) {
    // Leads to the sign-up window, as the account status has not been set yet. The click is not
    // counted on this path.
    Run("zqw:learn_about_processing_options?src=zq_learn_mu");
    EXPECT_EQ(commands.RunTexts().back(), "zqw:Launch_SPAWindow?ipdprioritycode=paafprccmencc");
    EXPECT_THAT(cache, IsEmpty());

    // With this status the same command goes to the dashboard instead, opens no browser window and
    // counts the click under its src.
    preferences.paafStatus = 2;
    Run("zqw:learn_about_processing_options?src=zq_learn_mu");
    EXPECT_EQ(commands.Runs("zqw:ftudashboard").at(0)["accessPoint"], "ccMenu");
    EXPECT_TRUE(journal.Has(Journal::kUsage, "Message=LearnCC CanLaunchCEF="));
    EXPECT_EQ(cache["XSell.PEXAccessPointClicked.zq_learn_mu"], _variant_t(1, VT_INT));
    EXPECT_THAT(browsers.Windows(), IsEmpty());

    DisableDashboard();
    EXPECT_THAT(AddressOpenedBy("zqw:learn_about_processing_options?src=m"), EndsWith("?p_prioritycode=m"));
    // With the dashboard disabled the command opens a page, and this edition flag exchanges that
    // page for the pricing one.
    world.Get<standin::Edition>().flags.insert("NUN_IntegrateWithSpecialPEXFlow");
    EXPECT_EQ(AddressOpenedBy("zqw:learn_about_processing_options?src=m"), Remote("Quorrel.CCPKPEX_PRICING"));
}

TEST_F(PagesTest, HowToProcessChecksOpensTheDashboard) {
    EXPECT_EQ(Run("zqw:how_to_process_checks?src=m"), S_OK);
    EXPECT_EQ(commands.Runs("zqw:ftudashboard").at(0)["accessPoint"], "checksMenu");
    EXPECT_THAT(browsers.Windows(), IsEmpty());
}

TEST_F(PagesTest, CountsTheClicksOnTheNavigationIcon) {
    const std::string signUp = "zqw:learn_about_processing_credit_cards?src=";
    // A src that is not among the counted ones must leave no trace in the cache.
    Run(signUp + "elsewhere");
    EXPECT_THAT(cache, IsEmpty());

    _variant_t& count = cache["XSell.PEXAccessPointClicked.zq_nav_icon"];
    // A missing or unreadable count starts again at 1, and a number held as text is understood:
    // "41" becomes 42. At INT32_MAX the count stays where it is instead of overflowing.
    const std::pair<_variant_t, int32_t> cases[] = {
        {_variant_t(), 1},
        {_variant_t(1, VT_INT), 2},
        {_variant_t("41"), 42},
        {_variant_t("many"), 1},
        {_variant_t(INT32_MAX, VT_INT), INT32_MAX},
    };
    for (const auto& [before, after] : cases) {
        count = before;
        Run(signUp + "zq_nav_icon");
        EXPECT_EQ(count, _variant_t(after, VT_INT)) << after;
    }

    // If the cache cannot be had, the click goes uncounted but the command still succeeds.
    faults.Fail("CGlobalValueCache::GetCache");
    EXPECT_EQ(Run(signUp + "zq_nav_icon"), S_OK);
}

TEST_F(PagesTest, TheWizardTitlesItsWindowAndOpensNoOther) {
    Run("zqw:open_zqms_gettingstarted_wizard");
    BrowserWindow& window = browsers.Last();
    EXPECT_EQ(window.style, 31105u);
    // The event without an address is handled but leaves the title alone; the title is set only
    // once an address comes with it. Event 504 is left unhandled, as its result of 0 shows.
    EXPECT_EQ(window.Raise(502), 1);
    EXPECT_EQ(window.title, "");
    EXPECT_EQ(window.Raise(502, "page"), 1);
    EXPECT_EQ(window.title, "Zanquill Merchant Service - Getting Started");
    EXPECT_EQ(window.Raise(504), 0);
}

TEST_F(PagesTest, TheInterviewIsToldWhatIsKnown) {
    const std::string page = Remote("PEX.PaymentMethodsInterview.InitialPage");
    EXPECT_EQ(AddressOpenedBy("zqw:start_payment_methods_interview"),
              page + "?newuser=0&hascc=0&hasscanchk=0&haskeychk=0");

    // The ampersand in the stored categories must be escaped. Otherwise the text would smuggle a
    // second hascc=1 into the address, ahead of the real hascc=0.
    cache["KwsIpd.PaymentCategories"] = _variant_t("cards,checks&hascc=1");
    cache["KwsIpd.InterviewPage"] = _variant_t("3");
    profile.Subscribe("SCANCHECK");
    // Selection and page appear only when the cache holds them, and come before the subscription
    // flags.
    EXPECT_EQ(AddressOpenedBy("zqw:rejoin_payment_methods_interview"),
              page + "?selection=cards,checks%26hascc=1&page=3&newuser=0&hascc=0&hasscanchk=0&haskeychk=1");
}

TEST_F(PagesTest, LeavingTheInterviewsPagesBeginsAnApplication) {
    Run("zqw:start_payment_methods_interview");
    BrowserWindow& window = browsers.Last();
    // Three events that must not count as progress: a page still within kwscontent, an event
    // without an address, and an event of the other kind. Only the move to an address outside
    // kwscontent, further down, records "began".
    EXPECT_EQ(window.Raise(502, "https://x.invalid/kwscontent/2"), 1);
    EXPECT_EQ(window.Raise(502), 1);
    EXPECT_EQ(window.Raise(504, "https://x.invalid/help"), 0);
    EXPECT_EQ(window.title, "Get More From Zanquill");
    EXPECT_THAT(cache, IsEmpty());

    EXPECT_EQ(window.Raise(502, "https://x.invalid/apply"), 1);
    EXPECT_EQ(cache["KwsIpd.InterviewProgress"], _variant_t("began"));
}

TEST_F(PagesTest, HandsAFundingRequestToTheBridge) {
    EXPECT_EQ(Run("zqw:zanquill_capital?loantype=term&src=menu"), S_OK);
    ASSERT_THAT(bridge.fundingRequests, SizeIs(1));
    // The request carries the src and loan type from the command. The middle field is one the
    // command did not supply, and it reads "Unknown".
    EXPECT_THAT(bridge.fundingRequests[0], testing::FieldsAre("menu", "Unknown", "term"));

    // The three failures are set up from the last stage to the first and left in place: the
    // function throws, then it cannot be found, then the library cannot be loaded. Each hides the
    // one before it, so every run stops at a new stage. All give E_FAIL, and only the log tells
    // them apart.
    faults.Throw("launchFundingSupport");
    EXPECT_EQ(Run("zqw:zanquill_capital"), E_FAIL);
    world.Get<standin::Loader>().RemoveExport("launchFundingSupport");
    EXPECT_EQ(Run("zqw:zanquill_capital"), E_FAIL);
    world.Get<standin::Loader>().Uninstall("HostBridge.DLL");
    EXPECT_EQ(Run("zqw:zanquill_capital"), E_FAIL);
    EXPECT_THAT(journal.Logs(Util::LogLevel::kError),
                ElementsAre("CCreditCardPaymentCommands::ZanquillCapital Encountered Exception",
                            EndsWith("Failed to load function launchFundingSupport from HostBridge"),
                            EndsWith("Failed to load HostBridge")));
}

}  // namespace
