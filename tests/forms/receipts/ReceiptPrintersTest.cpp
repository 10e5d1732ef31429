/*
 * Prints receipts for card payments, voids and credits, and checks the pages that the engine has
 * recorded. A test prepares the card record, the preferences or the engine's paper and dialog
 * choices, then calls Print on a receipt built from the transaction. Layout, report number, texts
 * and dialog results are read back from the engine, which keeps its pages until a test clears
 * them.
 */
#include "src/forms/receipts/ReceiptPrinters.h"

#include "src/module/PrintLayouts.h"
#include "tests/fixtures/ReceiptTest.h"

namespace {

using namespace ReceiptField;
using namespace testing;
using Printer = PrintCreditCardTransactionReceipt;

class ReceiptPrintersTest : public ReceiptTest {
protected:
    // Clears the pages first, so that page 0 belongs to this print, and takes a single copy, as
    // two would fail the count. The page is returned by value, since the next call empties the
    // engine. Without a page, at(0) throws and does not read past the end.
    template <class Kind = PrintCreditCardPaymentReceipt>
    standin::PrintedPage Printed(CTransaction& transaction, Printer::ECopyOut copy = Printer::kMerchantCopy) {
        engine.pages.clear();
        EXPECT_EQ(Kind(&transaction).Print(copy), JOB_DONE);
        EXPECT_EQ(engine.pages.size(), 1u);
        return engine.pages.at(0);
    }

    JOB_END_TYPE PrintBoth() { return PrintCreditCardPaymentReceipt(&sale).Print(Printer::kBothCopies); }

    CTransaction& sale = Approved();
};

TEST_F(ReceiptPrintersTest, TheMerchantsCopyIsSignedAndTheCustomersHasTheNotices) {
    ASSERT_EQ(PrintBoth(), JOB_DONE);
    ASSERT_EQ(engine.pages.size(), 2u);

    const std::vector<Matcher<std::string>> shared = {
        "Larkspur Garden Supply\n48 Orchard Lane\nFairview, OR 97024",
        "03/12/2025",
        "SALE",
        "Total: $1,234.50",
        "Visa",
        kVisaMask,
        "Exp. Date: xx / xx",
        "Name: Mina Okafor",
        "Entry Mode: Keyed",
        "AID -",
        "Auth. Code: A7Q2",
        "Trans. ID: T-200",
        "Terminal ID: -",
        "Merchant No.: 5247710000",
        "Zanquill Trans. No: 1042"};
    auto merchant = shared, customer = shared;
    merchant.insert(
        merchant.end(),
        {StartsWith("X __"), "Signature",
         "I agree to pay the total amount shown above in compliance with the cardholder agreement",
         "MERCHANT COPY"});
    customer.insert(customer.end(), {"No additional transfer fees or taxes apply", StartsWith("__"),
                                     "Thank you for your business", StartsWith("__"),
                                     StartsWith("Corvex Payments Inc (Rell)"), "CUSTOMER COPY"});
    EXPECT_THAT(engine.pages[0].Lines(), ElementsAreArray(merchant));
    EXPECT_THAT(engine.pages[1].Lines(), ElementsAreArray(customer));
    EXPECT_EQ(engine.pages[0].reportNumber, 90);
}

TEST_F(ReceiptPrintersTest, EachKindOfTransactionHasItsOwnFields) {
    EXPECT_EQ(Printed(SavedAfter(CARCreditCardPmtData::kCapture)).TextOf(kTransactionType), "CAPTURE");
    EXPECT_EQ(Printed(SavedAfter(CARCreditCardPmtData::kAuthorization)).TextOf(kTransactionType),
              "AUTHORIZATION");

    // The void is printed from the same sale whose payment receipt shows code A7Q2 and T-200. Here
    // the code gives way to N/A, and T-100 is named as the original.
    const auto voided = Printed<PrintCreditCardVoidReceipt>(sale);
    EXPECT_EQ(voided.reportNumber, 92);
    EXPECT_THAT(voided.Lines(), IsSupersetOf({"VOID", "Auth. Code: N/A", "Original Trans. ID:", "T-100"}));
    EXPECT_EQ(voided.TextOf(kSignatureRule) + voided.TextOf(kAgreement), "");

    const auto memo = Printed<PrintCreditCardCreditReceipt>(Approved(TVIEW_CREDIT_MEMO));
    EXPECT_EQ(memo.reportNumber, 91);
    EXPECT_THAT(memo.Lines(), IsSupersetOf({"CREDIT", "Auth. Code: A7Q2", "Signature"}));
    EXPECT_EQ(memo.TextOf(kAgreement), "");

    CTransaction& refund = Approved(TVIEW_CARD_REFUND);
    CardOf(refund).authorizationCode = "";
    const auto refunded = Printed<PrintCreditCardCreditReceipt>(refund);
    EXPECT_EQ(refunded.reportNumber, 118);
    EXPECT_EQ(refunded.TextOf(kAuthCode), "N/A");
}

TEST_F(ReceiptPrintersTest, OnlyAChipReadPrintsItsLabelAndTerminal) {
    standin::CardRecord& card = CardOf(sale);
    card.emvAppLabel = "Visa Debit";
    card.emvTerminalId = "TERM-7";
    // The chip's label and terminal are already in the record here; the entry mode alone decides
    // whether they replace the card brand and the dash.
    card.emvEntryMode = Status::kEntrySwiped;
    EXPECT_THAT(Printed(sale).Lines(), IsSupersetOf({"Visa", "Terminal ID: -", "Entry Mode: Swiped"}));
    card.emvEntryMode = Status::kEntryChip;
    EXPECT_THAT(Printed(sale).Lines(),
                IsSupersetOf({"Visa Debit", "Terminal ID: TERM-7", "Entry Mode: Chip"}));
}

TEST_F(ReceiptPrintersTest, ACompanyWithoutAnAddressGetsTheTerminals) {
    settings.companyPreferences["EMVMerchantAddress"] = "1 Mill Road, Salem, OR";
    // 70 characters are cut to 59, and the preference is split at its commas, so 1 Mill Road,
    // Salem, OR makes three lines.
    preferences.companyName = std::string(70, 'C');
    preferences.address = {};
    EXPECT_EQ(Printed(sale).TextOf(kCompany), std::string(59, 'C') + "\n1 Mill Road\nSalem\nOR");
}

TEST_F(ReceiptPrintersTest, PaperBelowFourInchesGetsTheNarrowLayout) {
    // The limit itself, 4 * 36000 = 144000, still gets the wide layout; 143999 is the first width
    // that does not.
    engine.paper.width = 4 * 36000;
    EXPECT_EQ(Printed(sale).layout, 3050);

    --engine.paper.width;
    const auto page = Printed(sale);
    EXPECT_EQ(page.layout, 3073);
    EXPECT_THAT(page.Lines(), Contains("Mina Okafor"));
    EXPECT_THAT(page.TextOf(kAgreement), HasSubstr("\n"));
    EXPECT_EQ(Printed(sale, Printer::kCustomerCopy).TextOf(kDisclaimer), "");
}

TEST_F(ReceiptPrintersTest, TheDataBlockGrowsWithItsTextsOrTheCopyIsLeftOut) {
    const std::string name(5000, 'N');
    CardOf(sale).nameOnCard = name;
    EXPECT_EQ(Printed(sale).TextOf(kName), name);

    // Three ways to lose a copy follow: a block that cannot grow, a text that is too long and a
    // missing card record. Pages pile up over the three prints, so one check at the end covers
    // them.
    engine.pages.clear();
    faults.Fail("PrintDataHandle::Resize", 2);
    PrintBoth();
    CardOf(sale).nameOnCard = std::string(70000, 'N');  // Beyond an item's reach.
    PrintBoth();
    Working(sale).card.reset();
    PrintBoth();
    EXPECT_THAT(engine.pages, IsEmpty());
}

TEST_F(ReceiptPrintersTest, TheBatchRunsAgainUntilSomethingIsSelectedAndDone) {
    // One entry for each run of the dialog. The first selects no copy, which brings up a message
    // and another run; the second runs again because the setup changed; the third prints the
    // second copy alone and asks for a reprint; the fourth aborts, and that is the result. Just
    // the run after JOB_REPRINT has its flag set.
    engine.choices = {{.firstCopy = false, .secondCopy = false},
                      {.outcome = JOB_SETUP_CHANGED},
                      {.firstCopy = false, .outcome = JOB_REPRINT},
                      {.outcome = JOB_ABORTED}};
    EXPECT_EQ(PrintBoth(), JOB_ABORTED);
    EXPECT_THAT(Shown(), ElementsAre(standin::User::Code(124, 26)));
    EXPECT_THAT(engine.reprintFlags, ElementsAre(false, false, false, true));
    ASSERT_EQ(engine.pages.size(), 1u);
    EXPECT_EQ(engine.pages[0].TextOf(kCopyName), "CUSTOMER COPY");
}

TEST_F(ReceiptPrintersTest, RemapsTwoFormatsFromTheSecondFieldToThe31st) {
    // Index 1 is the second field and index 30 the 31st. Within that range 15 and 36 both become
    // 22, while 7 stays. Indices 0 and 31 lie just outside and keep their 15.
    std::vector<PrintFieldRecord> fields(32, {.format = 15});
    fields[2].format = 36;
    fields[3].format = 7;
    PrintCreditCardPaymentReceipt(&sale).RemapFieldFormats(0, fields);
    for (const auto& [index, format] : {std::pair{0, 15}, {1, 22}, {2, 22}, {3, 7}, {30, 22}, {31, 15}})
        EXPECT_EQ(fields[index].format, format) << index;
}

}  // namespace
