// The two windows that hold a feature lock: terminal download and check scanning.
#include "standin/host/Bridge.h"
#include "standin/host/Forms.h"
#include "standin/host/PageBridge.h"
#include "tests/fixtures/CommandTest.h"

namespace {

using standin::BrowserWindow;
using standin::Journal;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kScan = "zqw:start_checkscanning";

// One row for each window, so that both go through the same tests.
struct LockedWindow {
    const char* name;
    const char* command;
    // The command for a second run while the window is open. The terminal window is reached again
    // by a different command, the scanning window by the same one.
    const char* secondCommand;
    int32_t feature;
    // Compared with the window's style once it has opened.
    uint32_t windowId;
    const char* title;
};

class LockedWindowTest : public CommandTest, public testing::WithParamInterface<LockedWindow> {
protected:
    const LockedWindow& page = GetParam();
};

TEST_P(LockedWindowTest, KeepsASecondUserOutWhileItIsOpen) {
    EXPECT_EQ(Run(page.command), S_OK);
    BrowserWindow& window = browsers.Last();
    EXPECT_EQ(window.style, page.windowId);
    EXPECT_EQ(window.title, page.title);
    // Moving to another address must not give the lock back; only closing the window does.
    window.Navigate("https://elsewhere.invalid/");
    EXPECT_FALSE(users.SecondUserEnters(page.feature));

    window.Close();
    // This check also takes the feature for the second user, which is what makes the next run
    // fail.
    EXPECT_TRUE(users.SecondUserEnters(page.feature));

    journal.Clear();
    EXPECT_EQ(Run(page.command), S_OK);
    EXPECT_THAT(journal.Texts(Journal::kShown), ElementsAre(HasSubstr("in use by Second User")));

    users.SecondUserLeaves(page.feature);
    Run(page.command);
    // Closed windows stay in the list: one is the window closed above and one is from this run.
    // The refused run added none.
    EXPECT_THAT(browsers.Windows(), SizeIs(2));
}

TEST_P(LockedWindowTest, ASecondRunOnlyBringsItForward) {
    Run(page.command);
    journal.Clear();
    // The lock is already held by this user, so a second run that tried to take it as a newcomer
    // would show a message.
    EXPECT_EQ(Run(page.secondCommand), S_OK);
    EXPECT_THAT(journal.Texts(Journal::kShown), IsEmpty());
    EXPECT_EQ(world.Get<standin::Desktop>().frontWindow, browsers.Last().Handle());

    browsers.Last().Close();
    EXPECT_FALSE(users.Holds(page.feature));
}

TEST_P(LockedWindowTest, GivesTheLockBackWhenItFailsToOpen) {
    // The fault strikes once only, so the second run can show that nothing left over from the
    // failure stops the window from opening. The failure itself is not reported in the command's
    // result.
    faults.Fail("ZQWebBrowser::StartBrowsing", 1);
    EXPECT_EQ(Run(page.command), S_OK);
    EXPECT_FALSE(users.Holds(page.feature));
    EXPECT_FALSE(preferences.disableOneTimeMessages);

    Run(page.command);
    EXPECT_TRUE(browsers.Last().IsOpen());
}

TEST_P(LockedWindowTest, OpensWithoutALockWhenLockingIsOff) {
    users.pessimisticLocking = false;
    Run(page.command);
    EXPECT_TRUE(browsers.Last().IsOpen());
    EXPECT_FALSE(users.Holds(page.feature));
}

TEST_P(LockedWindowTest, MayOutliveItsCommand) {
    Run(page.command);
    // Stopping the application releases the lock while the window is still open. Closing the
    // window afterwards must cope with a lock that is already gone, without an assertion.
    application.Stop();
    EXPECT_FALSE(users.Holds(page.feature));
    EXPECT_TRUE(browsers.Last().Close());
    EXPECT_THAT(journal.Texts(Journal::kAssertion), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Both, LockedWindowTest,
                         testing::Values(LockedWindow{"Terminal", "zqw:terminal_download_pmts",
                                                      "zqw:learn_about_terminal_download", 28, 32672,
                                                      "Zanquill Payments"},
                                         LockedWindow{"Scanning", kScan, kScan, 36, 24112, ""}),
                         [](const auto& info) { return info.param.name; });

class CheckScanningTest : public CommandTest {
protected:
    // Saves a new transaction and gives its record number.
    RecNum Enter(const standin::Transaction& record) {
        // The record goes through New and Save, not straight into the company's books, because
        // saving is what leads to a notice for the page. The record number is read after the save.
        CTransaction& transaction = company.New(record);
        EXPECT_EQ(transaction.Save(), S_OK);
        return transaction.GetRecordNumber();
    }

    // Refers to the bridge's own list, so it shows deliveries made after the fixture was built.
    std::vector<standin::PageBridge::Delivery>& deliveries = world.Get<standin::PageBridge>().deliveries;
};

TEST_F(CheckScanningTest, AFailedSignInGivesTheLockBack) {
    // The sign-in fails before any window exists, so no closing window can release the lock. The
    // second user's entry shows that it was given back all the same.
    world.Get<standin::Bridge>().acceptsSignIn = false;
    EXPECT_EQ(Run(kScan), S_OK);
    EXPECT_THAT(browsers.Windows(), IsEmpty());
    EXPECT_TRUE(users.SecondUserEnters(36));
}

TEST_F(CheckScanningTest, TracksItsLockAndNeedsNoneWhereScanningIsShared) {
    users.multiUserMode = true;
    users.loggedOnUsers = 3;
    Run(kScan);
    browsers.Last().Close();
    users.checkScanningIsShared = true;
    users.multiUserMode = false;
    // The second user is in the feature, yet the window must open, because shared scanning takes
    // no lock. That is why the log below has a FeatureLockAcquired line for the first run only.
    // The second run reports one user although loggedOnUsers is still 3, since multi-user mode is
    // off.
    users.SecondUserEnters(36);
    Run(kScan);

    EXPECT_TRUE(browsers.Last().IsOpen());
    EXPECT_THAT(
        journal.Texts(Journal::kUsage, 0),
        ElementsAre(
            "Track=FeatureLock, Event=FeatureOpened, FeatureName=ScanChecks, IsMUMode=1, #Users=3 ",
            "Track=FeatureLock, Event=FeatureLockAcquired, FeatureName=ScanChecks, IsMUMode=1, #Users=3 ",
            "Track=FeatureLock, Event=FeatureOpened, FeatureName=ScanChecks, IsMUMode=0, #Users=1 "));
}

TEST_F(CheckScanningTest, OpensTheTestScannerEvenWithoutABridge) {
    settings.dataIni["debugging/USETESTSCANNERCONTROL"] = "1";
    // Without the bridge tool the failure is only recorded as an assertion; the window still
    // opens, with the test scanner asked for in its address.
    faults.Fail("PageBridgeTool");
    Run(kScan);
    EXPECT_EQ(browsers.Last().address, Remote("PEX.ZQIntegratedPaymentsURL") + "?useTestScannerControl=Y");
    EXPECT_TRUE(journal.Has(Journal::kAssertion, "Error accessing IPageBridgeTool interface - hr = 0x8"));
}

TEST_F(CheckScanningTest, HoldsOneTimeMessagesBackWhileItIsOpen) {
    Run(kScan);
    // The second run finds the messages already held back. If it took that for the user's own
    // setting, closing the window would leave them off for good.
    Run(kScan);
    EXPECT_TRUE(preferences.disableOneTimeMessages);
    browsers.Last().Close();
    EXPECT_FALSE(preferences.disableOneTimeMessages);

    // Now the messages are off before the window opens, and the user turns them on while it is
    // open. The next run must still find them held back, and closing must restore the newer
    // choice, false, not the value from before opening.
    preferences.disableOneTimeMessages = true;
    Run(kScan);
    standin::Preferences chosen = preferences;
    chosen.disableOneTimeMessages = false;
    preferences.ChangeTo(chosen);
    Run(kScan);
    EXPECT_TRUE(preferences.disableOneTimeMessages);
    browsers.Last().Close();
    EXPECT_FALSE(preferences.disableOneTimeMessages);
}

TEST_F(CheckScanningTest, TellsThePageOfAScannedCheck) {
    const RecNum root = company.customers.Add({.name = "Birch Homes", .timeStamp = 1700000000});
    const RecNum job = company.customers.Add({.name = "Deck", .parent = root});
    Run(kScan);
    // Running the command again must not make the page hear of a check twice; a single delivery is
    // expected below.
    Run(kScan);

    const RecNum payment =
        Enter({.customer = job,
               .amount = Cents(123450),
               .entryType = PET_SCANNED,
               .applied = {
                   {.reference = "101"}, {.applied = false, .reference = "102"}, {}, {.reference = "104"}}});
    ASSERT_THAT(deliveries, SizeIs(1));
    EXPECT_THAT(deliveries[0].texts,
                ElementsAre(std::to_string(payment), "1002-1700000000", "Deck", "101, 104", "$1234.50"));
    EXPECT_EQ(world.Get<standin::Desktop>().frontWindow, browsers.Last().Handle());

    // A sale without a customer is still reported, with empty texts in place of the customer and
    // references. Five cents keep their leading zeros: $0.05.
    const RecNum sale = Enter({.type = TVIEW_SALES_RECEIPT, .amount = Cents(5), .entryType = PET_SCANNED});
    EXPECT_THAT(deliveries.back().texts, ElementsAre(std::to_string(sale), "", "", "", "$0.05"));
}

TEST_F(CheckScanningTest, TellsThePageOfNothingElse) {
    Run(kScan);
    // Each save here misses one condition: this check was typed in, the next record is an invoice,
    // and the third was scanned but already existed before the save.
    Enter({.entryType = PET_KEY_ENTER});
    Enter({.type = TVIEW_INVOICE, .entryType = PET_SCANNED});
    CTransaction& edited = company.Load(company.Add({.entryType = PET_SCANNED}));
    LockReturnInfoType lock;
    // An existing record is locked before it is changed. The save has to succeed, or the lack of a
    // delivery would prove nothing.
    edited.AcquireWriteLock(&lock);
    EXPECT_EQ(edited.Save(), S_OK);

    // Fails once, so the transaction for the notice cannot be created. The record is still saved,
    // as Enter checks, and only a log entry tells of the lost notice.
    faults.Fail("CTransaction::Create", 1);
    Enter({.entryType = PET_SCANNED});
    EXPECT_TRUE(journal.Has(Journal::kLog, "could not get CTransaction object for master record number"));

    // With the window closed there is no page left to tell.
    browsers.Last().Close();
    Enter({.entryType = PET_SCANNED});
    EXPECT_THAT(deliveries, IsEmpty());
}

}  // namespace
