/*
 * Runs the update of pay options over memorized transactions and checks which ones change, when a
 * run is refused and what it leaves behind. The fixture subscribes to three services and memorizes
 * one invoice whose pay options start at 1. The tests change conditions in the host, run the
 * update and read the pay options back. They also watch the payOptionsUpdated preference, which a
 * completed run sets to 1 and which then blocks another run unless the ini file asks for one.
 */
#include "src/payments/UpdateMemorizedTransWithPayOpt.h"
#include "standin/host/Edition.h"
#include "standin/host/Progress.h"
#include "tests/fixtures/CommandTest.h"

namespace {

using standin::Journal;

constexpr const char* kIniKey = "Payments/UpdateMemorizedTransactions";

class MemorizedPayOptionsTest : public CommandTest {
protected:
    MemorizedPayOptionsTest() {
        for (const char* code : {"MRCHCARD", "KEYCHECK", "SCANCHECK"})
            profile.Subscribe(code);
    }

    RecNum Memorize(TViewType type) {
        const RecNum master = company.Add({.type = type, .payOptions = CInvoice::kPayByBank});
        company.memorized.Add({.name = std::to_string(master), .master = master});
        return master;
    }
    int PayOptionsOf(RecNum master) const { return company.transactions.at(master).payOptions; }
    static bool Update() {
        return CUpdateMemorizedTransWithPayOpt::UpdateMemorizedTransactionsWithPayOptions();
    }

    // Member initialisers run before the constructor's body, so this invoice is memorized before
    // the subscriptions exist and is the first entry in the list.
    const RecNum invoice = Memorize(TVIEW_INVOICE);
};

TEST_F(MemorizedPayOptionsTest, UpdatesEveryInvoiceThatItCanOpenAndLock) {
    company.memorized.Add({.name = "Monthly"});
    const RecNum unreadable = Memorize(TVIEW_INVOICE);
    const RecNum inUse = Memorize(TVIEW_INVOICE);
    const RecNum receipt = Memorize(TVIEW_SALES_RECEIPT);
    const RecNum last = Memorize(TVIEW_INVOICE);
    // One call fails after one that succeeds. The first call is for invoice and the second for
    // unreadable, since Monthly has no master to open.
    faults.Fail("CInvoice::Create", 1, 1);
    company.locks.SecondUserTakes(standin::WriteLocks::OfTransaction(inUse));

    UpdatePaymentOptionsForMemorizedTransactions();

    for (const RecNum master : {invoice, last})
        EXPECT_EQ(PayOptionsOf(master), 3);
    for (const RecNum master : {unreadable, inUse, receipt})
        EXPECT_EQ(PayOptionsOf(master), 1);
    EXPECT_THAT(world.Get<standin::Progress>(), testing::FieldsAre(false, 6, 5));
    EXPECT_EQ(preferences.payOptionsUpdated, 1);
    EXPECT_FALSE(users.Holds(16));
    EXPECT_TRUE(
        journal.Has(Journal::kLog, "Failed to create invoice for recum " + std::to_string(unreadable) + "."));
    EXPECT_TRUE(journal.Has(Journal::kLog, "online pay options for 6 memorized transaction is 0 ms"));
}

TEST_F(MemorizedPayOptionsTest, RunsOnceUnlessTheIniFileSaysOtherwise) {
    settings.dataIni[kIniKey] = "2";
    EXPECT_FALSE(Update());
    settings.dataIni.erase(kIniKey);
    EXPECT_TRUE(Update());
    EXPECT_FALSE(Update());

    // The preference is already 1 here, so it is this value that brings another run. The run sets
    // it back to 0, which makes the request good for one time.
    settings.dataIni[kIniKey] = "1";
    EXPECT_TRUE(Update());
    EXPECT_EQ(settings.dataIni[kIniKey], "0");
}

TEST_F(MemorizedPayOptionsTest, NeedsTheRightTheLockAndThePaymentsAccount) {
    permissions.deniedRights = {{TViewToFeature(4), 1}};
    EXPECT_FALSE(Update());
    EXPECT_THAT(journal.Texts(Journal::kShown), testing::IsEmpty());
    EXPECT_EQ(permissions.errorMode, kShowPermissionErrors);
    permissions.deniedRights.clear();

    users.SecondUserEnters(16);
    EXPECT_FALSE(Update());
    EXPECT_TRUE(journal.Has(Journal::kLog, "Failed to aquirelock"));
    users.SecondUserLeaves(16);

    // One cancelled subscription is enough to refuse the update, though the other two still stand.
    profile.Subscribe("SCANCHECK", "cancelled");
    EXPECT_FALSE(Update());
    EXPECT_EQ(PayOptionsOf(invoice), 1);
    EXPECT_EQ(preferences.payOptionsUpdated, 0);
}

TEST_F(MemorizedPayOptionsTest, AnExceptionLeavesNothingHeld) {
    faults.Throw("CInvoice::Create");
    UpdatePaymentOptionsForMemorizedTransactions();
    EXPECT_FALSE(users.Holds(16));
    EXPECT_FALSE(world.Get<standin::Progress>().showing);
    EXPECT_EQ(preferences.payOptionsUpdated, 0);
}

TEST_F(MemorizedPayOptionsTest, ChoosesThePayOptions) {
    // With status 4, or with status 1 and online payment enabled, an eligible invoice with an
    // address gets 3 and an ineligible one without gets 1. Status 1 without online payment gives
    // the reverse.
    const struct {
        int32_t status;
        bool onlinePayment;
        bool eligible;
        const char* email;
        int expected;
    } cases[] = {
        {4, false, true, "pay@x.invalid", 3},
        {4, false, false, "", 1},
        {1, true, true, "pay@x.invalid", 3},
        {1, true, false, "", 1},
        {1, false, false, "", 3},
        {1, false, true, "pay@x.invalid", 1},
        {0, true, false, "", 3},
    };
    auto& edition = world.Get<standin::Edition>();
    for (const auto& row : cases) {
        edition.onlineBillingStatus = row.status;
        edition.onlinePaymentEnabled = row.onlinePayment;
        preferences.zorvatEmail = row.email;
        // Without this reset the second row's run would be refused, because the first row's run
        // has set the preference.
        preferences.payOptionsUpdated = 0;
        company.transactions.at(invoice).payOptions = CInvoice::kPayByBank;
        company.transactions.at(invoice).eligibleForOnlinePayment = row.eligible;
        EXPECT_TRUE(Update());
        EXPECT_EQ(PayOptionsOf(invoice), row.expected) << "row " << &row - cases;
    }
}

}  // namespace
