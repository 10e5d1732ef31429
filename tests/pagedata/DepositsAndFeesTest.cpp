/*
 * Runs the commands that open the deposits and fees page and checks whether a window opens, of
 * which kind, and what is released afterwards. The fixture registers the command and gives the
 * newer and the older page different addresses, so that a window's address tells which page was
 * chosen. A test then changes a setting, a right or the company's accounts, runs the command and
 * looks at the recorded windows. Many tests also follow the lock that Locked reads, because the
 * command often answers S_OK even when no page was opened.
 */
#include "src/pagedata/DepositsAndFeesCommands.h"
#include "src/payments/CreditCardPayment.h"
#include "standin/host/Bridge.h"
#include "standin/host/Browsers.h"
#include "standin/host/Forms.h"
#include "standin/host/MessageChannel.h"
#include "standin/host/MultiUser.h"
#include "standin/host/Permissions.h"
#include "standin/host/Preferences.h"
#include "standin/host/User.h"
#include "tests/pagedata/PageDataTest.h"

namespace {

// Also the key by which a test removes the command from ZQCommands, hence without arguments.
const std::string kOpen = "zqw:record_deposits_and_fees";

class DepositsAndFeesTest : public PageDataTest {
protected:
    DepositsAndFeesTest() {
        ZQCommands.Add(std::make_unique<CRecordDepositsAndFeesCommand>());
        hostBridge.addresses["DRAVIK/DRAVIK_HOME_URL"] = "https://new.invalid/";
        settings.remoteUrls["PEX.RecordDepositsAndFeesURL"] = "https://old.invalid/";
    }

    // The first test does not call this and relies on the Chromium window being what the fixture
    // starts with.
    void UseChromium(bool chromium) {
        settings.killSwitches["PaymentsCEFConfig/isReconEnabledForCEF"] = chromium;
    }
    void UseOlderPage() {
        world.Get<standin::MessageChannel>().messages.push_back(
            {.name = "PaymentsEnableNewRecon", .body = "false"});
    }
    // The tests that call this expect a company with no bank account left, so Checking has to be
    // the one it starts with.
    void DeleteBankAccount() { company.accounts.Delete(company.accounts.Named("Checking")); }
    bool Locked() const { return users.Holds(29); }

    standin::Browsers& browsers = world.Get<standin::Browsers>();
    standin::MultiUser& users = world.Get<standin::MultiUser>();
    standin::Bridge& hostBridge = world.Get<standin::Bridge>();
    // A reference into the host's state: assigning a whole Permissions object to it replaces what
    // the command will be allowed.
    standin::Permissions& permissions = world.Get<standin::Permissions>();
};

TEST_F(DepositsAndFeesTest, TheChromiumWindowHoldsTheLockAndTheSubscriptionUntilItCloses) {
    // The query of the command is carried over to the page's address as it stands.
    EXPECT_EQ(RunCommand("zqw:download_service_fees?a=1&b=2"), S_OK);
    EXPECT_THAT(browsers.Last().arguments,
                ElementsAre(testing::Pair("url", "https://new.invalid/?a=1&b=2"), testing::Pair("modal", "n"),
                            testing::Pair("showtoolbar", "no"), testing::Pair("HideURL", "y"),
                            testing::Pair("unique", "y")));
    EXPECT_TRUE(Locked());
    RunCommand("zqw:subscribe_to_transaction_notifications?Subscribe=Y");

    browsers.Last().Close();
    EXPECT_FALSE(Locked());
    // Saving a sale would reach the page if its subscription still stood, so the absence of
    // deliveries shows that closing the window ended it.
    company.New(CardSale()).Save();
    EXPECT_THAT(bridge.deliveries, IsEmpty());
}

TEST_F(DepositsAndFeesTest, TheClassicWindowOpensOnceAndLeavesTheSubscriptionAlone) {
    UseChromium(false);
    RunCommand(kOpen);
    // The second run must find the window of the first, bring it to the front and open no other.
    RunCommand(kOpen);
    ASSERT_EQ(browsers.Windows().size(), 1u);
    standin::BrowserWindow& window = browsers.Last();
    EXPECT_EQ(std::tuple(window.address, window.style, window.width, window.height, window.fixedSize),
              std::tuple("https://new.invalid/", 24240, 1196, 650, true));
    EXPECT_EQ(world.Get<standin::Desktop>().frontWindow,
              CreditCardPayment::GetReconWndForMerchantService()->GetWindowHandle());
    // Moving to another address inside the window is not a close, so the lock has to survive it.
    window.Navigate("https://new.invalid/next");
    EXPECT_TRUE(Locked());
    RunCommand("zqw:subscribe_to_transaction_notifications?Subscribe=Y");

    window.Close();
    EXPECT_FALSE(Locked());
    EXPECT_EQ(CreditCardPayment::GetReconWndForMerchantService(), nullptr);
    company.New(CardSale()).Save();
    // Unlike the Chromium window, this one leaves the subscription in place when it closes, so the
    // one saved sale gives one delivery.
    EXPECT_EQ(bridge.deliveries.size(), 1u);

    // The older page uses the same classic window with another style and a width of -1 in place of
    // 1196.
    UseOlderPage();
    RunCommand(kOpen);
    EXPECT_EQ(std::tuple(browsers.Last().address, browsers.Last().style, browsers.Last().width),
              std::tuple("https://old.invalid/", 32640, -1));
}

TEST_F(DepositsAndFeesTest, APageThatDoesNotOpenLeavesNoLockAndNoWindow) {
    const std::pair<bool, const char*> failures[] = {
        {true, "SignInUsingPaymentsIdentity"},
        {true, "AppShellBrowserBuilder::LaunchBrowser"},
        {false, "SignInUsingPaymentsIdentity"},
        {false, "ZQWebBrowser::StartBrowsing"},
    };
    // Breaks the sign-in and then the launch for each kind of window. The result is S_OK in all
    // four cases, so the lock and the window pointer have to be checked to see that the command
    // undid its work.
    for (const auto& [chromium, call] : failures) {
        SCOPED_TRACE(call);
        UseChromium(chromium);
        faults.Fail(call, 1);
        EXPECT_EQ(RunCommand(kOpen), S_OK);
        EXPECT_FALSE(Locked());
        EXPECT_EQ(CreditCardPayment::GetReconWndForMerchantService(), nullptr);
    }
    UseOlderPage();
    settings.remoteUrls["PEX.RecordDepositsAndFeesURL"] = "";
    EXPECT_EQ(RunCommand(kOpen), S_OK);
    EXPECT_FALSE(Locked());
    EXPECT_THAT(browsers.Windows(), IsEmpty());
}

// The failing second run must not undo what the first one did: the page of the first is still open
// and depends on the lock.
TEST_F(DepositsAndFeesTest, ASecondRunThatFailsLeavesTheOpenPageItsLock) {
    RunCommand(kOpen);
    hostBridge.acceptsSignIn = false;
    RunCommand(kOpen);
    EXPECT_TRUE(Locked());
}

// Removing the command gives up the lock though its window is still open. The window must then
// close without help from the command, which is added again for the next round.
TEST_F(DepositsAndFeesTest, AWindowMayOutliveTheCommand) {
    for (const bool chromium : {true, false}) {
        UseChromium(chromium);
        RunCommand(kOpen);
        ZQCommands.Remove(kOpen.c_str());
        EXPECT_FALSE(Locked());
        EXPECT_TRUE(browsers.Last().Close());
        ZQCommands.Add(std::make_unique<CRecordDepositsAndFeesCommand>());
    }
}

TEST_F(DepositsAndFeesTest, EachGateKeepsThePageShut) {
    // Each row withholds a single thing, and the loop assigns the whole object, so one refusal
    // does not hide another.
    const standin::Permissions refusals[] = {
        {.unapprovedFeatures = {1053}}, {.deniedRights = {{16, 1}}}, {.deniedRights = {{16, 3}}},
        {.deniedRights = {{18, 1}}},    {.deniedRights = {{18, 3}}}, {.deniedListRights = {{1, 3}}},
        {.deniedListRights = {{1, 5}}},
    };
    for (const standin::Permissions& refusal : refusals) {
        permissions = refusal;
        EXPECT_EQ(RunCommand(kOpen), S_OK);
    }
    // With the permissions restored, the second user is the one obstacle left, and the cleared
    // journal ties the message with that user's name to this run.
    permissions = {};
    journal.Clear();
    ASSERT_TRUE(users.SecondUserEnters(29));
    EXPECT_EQ(RunCommand(kOpen), S_OK);
    EXPECT_TRUE(journal.Has(Journal::kShown, standin::MultiUser::kSecondUserName));
    EXPECT_THAT(browsers.Windows(), IsEmpty());
}

TEST_F(DepositsAndFeesTest, AnAccountThatAwaitsActivationIsSentThere) {
    const struct {
        int16_t status;
        std::string command;
        const char* redirect;
    } cases[] = {
        {1, kOpen, "zqw:zqpaaf_not_enabled?ipdprioritycode=paafservdepmen"},
        {2, kOpen, "zqw:Zq_RevpmtsActPaaf?ipdprioritycode=paafservdepmen"},
        {1, "zqw:download_service_fees", "zqw:zqpaaf_not_enabled?ipdprioritycode=ufbnkfcrhqffpv"},
    };
    // The status chooses the target and the command chooses the code: status 1 leads to
    // zqpaaf_not_enabled from both commands, but with a different ipdprioritycode. RunTexts holds
    // the command itself first and then the redirect, so earlier runs are forgotten in each round.
    for (const auto& test : cases) {
        commands.ForgetRuns();
        world.Get<standin::Preferences>().paafStatus = test.status;
        EXPECT_EQ(RunCommand(test.command), S_OK);
        EXPECT_THAT(commands.RunTexts(), ElementsAre(test.command, test.redirect));
    }
    EXPECT_THAT(browsers.Windows(), IsEmpty());
}

TEST_F(DepositsAndFeesTest, TheWindowOfTheOnlinePaymentsIsBroughtForwardInstead) {
    auto* const other = new ZQWebBrowser(GetPEXInstance(), 1, nullptr);
    other->StartBrowsing("https://other.invalid/", -1, -1, 0);
    CreditCardPayment::SetReconWndForGetOnlinePayments(other);
    RunCommand(kOpen);
    EXPECT_EQ(world.Get<standin::Desktop>().frontWindow, other->GetWindowHandle());
    // The one window is the one made above; the command has added none.
    EXPECT_EQ(browsers.Windows().size(), 1u);
}

TEST_F(DepositsAndFeesTest, ACompanyWithoutABankAccountIsOfferedOne) {
    DeleteBankAccount();
    AccountType entered = AccountType::kExpense;
    // Captures entered by reference, so that the change further down decides what the last run
    // adds.
    company.onSetupItem = [&](ListType) { return company.accounts.Add({.name = "New", .type = entered}); };

    // Three runs follow. The answer 0 declines the offer, so New is not added; the second run adds
    // New as an expense account, which does not count as a bank account; the third adds a bank
    // account, and the page opens.
    world.Get<standin::User>().Answer(standin::User::Code(4900, 216), 0);
    EXPECT_EQ(RunCommand(kOpen), E_FAIL);
    EXPECT_EQ(company.accounts.Named("New"), 0u);
    EXPECT_EQ(RunCommand(kOpen), E_FAIL);
    EXPECT_FALSE(Locked());
    EXPECT_THAT(browsers.Windows(), IsEmpty());

    entered = AccountType::kBank;
    EXPECT_EQ(RunCommand(kOpen), S_OK);
    EXPECT_EQ(browsers.Windows().size(), 1u);
}

// The older page differs from the newer one in two ways: a missing bank account gives S_OK, not
// E_FAIL, and with pessimistic locking on, the page opens without an account.
TEST_F(DepositsAndFeesTest, TheOlderPageAsksForABankAccountOnlyWithoutLocking) {
    DeleteBankAccount();
    UseOlderPage();
    users.pessimisticLocking = false;
    EXPECT_EQ(RunCommand(kOpen), S_OK);
    EXPECT_THAT(browsers.Windows(), IsEmpty());

    users.pessimisticLocking = true;
    RunCommand(kOpen);
    EXPECT_EQ(browsers.Windows().size(), 1u);
}

}  // namespace
