#include "standin/host/Browsers.h"
#include "standin/host/PreferenceComponents.h"
#include "standin/host/Preferences.h"
#include "tests/fixtures/MigrationTest.h"

namespace {

using namespace standin;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class MigrationThreadTest : public MigrationTest {
protected:
    MigrationThreadTest() {
        company.authId = "A1";
        engine.eligibility = {.status = "ELIGIBLE", .login = "A b@c.d"};
        engine.account = {
            .status = "MIGRATED", .authId = "New7", .orderId = "Ord9", .merchantAccountNumber = "M5"};
    }

    Preferences& preferences = The<Preferences>();
    std::deque<BrowserWindow>& windows = The<Browsers>().Windows();
};

TEST_F(MigrationThreadTest, AnEligibleCompanyMigratesOnce) {
    RunMigration();

    ASSERT_EQ(windows.size(), 1u);
    EXPECT_THAT(
        windows[0].arguments,
        ElementsAre(Pair("url", "https://migration.invalid/start?authId=A1&zorvatLogin=A%2520b%2540c.d"),
                    Pair("HideURL", "y"), Pair("showToolbar", "no"), Pair("modal", "yes"),
                    Pair("Height", "475"), Pair("Width", "750"), Pair("center", "y"),
                    Pair("restrictResizing", "y"), Pair("hideGlobeIcon", "y"),
                    Pair("hideMaximizeButton", "y"), Pair("hideMinimizeButton", "y"),
                    Pair("mimicAppCard", "y")));
    EXPECT_EQ(settings.companyPreferences["PEX.SPAMigrateStartTime"], "3/12/2025 10:30:00 AM");
    EXPECT_EQ(preferences.migrationStatus, "migrated");
    EXPECT_THAT(The<SignUps>().values,
                ElementsAre(Pair("keycheck.zqn", "active"), Pair("pex.zqn", "active"),
                            Pair("scancheck.zqn", "active"), Pair("velmar.zqn", "active")));
    EXPECT_EQ(company.authId, "New7");
    EXPECT_EQ(company.realmId, "New7");
    EXPECT_EQ(settings.userPreferences["MASTERACCOUNTID"], "M5");
    EXPECT_EQ(settings.companyPreferences["PAAF.MERCHANTORDERID"], "Ord9");
    EXPECT_EQ(engine.cleanUps, 2);
    EXPECT_TRUE(Traced("status = eligible\nzorvatlogin = A b@c.d\nzqms = true\nzorvat = false"));

    company.Close();
    RunMigration();
    EXPECT_EQ(engine.eligibilityChecks, 1);
    EXPECT_TRUE(Traced("strUserSPAStatus status is approved"));
}

TEST_F(MigrationThreadTest, OnlyAnEligibleAnswerOpensThePageAndARefusalEndsAll) {
    engine.account.status = "pending";
    const struct {
        const char* answer;
        int checks;
        const char* recorded;
    } cases[] = {{"Not Eligible", 0, "not eligible"}, {"", 0, ""}, {"migrated", 1, "pending"}};
    for (const auto& test : cases) {
        engine.eligibility.status = test.answer;
        RunMigration();
        EXPECT_EQ(engine.migrationChecks, test.checks) << test.answer;
        EXPECT_EQ(preferences.migrationStatus, test.recorded);
    }
    EXPECT_THAT(windows, IsEmpty());
    EXPECT_FALSE(settings.companyPreferences.contains("PEX.SPAMigrateStartTime"));
}

TEST_F(MigrationThreadTest, StopsWhenTheBridgeKnowsNoPage) {
    engine.pageAddress.clear();
    RunMigration();
    EXPECT_EQ(preferences.migrationStatus, "eligible");
    EXPECT_THAT(windows, IsEmpty());
    EXPECT_EQ(engine.migrationChecks, 0);
}

TEST_F(MigrationThreadTest, AnIncompleteReportChangesOnlyTheRecordedStatus) {
    const std::pair<MigrationEngine::Account, const char*> cases[] = {
        {{.authId = ""}, "Account Not yet Migrated"},
        {{.merchantAccountNumber = ""}, "Account Not yet Migrated"},
        {{.status = "Eligible"}, "Will retry on next Company File Open"},
    };
    for (const auto& [account, trace] : cases) {
        journal.Clear();
        engine.account = account;
        RunMigration();
        EXPECT_TRUE(Traced(trace)) << trace;
        EXPECT_EQ(company.authId, "A1");
        EXPECT_THAT(The<SignUps>().values, IsEmpty());
    }
}

TEST_F(MigrationThreadTest, AFailedWriteKeepsNoneOfTheOthersFromHappening) {
    faults.Fail("IPreferencesStore::SetValue", 1, 1);
    faults.Fail("IUserPreferences");
    faults.Fail("IDBFileMgr::SetRealmId");
    RunMigration();

    const std::vector<std::string> log = journal.Logs(Util::LogLevel::kInfo);
    const std::string prefix = "\tSPA Migration: PAUMigrationUtilsBase::";
    EXPECT_THAT(log, Contains(prefix + "SetSignupStatus: Failed to update velmar.zqn Company File"));
    EXPECT_THAT(log, Contains(prefix + "SetUserSPAStatus: Failed to update UserSPAStatus"));
    EXPECT_THAT(log, Contains(prefix + "SetRealmId: Failed to Set RealmId into Company File"));
    EXPECT_FALSE(Traced("Successfully"));
    EXPECT_EQ(The<SignUps>().values.size(), 3u);
    EXPECT_EQ(company.authId, "New7");
    EXPECT_EQ(settings.companyPreferences["PAAF.MERCHANTORDERID"], "Ord9");
}

TEST_F(MigrationThreadTest, ClosingCancelsARunningCheck) {
    engine.StallNextCheck();
    company.Open();
    company.Close();
    engine.Wait();
    EXPECT_EQ(engine.eligibilityChecks, 1);
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST_F(MigrationThreadTest, AnAnswerThatArrivesWhileOrAfterClosingIsDropped) {
    company.Open();
    engine.Wait();
    company.state = Company::State::kClosing;
    ASSERT_TRUE(queue.DispatchOne());
    EXPECT_EQ(preferences.migrationStatus, "");
    EXPECT_THAT(windows, IsEmpty());

    company.Open();
    engine.Wait();
    ASSERT_TRUE(queue.DispatchOne());
    engine.Wait();
    company.Close();
    ASSERT_TRUE(queue.DispatchOne());
    EXPECT_EQ(preferences.migrationStatus, "eligible");
    EXPECT_EQ(company.authId, "A1");
    EXPECT_EQ(engine.cleanUps, 3);
}

TEST_F(MigrationThreadTest, AQueuedAnswerNeverReachesTheNextCompany) {
    for (const bool isSecondAnswer : {false, true}) {
        engine.killSwitchOn = false;
        company.Open();
        engine.Wait();
        if (isSecondAnswer) {
            ASSERT_TRUE(queue.DispatchOne());
            engine.Wait();
        }
        company.Close();

        company.authId = "Next";
        preferences.migrationStatus = "";
        engine.killSwitchOn = true;  // So the next company gets no answers of its own.
        ASSERT_EQ(queue.Pending(), 1u);
        RunMigration();
        EXPECT_EQ(preferences.migrationStatus, "") << isSecondAnswer;
        EXPECT_EQ(company.authId, "Next") << isSecondAnswer;
        company.Close();
    }
}

TEST_F(MigrationThreadTest, ClosingMayRaceWithEitherAnswer) {
    for (int round = 0; round < 100; ++round) {
        company.Open();
        if (round % 2 != 0)
            while (!queue.DispatchOne())
                std::this_thread::yield();
        company.Close();
        queue.DispatchAll();
    }
    EXPECT_EQ(engine.migrationChecks, 50);
    EXPECT_EQ(company.authId, "A1");
}

// In these two, the leak checker sees to it that every message is deleted.
TEST_F(MigrationThreadTest, NothingIsQueuedWithoutAWindowOrWhenThePostFails) {
    for (const char* call : {"GetZQMainWindow", "PostMessageA"}) {
        journal.Clear();
        faults.Fail(call, 1);
        company.Open();
        engine.Wait();
        EXPECT_TRUE(Traced("PostSPAEligibilityStatusToMainThread: PostMessage Status to Main Thread 0"))
            << call;
        EXPECT_EQ(queue.Pending(), 0u) << call;
    }
}

TEST_F(MigrationThreadTest, NoExceptionReachesTheEngineOrTheHost) {
    const std::pair<const char*, const char*> cases[] = {
        {"PostMessageA", "\tSPA Migration: PostSPAEligibilityStatusToMainThread: Encountered Exception"},
        {"zqw:browser", "ProcessSPANotificationOnMainThread: Encountered a general Exception"},
        {"IPreferencesStore::SetValue",
         "ProcessSPANotificationOnMainThread: Encountered a general Exception"},
    };
    for (const auto& [call, trace] : cases) {
        journal.Clear();
        faults.Clear();
        faults.Throw(call, [] { throw _com_error(E_OUTOFMEMORY); });
        RunMigration();
        EXPECT_TRUE(Traced(trace)) << call;
    }
    EXPECT_EQ(LiveComObjects(), 0);
}

TEST_F(MigrationThreadTest, ANullMessageOrUnknownKindIsIgnored) {
    int notAMessage = 0;
    ProcessSPANotificationOnMainThread(0, 0);
    ProcessSPANotificationOnMainThread(2, reinterpret_cast<LPARAM>(&notAMessage));
    EXPECT_EQ(engine.cleanUps, 0);
}

struct Hindrance {
    const char* name;
    void (*arrange)();
    const char* trace;
};

void PrintTo(const Hindrance& hindrance, std::ostream* out) {
    *out << hindrance.name;
}

const Hindrance kHindrances[] = {
    {"AllThreeServices",
     [] {
         The<Profile>().Subscribe("KEYCHECK");
         The<Profile>().Subscribe("SCANCHECK");
     },
     "AlreadySPA detected as true "},
    {"NoService", [] { The<Profile>().Subscribe("MRCHCARD", "cancelled"); },
     "Payment Enabled detected as false "},
    {"KillSwitch", [] { The<MigrationEngine>().killSwitchOn = true; }, "KillSwitch detected as true "},
    {"NoKillSwitch", [] { The<Loader>().RemoveExport("IsKillSwitchOn"); }, "KillSwitch detected as true "},
    {"SampleFile", [] { The<Preferences>().isSampleFile = true; }, "FileOpenAction: Returned 0 "},
    {"NotTheOwner", [] { The<Logon>().isOwner = false; }, "FileOpenAction: Returned 0 "},
    {"EmptyAuthId", [] { The<Company>().authId.clear(); }, "AuthId validation"},
};

class MigrationHindranceTest : public MigrationTest, public testing::WithParamInterface<Hindrance> {};

TEST_P(MigrationHindranceTest, KeepsTheEngineFromStarting) {
    GetParam().arrange();
    RunMigration();
    EXPECT_EQ(engine.eligibilityChecks, 0);
    EXPECT_TRUE(Traced(GetParam().trace));
    EXPECT_TRUE(Traced("will take No Action"));
}

INSTANTIATE_TEST_SUITE_P(, MigrationHindranceTest, testing::ValuesIn(kHindrances),
                         testing::PrintToStringParamName());

TEST_F(MigrationThreadTest, APaymentNetworkAddressQualifiesWithoutAnyService) {
    The<Profile>().Subscribe("MRCHCARD", "cancelled");
    preferences.zorvatEmail = "owner@example.invalid";
    RunMigration();
    EXPECT_EQ(company.authId, "New7");
}

TEST_F(MigrationTest, TheUsersSwitchSilencesBothHandlers) {
    settings.userIni["SPAMigration/Enabled"] = "0";
    RunMigration();
    company.Close();
    EXPECT_EQ(engine.eligibilityChecks, 0);
    EXPECT_TRUE(Traced("PAUMIGRATIONCLOSEFILEHANDLER::ONNOTIFY: ENTERED"));
    EXPECT_FALSE(Traced("SPA Migration"));
    EXPECT_FALSE(Traced("ONNOTIFY: RETURNED"));
}

}  // namespace
