/*
 * Tests where the account link command leads: straight to linking, to switching on card security
 * first, or to a message for the administrator. It also tests what activating the card service
 * does to the company's security flags. Each test sets stored cards, ownership, subscriptions or
 * flags, then runs the command or changes the profile, and reads the outcome from the commands
 * run, the messages shown and the flags. Where a test calls company.Open, it does so after its
 * settings are made and before the profile changes.
 */
#include "src/commands/CreditCardPaymentCommands.h"
#include "tests/fixtures/CommandTest.h"

namespace {

using standin::Journal;
using testing::ElementsAre;
using testing::IsEmpty;
using Prompt = PABP_PromptAdminForPABP;

constexpr const char* kLink = "zqw:link_pex_account";
constexpr const char* kLinkByIdentity = "zqw:LinkPaymentsAccount?AccessPoint=LINKING_MENU";

class AccountLinkTest : public CommandTest {
protected:
    // Card security starts switched off here; the tests that need it on say so themselves.
    AccountLinkTest() { security.pabpEnabled = false; }

    standin::CardSecurity& security = world.Get<standin::CardSecurity>();
    standin::Logon& logon = world.Get<standin::Logon>();
};

TEST_F(AccountLinkTest, ACompanyWithoutStoredCardsLinksAtOnce) {
    EXPECT_EQ(Run(kLink), S_OK);
    EXPECT_THAT(commands.RunTexts(), ElementsAre(kLink, kLinkByIdentity));
    EXPECT_TRUE(security.mayBypass);
    EXPECT_FALSE(security.willBypass);

    // With the identity switch at 0 the same command opens the sign-up page in a browser, with
    // oauthEnabled=false in its address.
    settings.remoteConfiguration["PIC/UsePaymentsIdentity"] = "0";
    EXPECT_EQ(Run(kLink), S_OK);
    const standin::BrowserWindow& page = browsers.Last();
    EXPECT_EQ(page.address,
              Remote("PL.SignupURL") + "j/zqactivate/loginActivateEntry?oauthEnabled=false&serviceid=1002");
    EXPECT_EQ(page.Argument("showToolbar"), "yes");
    EXPECT_EQ(page.title, "Welcome to the Zanquill Payments");
}

TEST_F(AccountLinkTest, WithStoredCardsTheOwnerMustFirstSwitchOnCardSecurity) {
    StoreCard();
    profile.Subscribe("MRCHCARD");
    EXPECT_EQ(Run(kLink), S_OK);
    EXPECT_THAT(commands.RunTexts(), ElementsAre(kLink, "zqw:PABPActivation"));
    EXPECT_EQ(security.prompt, Prompt::kNone);

    commands.Replace("zqw:PABPActivation", [&](const CArguments&) {
        EXPECT_EQ(security.prompt, Prompt{3});
        security.pabpEnabled = true;
        return E_FAIL;
    });
    EXPECT_EQ(Run(kLink), S_OK);
    EXPECT_EQ(commands.RunTexts().back(), kLinkByIdentity);
    EXPECT_EQ(security.prompt, Prompt{5});
}

TEST_F(AccountLinkTest, AnotherUserIsSentToTheAdministratorUnlessTheCompanyBypasses) {
    StoreCard();
    logon.isOwner = false;
    EXPECT_EQ(Run(kLink), S_OK);
    EXPECT_THAT(journal.Texts(Journal::kShown), ElementsAre("Administrator action required"));

    // The bypass flag alone changes the outcome: the user is still not the owner and the card is
    // still stored.
    security.willBypass = true;
    Run(kLink);
    EXPECT_EQ(commands.RunTexts().back(), kLinkByIdentity);
}

TEST_F(AccountLinkTest, TheDebuggingSwitchSkipsTheStreamlining) {
    // Set before the company is opened. No card is stored here, yet the link command ends at the
    // activation and the company is not marked as one that may bypass.
    settings.dataIni["Debugging/BeforePciStreamlining"] = "1";
    company.Open();
    profile.Subscribe("MRCHCARD");
    Run(kLink);
    EXPECT_EQ(commands.RunTexts().back(), "zqw:PABPActivation");
    EXPECT_FALSE(security.mayBypass);
}

TEST_F(AccountLinkTest, OnlyTheCardServicesActivationMarksTheCompanyAsBypassing) {
    security.pabpEnabled = true;
    security.prompt = Prompt{5};
    company.Open();
    // Three near misses: the right service with another status, another service with the right
    // status, and a status that is a number instead of text. None may mark the company.
    profile.Subscribe("MRCHCARD", "pending");
    profile.Subscribe("KEYCHECK", "active");
    profile.Set("Services.MRCHCARD.Status", _variant_t(1));
    EXPECT_FALSE(security.mayBypass);

    // The status is written in capitals here and in small letters above, so case must not matter.
    // The activation also clears the pending prompt 5, but does not start the linking itself.
    profile.Subscribe("MRCHCARD", "ACTIVE");
    EXPECT_TRUE(security.willBypass && security.promptCompleted);
    EXPECT_FALSE(security.pabpEnabled);
    EXPECT_EQ(security.prompt, Prompt::kNone);
    EXPECT_THAT(commands.Runs("zqw:LinkPaymentsAccount"), IsEmpty());
}

TEST_F(AccountLinkTest, ActivationLeavesCardSecurityOnWhereItIsInUse) {
    security.pabpEnabled = security.promptCompleted = true;
    company.Open();
    profile.Subscribe("MRCHCARD");
    EXPECT_TRUE(security.mayBypass && security.pabpEnabled);
    EXPECT_FALSE(security.willBypass);

    // The prompt is no longer completed, but the stored card now keeps the company from bypassing.
    security.promptCompleted = false;
    StoreCard();
    profile.Subscribe("MRCHCARD", "Active");
    EXPECT_FALSE(security.willBypass);

    // A query that fails finds no cards, but only the owner may switch security off.
    faults.Fail("VorqWrapper::DoQuery");
    logon.isOwner = false;
    profile.Subscribe("MRCHCARD");
    EXPECT_TRUE(security.willBypass && security.pabpEnabled);
}

TEST_F(AccountLinkTest, ReadsThePaymentsIdentitySwitch) {
    // Either value at "0" turns the feature off. Two empty values mean on, by default, but one
    // empty value beside a "1" means off. In the log, "Kill switch is ON" goes with a result of
    // false.
    const struct {
        const char* use;
        const char* enable;
        bool expected;
        const char* log;
    } cases[] = {
        {"", "", true, "using default : i.e. UsePaymentsIdentity=1"},
        {"0", "1", false, "Kill switch is ON"},
        {"", "0", false, "Kill switch is ON"},
        {"1", "1", true, "Kill switch is OFF"},
        {"", "1", false, "Payment PIC not found in configuration file "},
        {"1", "", false, "Payment PIC not found in configuration file "},
    };
    for (const auto& [use, enable, expected, log] : cases) {
        settings.remoteConfiguration["PIC/UsePaymentsIdentity"] = use;
        settings.remoteConfiguration["PIC/EnableFeature"] = enable;
        EXPECT_EQ(CCreditCardPaymentCommands::UsePaymentsIdentity(), expected) << use << "/" << enable;
        // Logs pile up over the cases, so only the newest one belongs to this case.
        EXPECT_THAT(journal.Logs(Util::LogLevel::kError).back(), testing::EndsWith(log));
    }
}

}  // namespace
