/*
 * Tests the conditions that must hold before a payment command may open anything. A table lists,
 * for each command, the feature approvals, rights and list rights it needs and the code it passes
 * on when the account awaits activation. The tests take away one condition at a time, or set the
 * account's status, and RunStopped confirms that the command succeeds while opening nothing. To
 * cover a further command, add a row.
 */
#include "standin/host/EntryForms.h"
#include "tests/fixtures/CommandTest.h"

namespace {

using standin::Journal;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Right = std::pair<int32_t, int32_t>;

struct Gates {
    // The command's name without its "zqw:" prefix; RunStopped adds that.
    std::string name;
    // Empty where the activation test is to pass the command over.
    std::string activationCode;
    std::vector<int32_t> approvals;
    std::vector<Right> rights;
    std::vector<Right> listRights;
};

const std::vector<Right> kManagePayments = {{6, 1}, {6, 3}, {6, 4}};

// Fields left out at the end of a row are empty lists. The row for terminal_download_pmts, for
// example, has one approval, four rights and two list rights, which makes seven refusals to test.
const Gates kGates[] = {
    {"start_checkscanning", "paafscancheckmen", {}, {{6, 1}, {18, 1}}},
    {"add_check_processing", "", {1060}},
    {"process_key_entered_check_pmt", "paafprcecheckmen", {1038}},
    {"link_pex_account", "", {1062}},
    {"process_credit_card_pmts", "paafprcpmtmen", {1053}, {{6, 1}}},
    {"authorize_credit_card_pmts", "paafauthcapmen", {1053, 1030}},
    {"manage_vrendle", "paafrecpmtmen", {1053}, kManagePayments},
    {"manage_merchant_account", "paafmscmenchk", {1053}, kManagePayments},
    {"download_virtual_terminal_pmts", "", {}, kManagePayments},
    {"download_mobile_pmts", "", {}, kManagePayments},
    {"download_vrendle_pmts", "", {}, kManagePayments},
    {"download_bs_pmts", "", {}, kManagePayments},
    {"terminal_download_pmts", "", {68}, {{2, 1}, {2, 3}, {18, 1}, {18, 3}}, {{1, 3}, {1, 5}}},
    {"learn_about_processing_options", "paafprccmencc", {1059}},
};

class GatesTest : public CommandTest {
protected:
    // Runs the command, which must succeed without opening a window or a form, and gives the other commands
    // that it ran.
    std::vector<std::string> RunStopped(const Gates& gates) {
        // The fixture is reused for many commands within one test, so earlier messages and runs
        // must go, or the count of one message below would be wrong.
        journal.Clear();
        commands.ForgetRuns();
        EXPECT_EQ(Run("zqw:" + gates.name), S_OK);
        EXPECT_THAT(browsers.Windows(), IsEmpty());
        EXPECT_THAT(world.Get<standin::EntryForms>().requests, IsEmpty());
        EXPECT_THAT(journal.Texts(Journal::kShown), SizeIs(1)) << "only the host's explanation";
        const std::vector<std::string> runs = commands.RunTexts();
        // The first entry is the command under test itself, so only what it ran in turn is given
        // back.
        return {runs.begin() + 1, runs.end()};
    }

    template <class Key>
    void RefuseEach(const Gates& gates, const std::vector<Key>& keys, std::set<Key>& refused) {
        for (const Key& key : keys) {
            SCOPED_TRACE(gates.name + " without " + testing::PrintToString(key));
            // The reference leads to the set in the permissions themselves, so the assignment
            // takes effect at once. It replaces the previous key, so each key has to stop the
            // command alone.
            refused = {key};
            EXPECT_THAT(RunStopped(gates), IsEmpty());
        }
        // Without this the last key would stay refused, and the lists tested next would pass for
        // the wrong reason.
        refused.clear();
    }
};

TEST_F(GatesTest, EachApprovalAndRightStopsItsCommand) {
    for (const Gates& gates : kGates) {
        RefuseEach(gates, gates.approvals, permissions.unapprovedFeatures);
        RefuseEach(gates, gates.rights, permissions.deniedRights);
        RefuseEach(gates, gates.listRights, permissions.deniedListRights);
    }
}

TEST_F(GatesTest, AnAccountThatAwaitsActivationGetsTheActivationCommandInstead) {
    // Nothing is refused in this test, so the status alone has to stop the commands. The first
    // row, for instance, must run zqw:zqpaaf_not_enabled?ipdprioritycode=paafscancheckmen and
    // nothing else.
    preferences.paafStatus = 1;
    for (const Gates& gates : kGates) {
        if (gates.activationCode.empty()) continue;
        EXPECT_THAT(RunStopped(gates),
                    ElementsAre("zqw:zqpaaf_not_enabled?ipdprioritycode=" + gates.activationCode));
    }
}

}  // namespace
