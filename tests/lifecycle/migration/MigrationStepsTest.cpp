#include <array>

#include "src/lifecycle/migration/EligibilityMessage.h"
#include "standin/windows/Clock.h"
#include "tests/fixtures/MigrationTest.h"

namespace {

using namespace standin;
using namespace std::chrono_literals;
using testing::ElementsAre;

class MigrationStepsTest : public MigrationTest {
protected:
    PAUMigrationUtilsBase steps;
};

std::optional<std::string> Take(BSTR text) {
    _bstr_t owner;
    *owner.Receive() = text;
    return text ? std::optional(owner.Narrow()) : std::nullopt;
}

std::array<int, 4> Elapsed() {
    std::array<int, 4> parts{};
    GetDurationFromStartOfSPAMigration(&parts[0], &parts[1], &parts[2], &parts[3]);
    return parts;
}

TEST_F(MigrationStepsTest, AMissingBridgeIsTracedAndGivesTheFallbacks) {
    The<Loader>().Uninstall("HostBridge.dll");
    EXPECT_EQ(steps.GetZQMainWindow(), nullptr);
    EXPECT_THAT(journal.Logs(Util::LogLevel::kInfo),
                ElementsAre("SPA Migration: Error: HostBridge.dll could not be loaded\n",
                            "SPA Migration: PAUMigrationUtilsBase::GetZQMainWindow: Encountered Exception "
                            "SPA Migration: Error: HostBridge.dll could not be loaded\n",
                            "SPA Migration: PAUMigrationUtilsBase::GetZQMainWindow: Returned 0"));
    EXPECT_TRUE(journal.Has(Journal::kAssertion, "mh != NULL"));
    EXPECT_EQ(steps.GetRealmId(), "");
    EXPECT_EQ(steps.GetQuorrelSettingsFor("PEX.SPAMigrationURL"), "");
}

TEST_F(MigrationStepsTest, AMissingEntryIsTraced) {
    The<Loader>().RemoveExport("StartSPAMigrationCheck");
    steps.StartSPAMigrationCheck();
    EXPECT_TRUE(journal.Has(Journal::kAssertion, "procPtr != NULL"));
    EXPECT_TRUE(
        Traced("\tSPA Migration: Error: PAUMigrationUtilsBase::StartSPAMigrationCheck: Encountered Exception "
               "SPA Migration: Error: HostBridge.dllDLL does not expose StartSPAMigrationCheck entry point"));
}

TEST_F(MigrationStepsTest, TheBridgesRealmIdGoesBeforeTheCompanyFiles) {
    company.realmId = "file";
    EXPECT_EQ(steps.GetRealmId(), "file");
    faults.Fail("IDBFileMgr::GetFileProperty");
    EXPECT_EQ(steps.GetRealmId(), "");
    engine.realmId = "bridge";
    EXPECT_EQ(steps.GetRealmId(), "bridge");
}

TEST_F(MigrationStepsTest, TheFourthRetryIsOneTooMany) {
    EXPECT_EQ(steps.GetMigrationRetryCount(), 0);
    steps.SetMigrationRetryCount(3);
    EXPECT_EQ(settings.userPreferences["SPAMigrationRetryCount"], "3");
    EXPECT_FALSE(steps.IsRetryCountExceeded());
    steps.SetMigrationRetryCount(4);
    EXPECT_TRUE(steps.IsRetryCountExceeded());
}

TEST_F(MigrationStepsTest, TheLoginIsEscapedTwice) {
    const std::pair<std::string, std::string> cases[] = {
        {"%41", "%2541"},
        {"Az09!'()*-./:_~", "Az09!'()*-./:_~"},
        {"&=+#\\}", "%2526%253d%252b%2523%255c%257d"},
        {"\x1F\x7F\xE9", "%251f%257f%25e9"},
        {std::string(3000, 'a') + "@", std::string(3000, 'a') + "%2540"},
    };
    for (const auto& [login, escaped] : cases) {
        Util::TString address;
        SPAMigrationEligibilityStatusUpdateMessage("eligible", login, "", "", nullptr)
            .AppendZorvatEmailToUrl(address);
        EXPECT_EQ(address, "zorvatLogin=" + escaped);
    }
}

TEST_F(MigrationStepsTest, TheDurationCountsFromTheRecordedStart) {
    // 12 March 2025 is day 45728.
    EXPECT_THAT(Elapsed(), ElementsAre(45728, 10, 30, 0));
    steps.RecordMigrationStartTimeStamp();
    EXPECT_THAT(Elapsed(), ElementsAre(0, 0, 0, 0));
    The<Clock>().Advance(-90min);
    EXPECT_THAT(Elapsed(), ElementsAre(0, -1, -30, 0));
    The<Clock>().Advance(90min + 26h + 3min + 4s);
    EXPECT_THAT(Elapsed(), ElementsAre(1, 2, 3, 4));
}

TEST_F(MigrationStepsTest, TheEngineCanTellAnAbsentTextFromAnEmptyOne) {
    EXPECT_EQ(Take(GetVLDEmail()), std::nullopt);
    settings.userPreferences["VLD_USER_IDENTITY"] = "owner@example.invalid";
    EXPECT_EQ(Take(GetVLDEmail()), "owner@example.invalid");

    EXPECT_EQ(Take(GetCompanyFileAuthId()), company.authId);
    faults.Fail("IDBFileMgr::GetAuthId");
    EXPECT_EQ(Take(GetCompanyFileAuthId()), "");
    faults.Throw("IDBFileMgr::GetAuthId");
    EXPECT_EQ(Take(GetCompanyFileAuthId()), std::nullopt);
    faults.Clear();
    company.Close();
    EXPECT_EQ(Take(GetCompanyFileAuthId()), std::nullopt);
}

}  // namespace
