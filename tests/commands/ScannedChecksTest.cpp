/*
 * Follows scanned checks from locking their payments to saving service ids on them, and then
 * covers the commands that open prefilled forms. A lock request pairs record numbers with offsets
 * in the page's check list; a later update names the same offsets with an id for each, so the
 * locks and the pairing must last from one command to the next. Both commands answer through the
 * page bridge with the offsets that failed, and an empty answer means there are none to report.
 * The tests compare that answer with the saved payments and the number of locks still held.
 */
#include "platform/host/PageBridge.h"
#include "src/commands/DelimitedLists.h"
#include "standin/host/Edition.h"
#include "standin/host/PageBridge.h"
#include "standin/host/User.h"
#include "tests/fixtures/CommandTest.h"

namespace {

using standin::Journal;
using standin::WriteLocks;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Both the comma and the semicolon separate items, so one list may mix them, as in "11,12;13".
const std::string kLock = "zqw:lock_zq_txns_for_scanned_checks?ListDelimiters=,;";
const std::string kUpdate = "zqw:update_zq_txns_for_scanned_checks?ListDelimiters=,;";

class ScannedChecksTest : public CommandTest {
protected:
    // Four payments, with the record numbers 11 to 14.
    ScannedChecksTest() {
        for (RecNum recNum = 11; recNum <= 14; ++recNum)
            company.Add({.customer = customer, .recNum = recNum});
    }

    // Earlier deliveries are cleared so that the first one found belongs to this command; if the
    // page received nothing, at(0) throws and the test fails. S_OK is expected even when checks
    // fail, because failures travel in the reply and not in the return code.
    std::string Reply(const std::string& command) {
        bridge.deliveries.clear();
        EXPECT_EQ(Run(command), S_OK);
        return bridge.Received("IPageBridgeTool::SetCheckListResult").at(0);
    }
    std::string Lock(const std::string& recNums, const std::string& offsets) {
        return Reply(kLock + "&ArgsInline=Y&ZQTxnRecNums=" + recNums + "&CheckListOffsets=" + offsets);
    }
    std::string Update(const std::string& offsets, const std::string& ids) {
        return Reply(kUpdate + "&ArgsInline=Y&CheckListOffsets=" + offsets + "&KWSTxnIds=" + ids);
    }
    // The service ids of the four payments as they are saved; one that is not marked as scanned reads "-".
    std::string SavedIds() const {
        std::string ids;
        for (const auto& [recNum, transaction] : company.transactions)
            ids += transaction.ePaymentTxnId.str() + (transaction.entryType == PET_SCANNED ? "" : "-");
        return ids;
    }

    standin::PageBridge& bridge = world.Get<standin::PageBridge>();
};

TEST_F(ScannedChecksTest, SplitsListsOfNumbers) {
    // Empty items are skipped, and text after a number is dropped, so "12a" gives 12. A zero must
    // be written as a single 0: "00" and "0x" are refused. On an error the numbers read before the
    // bad item stay in the output, and 4294967295 is the largest that passes.
    const struct {
        const char* text;
        HRESULT result;
        std::vector<uint32_t> numbers;
    } cases[] = {
        {"", S_OK, {}},
        {";5,,0;7,", S_OK, {5, 0, 7}},
        {" 0 ,12a, +3", S_OK, {0, 12, 3}},
        {"2147483647,4294967295", S_OK, {2147483647, 4294967295}},
        {"1,4294967296", E_INVALIDARG, {1}},
        {"1,2,abc,4", E_INVALIDARG, {1, 2}},
        {"-3", E_INVALIDARG, {}},
        {"00", E_INVALIDARG, {}},
        {"0x", E_INVALIDARG, {}},
        {" ", E_INVALIDARG, {}},
    };
    for (const auto& [text, result, numbers] : cases) {
        // The old 99 shows that the output is cleared first, even for an empty text.
        std::vector<uint32_t> out = {99};
        EXPECT_EQ(ConvertUnsignedLongsInStringToVector(text, ",;", out), result) << text;
        EXPECT_EQ(out, numbers) << text;
    }
}

TEST_F(ScannedChecksTest, LocksUpdatesAndReleases) {
    // The offsets, not the order of the lists, join the two commands: 11 is locked under offset 2,
    // and offset 2 later brings id A, so payment 11 gets A.
    EXPECT_EQ(Lock("11,12;13", "2,0,1"), "");
    EXPECT_FALSE(company.locks.SecondUserTakes(WriteLocks::OfTransaction(12)));
    EXPECT_EQ(Update("0,1,2", "B,C,A"), "");
    EXPECT_EQ(SavedIds(), "ABC-");
    EXPECT_EQ(company.locks.Held(), 0u);
}

TEST_F(ScannedChecksTest, TakesItsListsFromTheBridge) {
    bridge.checkListOffsets = "7,8";
    // The same bridge list carries record numbers for the lock and service ids for the update.
    // Offset 7 ties 14 to D, and offset 8 ties 11 to A.
    bridge.checkListValues = "14,11";
    EXPECT_EQ(Reply(kLock + "&ArgsInline=N"), "");
    bridge.checkListValues = "D,A";
    EXPECT_EQ(Reply(kUpdate + "&ArgsInline=N"), "");
    EXPECT_EQ(SavedIds(), "A--D");

    Lock("12", "7");
    faults.Fail("IPageBridgeTool::GetCheckListValues");
    // When the ids cannot be read, the reply names the locked offset 7 but not 8, which the bridge
    // still lists.
    EXPECT_EQ(Reply(kUpdate + "&ArgsInline=N"), "7");
    EXPECT_TRUE(journal.Has(Journal::kAssertion, "Error accessing IPageBridgeTool interface"));
}

TEST_F(ScannedChecksTest, ReportsTheChecksThatItCannotLock) {
    company.locks.SecondUserTakes(WriteLocks::OfTransaction(12));
    // Offset 1 fails because another user has payment 12, and offset 2 because there is no payment
    // 999. Offset 3 is given twice: 13 keeps it and 14 is refused, so 3 is reported as failed and
    // yet still works in the update below.
    EXPECT_EQ(Lock("11,12,999,13,14", "0,1,2,3,3"), "1,2,3");
    EXPECT_EQ(company.locks.Held(), 2u);
    EXPECT_EQ(Update("0,3", "A,C"), "");
    EXPECT_EQ(SavedIds(), "A-C-");
}

TEST_F(ScannedChecksTest, AMalformedLockRequestLocksNothingAndSaysSo) {
    // One bad item fails the whole request, and the reply lists the offsets that could be read.
    // For "0,-1" that is just 0, as reading stops at the bad item.
    const struct {
        const char* recNums;
        const char* offsets;
        const char* failed;
    } cases[] = {
        {"11,12", "0,1,2", "0,1,2"}, {"11,12,13", "0,1", "0,1"}, {"11,x", "0,1", "0,1"},
        {"11,12,x", "0,1", "0,1"},   {"11", "0,-1", "0"},
    };
    for (const auto& [recNums, offsets, failed] : cases) {
        // A lock from an earlier request is set up first, to show that a malformed one drops it as
        // well.
        Lock("14", "9");
        EXPECT_EQ(Lock(recNums, offsets), failed) << recNums;
        EXPECT_EQ(company.locks.Held(), 0u) << recNums;
    }
}

TEST_F(ScannedChecksTest, AMalformedUpdateChangesNothing) {
    // The reply holds the locked offsets 0 and 1 even if the request left them out. In the row
    // with "1,5", the unknown 5 comes first, followed by the two locked ones, each named once.
    const struct {
        const char* offsets;
        const char* ids;
        const char* unsaved;
    } cases[] = {
        {"0,1", "A", "0,1"},   {"1", "A,B", "0,1"},       {"0,x", "A", "0,1"},
        {"1,5", "A", "5,0,1"}, {"empty", "EMPTY", "0,1"},
    };
    for (const auto& [offsets, ids, unsaved] : cases) {
        Lock("11,12", "0,1");
        EXPECT_EQ(Update(offsets, ids), unsaved) << offsets;
        EXPECT_EQ(SavedIds(), "----") << offsets;
        EXPECT_EQ(company.locks.Held(), 0u) << offsets;
    }
}

TEST_F(ScannedChecksTest, EveryCheckThatWasNotSavedIsReportedOnce) {
    Lock("11,12,13,14", "0,1,300,200");
    faults.Fail("CTransaction::Save", 1);
    // Offset 1 fails to save, and 9 was never locked and is listed once although it is asked for
    // twice. The locked offsets that the update left out follow in ascending order, 200 before
    // 300, not in the order of locking.
    EXPECT_EQ(Update("1,9,0,9", "B,X,A,Y"), "1,9,200,300");
    EXPECT_EQ(SavedIds(), "A---");
}

TEST_F(ScannedChecksTest, AMissingArgumentStillReleasesAndReplies) {
    Lock("11", "4");
    EXPECT_EQ(Reply(kUpdate + "&ArgsInline=Y"), "4");
    Lock("11", "4");
    // This request has no offsets that could be reported, so the reply is empty, but the lock on
    // 11 is still dropped.
    EXPECT_EQ(Reply("zqw:lock_zq_txns_for_scanned_checks"), "");
    EXPECT_EQ(company.locks.Held(), 0u);
    EXPECT_THAT(journal.Logs(Util::LogLevel::kError),
                ElementsAre("CheckListOffsets ZQCommand argument not found.",
                            "ListDelimiters ZQCommand argument not found."));
    EXPECT_TRUE(journal.Has(Journal::kAssertion, "bVal"));
}

TEST_F(ScannedChecksTest, WithoutTheBridgeTheLocksStayUntilTheWindowCloses) {
    Run("zqw:start_checkscanning");
    Lock("11", "0");
    bridge.missingVersions = {IPageBridgeTool::kWithCheckScanning};
    // Run is called directly because the Update helper expects S_OK and a delivered reply, and
    // neither can happen without the bridge. The lock has to outlive this failure; closing the
    // scanning window is what releases it.
    EXPECT_EQ(Run(kUpdate + "&ArgsInline=Y&CheckListOffsets=0&KWSTxnIds=A"), E_POINTER);
    EXPECT_TRUE(journal.Has(Journal::kLog, "Unable to get IPageBridgeTool interface - hr = 0x80004003"));
    EXPECT_EQ(SavedIds(), "----");
    EXPECT_EQ(company.locks.Held(), 1u);

    browsers.Last().Close();
    EXPECT_EQ(company.locks.Held(), 0u);
}

TEST_F(ScannedChecksTest, OpensAPrefilledForm) {
    const std::string open = "zqw:open_prefilled_form_for_scanned_check?";
    const RecNum check = company.paymentMethods.Named("Check");
    // %26 is an encoded ampersand. It must stay encoded in the new command, or the check number
    // 5&1 would be split into two arguments.
    EXPECT_EQ(Run(open + "Form=rp&CheckNum=5%261&Amount=12.5"), S_OK);
    EXPECT_EQ(commands.RunTexts().back(), "zqw:recvpmts?DocNum=5%261&Amount=12.50&PayMeth=" +
                                              std::to_string(check) + "&PaymentEntryType=1&New=Y");

    company.paymentMethods[check].type = PayMethod::kOther;
    // Name is read as hexadecimal, so 1A becomes 26, padded on the left with encoded spaces.
    // PayMeth is missing here because the method named Check no longer has the check type.
    EXPECT_EQ(Run(open + "Form=sr&Name=1A&CheckNum=51"), S_OK);
    EXPECT_EQ(commands.RunTexts().back(),
              "zqw:cashsale?Name=%20%20%20%20%20%2026&RefDoc=51&PaymentEntryType=1&New=Y");
}

TEST_F(ScannedChecksTest, RefusesAFormThatCannotBePrefilled) {
    const std::string open = "zqw:open_prefilled_form_for_scanned_check?";
    // %25s decodes to %s, and the message below has to show it literally instead of treating it as
    // a format.
    for (const char* arguments : {"", "Form=%25s", "Form=sr&Amount=1"})
        EXPECT_EQ(Run(open + arguments), E_INVALIDARG) << arguments;
    world.Get<standin::Edition>().advancedInventory = true;
    EXPECT_EQ(Run(open + "Form=sr"), E_INVALIDARG);

    EXPECT_THAT(journal.Texts(Journal::kShown), IsEmpty());
    EXPECT_THAT(journal.Texts(Journal::kAssertion),
                ElementsAre(HasSubstr("OpenPrefilledFormForScannedCheck: ZQCommand argument not found."),
                            HasSubstr("Invalid value %s for ZQCommand Form argument."),
                            HasSubstr("Amount prefill only support"), HasSubstr("and Tarnwick Inventory.")));
}

TEST_F(ScannedChecksTest, OpensADepositOnceTheUserAgrees) {
    const char* open = "zqw:open_prefilled_deposit_with_scanned_checks";
    auto& user = world.Get<standin::User>();
    bridge.masterRecnumList = "11,12";
    bridge.lineItemAmountList = "1.00,2.00";
    // An answer of 0 is not an error: the command succeeds without a deposit, which the check for
    // zqw:deposit further down confirms for this run too.
    user.Answer(19250, 0);
    EXPECT_EQ(Run(open), S_OK);

    user.Answer(19250, 1);
    faults.Fail("PageBridgeTool", 1);
    EXPECT_TRUE(FAILED(Run(open)));
    EXPECT_THAT(commands.Runs("zqw:deposit"), IsEmpty());

    user.Answer(19250, 1);
    EXPECT_EQ(Run(open), S_OK);
    EXPECT_EQ(commands.RunTexts().back(),
              "zqw:deposit?New=Y&PayMeth=" + std::to_string(company.paymentMethods.Named("Check")) +
                  "&MasterRecnumList=11,12&LineItemAmountList=1.00,2.00");
}

}  // namespace
