// The addresses of the service's pages, the sign-in, and the choice of browser.
#include "src/payments/CreditCardPayment.h"
#include "standin/host/Bridge.h"
#include "standin/host/Commands.h"
#include "standin/host/Edition.h"
#include "standin/host/PageBridge.h"
#include "standin/host/Profile.h"
#include "standin/windows/Registry.h"
#include "tests/fixtures/HostTest.h"

namespace {

using standin::Journal;
using standin::The;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;
using Util::LogLevel;
using Card = CreditCardPayment;

class ServicePagesTest : public HostTest {
protected:
    static std::string Remote(const std::string& key) { return "https://service.invalid/" + key + "/"; }

    standin::Bridge& bridge = The<standin::Bridge>();
    standin::Loader& loader = The<standin::Loader>();
    standin::Profile& profile = The<standin::Profile>();
};

TEST_F(ServicePagesTest, ABridgeAddressFallsBackOnItsBuiltInOne) {
    const struct {
        Util::TString (*get)();
        const char* key;
        const char* path;
    } kAddresses[] = {
        {Card::GetPexTxnURL, "PEX/PEXTXNURL", "/j/pextxn"},
        {Card::GetManagerURL, "TALDOR/TALDOR_HOME_URL", "/portal/portal/zqms/Init/?targetPage=/Home"},
        {Card::GetRebillURL, "TALDOR/TALDOR_REBILL_URL", "/taldor/portal/rebill?callSource=taldorremote"},
        {Card::GetRebillCreateURL, "TALDOR/TALDOR_REBILL_CREATE_URL",
         "/taldor/portal/rebill/recurringPayments/create?callSource=taldorremote"},
        {Card::GetRecordDepositsAndFeesURL2, "DRAVIK/DRAVIK_HOME_URL", "/recon-ui"},
    };
    for (const auto& address : kAddresses) {
        const auto isBuiltIn =
            testing::AllOf(StartsWith("https://"), EndsWith(std::string(".invalid") + address.path));
        EXPECT_THAT(address.get().str(), isBuiltIn);
        bridge.addresses[address.key] = "";
        EXPECT_THAT(address.get().str(), isBuiltIn);
        bridge.addresses[address.key] = "https://configured.invalid";
        EXPECT_EQ(address.get(), "https://configured.invalid");
    }

    The<standin::Edition>().flavor = "starter";
    EXPECT_EQ(Card::GetManagerURL(), "https://configured.invalid/starter");

    faults.Throw("GetURLFromConfig");
    EXPECT_EQ(Card::GetPexTxnURL(), "");
    EXPECT_THAT(journal.Logs(LogLevel::kInfo), ElementsAre("Exception in GetURLFromConfig"));
    loader.Uninstall("HostBridge.DLL");
    EXPECT_THAT(Card::GetPexTxnURL().str(), EndsWith("/j/pextxn"));
}

TEST_F(ServicePagesTest, TheLearningPagesFollowTheSubscriptions) {
    const struct {
        const char* card;
        const char* terminalDownload;
        const char* options;
        const char* product;
    } kCases[] = {{"", "", "Quorrel.LearnOptionsNoSvcsURL", nullptr},
                  {"active", "", "Quorrel.LearnOptionsURL", nullptr},
                  {"", "active", "Quorrel.LearnOptionsTDOnlyURL", "Quorrel.LearnZQTervoURL"},
                  {"active", "active", "Quorrel.LearnOptionsURL", "Quorrel.LearnZQURL"}};
    for (const auto& row : kCases) {
        profile.Subscribe("MRCHCARD", row.card);
        profile.Subscribe("TERM_DOWNLOAD", row.terminalDownload);
        EXPECT_EQ(Card::GetLearnOptionsURL(), Remote(row.options));
        EXPECT_EQ(Card::GetLearnZQURL(), row.product ? Remote(row.product) : "");
    }
    EXPECT_EQ(Card::GetSignupURL(), Remote("PEX.OnlineCachedPageURL"));

    The<standin::Edition>().flags.insert("NUN_IntegrateWithSpecialPEXFlow");
    EXPECT_EQ(Card::GetLearnOptionsURL(), Remote("Quorrel.CCPKPEX_PRICING"));
    EXPECT_EQ(Card::GetSignupURL(), Remote("Quorrel.CCPKPEX_PRICING"));
}

TEST_F(ServicePagesTest, TerminalDownloadPrefersTheRemoteConfiguration) {
    EXPECT_EQ(Card::GetTerminalDownloadURL(), Remote("Tervo.TerminalDownloadURL"));
    settings.remoteConfiguration["PEX/TervoTerminalDownloadURL"] = "https://terminals.invalid";
    EXPECT_EQ(Card::GetTerminalDownloadURL(), "https://terminals.invalid");
}

TEST_F(ServicePagesTest, ThePortalOpensOnlyForAMerchantWhoSignsIn) {
    const auto& runs = The<standin::Commands>().Runs();
    bridge.addresses["TALDOR/TALDOR_BASE_URL"] = "https://portal.invalid/";
    Card::LaunchTaldor("a=1", "menu");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].uri, "zqw:Launch_SPAWindow");
    EXPECT_EQ(runs[0]["ipdprioritycode"], "menu");
    EXPECT_EQ(bridge.signIns, 0);

    profile.Subscribe("MRCHCARD");
    bridge.acceptsSignIn = false;
    Card::LaunchTaldor("a=1", "menu");
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_THAT(journal.Logs(LogLevel::kInfo),
                ElementsAre("AuthenticateUsingPaymentsOAuth failed to authenticate"));

    bridge.acceptsSignIn = true;
    Card::LaunchTaldor("a=1", "menu");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].uri, "zqw:zqbrowser");
    EXPECT_EQ(runs[1]["HideURL"], "yes");
    EXPECT_EQ(runs[1]["url"], "https://portal.invalid/?a=1");
}

TEST_F(ServicePagesTest, NobodyIsSignedInThroughABrokenBridge) {
    faults.Throw("SignInUsingPaymentsIdentity");
    EXPECT_FALSE(Card::AuthenticateUsingPaymentsOAuth());
    faults.Clear();
    loader.RemoveExport("SignInUsingPaymentsIdentity");
    EXPECT_FALSE(Card::AuthenticateUsingPaymentsOAuth());
    loader.Uninstall("HostBridge.DLL");
    EXPECT_FALSE(Card::AuthenticateUsingPaymentsOAuth());
    EXPECT_THAT(journal.Texts(Journal::kLog), ElementsAre("Exception in AuthenticateUsingPaymentsOAuth"));
}

TEST_F(ServicePagesTest, ChromiumNeedsItsSwitchAndAPageBridgeThatKnowsBrowsers) {
    const std::string prefix = "Feature=PaymentsIE2CEF, Method=CanLaunchCEF ";
    settings.killSwitches["PaymentsCEFConfig/isReconEnabledForCEF"] = false;
    EXPECT_FALSE(Card::CanLaunchCEF("isReconEnabledForCEF"));
    EXPECT_TRUE(Card::CanLaunchCEF("isPEXEnabledForCEF"));
    EXPECT_THAT(journal.Texts(Journal::kLog), ElementsAre(prefix + " SetBrowserInstancePresent=true"));

    loader.RemoveExport("SetBrowserInstance");
    EXPECT_FALSE(Card::CanLaunchCEF("isPEXEnabledForCEF"));
    loader.Uninstall("PageBridgeTool.dll");
    EXPECT_FALSE(Card::CanLaunchCEF("isPEXEnabledForCEF"));
    faults.Throw("LoadLibraryA", [] { throw std::runtime_error("boom"); });
    EXPECT_FALSE(Card::CanLaunchCEF("isPEXEnabledForCEF"));
    faults.Throw("LoadLibraryA", [] { throw _com_error(E_FAIL); });
    EXPECT_FALSE(Card::CanLaunchCEF("isPEXEnabledForCEF"));
    EXPECT_THAT(journal.Texts(Journal::kUsage, 241),
                ElementsAre(prefix + "LoadedPageBridgeTool=true SetBrowserInstancePresent=false",
                            prefix + "Exception=boom"));
    EXPECT_THAT(journal.Logs(LogLevel::kError), ElementsAre(prefix + "Message=LoadPageBridgeTool_Failed",
                                                            prefix + "Message=LoadPageBridgeTool_Exception"));
}

TEST_F(ServicePagesTest, ThePageBridgeIsAlsoFoundAmongTheCommonFiles) {
    loader.MoveTo("PageBridgeTool.dll", "C:\\Common\\PageBridgeTool.dll");
    Card::SetBrowserInstance("lost");
    EXPECT_EQ(The<standin::PageBridge>().browserInstance, "");
    EXPECT_THAT(journal.Texts(Journal::kLog), IsEmpty());

    for (const char* folder : {"C:\\Common", "C:\\Common\\"}) {
        The<standin::Registry>().SetText(HKEY_LOCAL_MACHINE, "Software\\Corvex\\ZanquillCommon",
                                         "CommonFilesPath", folder);
        EXPECT_TRUE(Card::CanLaunchCEF("isPEXEnabledForCEF"));
        Card::SetBrowserInstance(folder);
        EXPECT_EQ(The<standin::PageBridge>().browserInstance, folder);
    }
    EXPECT_TRUE(journal.Has(Journal::kLog, "Method=SetBrowserInstance Message=Loaded_from_Constructed_path"));

    faults.Throw("SetBrowserInstance");
    Card::SetBrowserInstance("7");
    EXPECT_THAT(
        journal.Logs(LogLevel::kError),
        ElementsAre(
            "Feature=PaymentsIE2CEF, Method=SetBrowserInstance Message=LoadPageBridgeTool_Exception"));
}

}  // namespace
