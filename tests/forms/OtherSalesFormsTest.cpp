// What is particular to the Sales Receipt, the Credit Memo and the refund.
#include <set>

#include "tests/fixtures/SalesFormTest.h"

namespace {

using namespace standin;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum FormQueryCloseActionType;

using SalesReceiptTest = SalesFormTest;

// The sale is charged by its first save. Before that the line table has no disabled column;
// afterwards five columns and the control 603 are closed, so a change to the charge path must keep
// both the request and the locking in step.
TEST_F(SalesReceiptTest, AChargeCarriesTheTaxAndLocksTheLines) {
    Transaction sale = CardSale(TVIEW_SALES_RECEIPT);
    sale.salesTax = Cents(930);
    SalesReceiptForm form(company.New(sale));
    EXPECT_THAT(form[form.kLineItemTable].table.disabledColumns, IsEmpty());
    form.EnterCard(kVisaNumber);
    ASSERT_EQ(form.Save(), S_OK);

    // The request carries the tax in two parts, dollars and cents, so they are joined again before
    // comparing: 9 * 100 + 30 = 930.
    EXPECT_EQ(Request().SalesTaxDollars * 100 + Request().SalesTaxCents, 930);
    EXPECT_THAT(form[form.kLineItemTable].table.disabledColumns, ElementsAre(1, 10, 13, 14, 26));
    EXPECT_FALSE(form[603].enabled);
}

// The customer and the payment buttons come first, then the check number, then the lines (table 910).
TEST_F(SalesReceiptTest, ItsFieldsAreOpenedAndLockedInTurn) {
    SalesReceiptForm form(NewSale(TVIEW_SALES_RECEIPT));
    // The journal is cleared once the form is built, so only the calls of InitFormElements itself
    // can satisfy the sequence below.
    journal.Clear();
    form.hook().InitFormElements();
    EXPECT_TRUE(CalledInTurn({"enable 603", "enable 630", "enable 628", "enable 910 columns 1,10,13,14,26",
                              "enable 910 footer 4"}));

    // The same layout method is run again after a successful charge. It must now close what it
    // opened before, and it takes the state from the transaction, not from an argument.
    form.EnterCard(kVisaNumber);
    ASSERT_EQ(form.Save(), S_OK);
    journal.Clear();
    form.hook().InitFormElements();
    EXPECT_TRUE(CalledInTurn(
        {"disable 603", "disable 630", "disable 910 columns 1,10,13,14,26 grey", "disable 910 footer 4"}));
}

TEST_F(SalesReceiptTest, TheRibbonFollowsTheMethod) {
    // Barter is added by name alone, with no PayMethod, to cover a method that is neither a card
    // nor an e-check nor cash.
    const RecNum barter = company.paymentMethods.Add({"Barter"});
    // The method decides whether the button is checked, the activation whether it is enabled:
    // Discover stays checked at kNotEnabled but is no longer enabled. Cash is neither, and Barter
    // can be enabled yet is never checked.
    const struct {
        RecNum method;
        int16_t activation;
        std::string enabled, checked;
    } cases[] = {
        {company.MethodOf(PayMethod::kDiscover), PaafStatus::kNone, "1", "1"},
        {company.MethodOf(PayMethod::kDiscover), PaafStatus::kNotEnabled, "0", "1"},
        {company.MethodOf(PayMethod::kECheck), PaafStatus::kNone, "1", "1"},
        {company.MethodOf(PayMethod::kCash), PaafStatus::kNone, "0", "0"},
        {barter, PaafStatus::kNone, "1", "0"},
        {barter, PaafStatus::kNotEnabled, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CPayMeth(c.method).GetName());
        // The preference is set before the form is built, so the form sees it from its first
        // layout on.
        preferences.paafStatus = c.activation;
        SalesReceiptForm form(NewSale(TVIEW_SALES_RECEIPT));
        form.PickMethod(c.method);
        EXPECT_THAT(form.ribbon, ElementsAre("ProcessPaymentCashSaleState=" + c.enabled,
                                             "IsProcessPaymentCashSaleChecked=" + c.checked));
        // The ribbon and the hook must agree: what is shown as checked is exactly what a save
        // would have to send.
        EXPECT_EQ(form.hook().SendRequired(), c.checked == "1");
        // Picking a card method alone puts the card into kFailed, although nothing has been sent
        // yet. The e-check is also to be sent but does not get that status.
        EXPECT_EQ(CardOf(form.transaction).status == Status::kFailed,
                  CPayMeth(c.method).GetType() == PayMethod::kDiscover);
    }
}

class CreditMemoTest : public SalesFormTest {
protected:
    CTransaction& NewMemo() { return NewSale(TVIEW_CREDIT_MEMO); }
};

TEST_F(CreditMemoTest, ItIsNeverSentButBookedByJournalEntry) {
    // Everything that would send another sale is given here, a preferred card method and a swiped
    // card, and the memo must still refuse: SendRequired is false and Send itself returns E_FAIL.
    company.customers[customer].preferredMethod = company.MethodOf(PayMethod::kVisa);
    CreditMemoForm form(NewMemo());
    form.Swipe(SwipeOf(kVisaNumber));
    EXPECT_FALSE(form.hook().SendRequired());
    EXPECT_EQ(form.hook().Send(nullptr), E_FAIL);
    EXPECT_FALSE(form[form.kReceiptButton].visible);

    // The entry is asked for twice, the second time with a refund by check on record. Just one
    // Visa entry may be left at the end, and the two messages must come in this order.
    form.hook().CreateCreditCardJournalEntry();
    Working(form.transaction).hasCheckRefund = true;
    form.hook().CreateCreditCardJournalEntry();
    EXPECT_THAT(Working(form.transaction).journalEntries, ElementsAre(CardJournalEntry{PayMethod::kVisa}));
    EXPECT_THAT(Shown(), ElementsAre(3101, 2203));
}

TEST_F(CreditMemoTest, AProcessedOneIsLockedShowsItsReceiptAndIsReversedByAVoid) {
    AllowBridgeKeptByVoid();
    company.accounts.Add({.name = "Other Receivables", .type = AccountType::kReceivable});
    Transaction memo = CardSale(TVIEW_CREDIT_MEMO);
    // The memo takes over the card record of a saved payment, so it loads as already processed
    // without a sending of its own.
    memo.card = company.transactions.at(SavePayment()).card;
    CreditMemoForm form(company.Load(company.Add(memo)));
    EXPECT_TRUE(form[form.kReceiptButton].visible);
    EXPECT_FALSE(form[form.kARPicklist].enabled);
    form.hook().OnOnlinePaymentReceipt();
    EXPECT_TRUE(WasShown("Processed Credit Receipt"));

    // The entry written by the void has its second member set to true, which the plain booking in
    // the test above leaves at its default.
    EXPECT_EQ(form.hook().Void(form.Handle(), true), S_OK);
    EXPECT_THAT(Working(form.transaction).journalEntries,
                ElementsAre(CardJournalEntry{PayMethod::kVisa, true}));
}

TEST_F(CreditMemoTest, ItWarnsAgainstARefundByCheckAsWell) {
    CreditMemoForm form(NewMemo());
    // Both buttons of message 3600 end in E_FAIL, so neither of them lets the refund check be
    // created.
    for (const int button : {51, 52}) {
        user.Press(3600, button);
        EXPECT_EQ(form.hook().PrepareToCreateRefundCheck(), E_FAIL);
    }

    // The -1 shows whether the hook writes the value at all: it stays when the form may close, and
    // becomes 1 when the form is kept open.
    int action = -1;
    CardOf(form.transaction).status = Status::kFailed;
    EXPECT_EQ(form.hook().OnQueryCloseEx(0, false, kSave, &action), kSave);
    EXPECT_EQ(action, -1);
    Working(form.transaction).hasCheckRefund = true;
    EXPECT_EQ(form.hook().OnQueryCloseEx(0, false, kSave, &action), kStayOpen);
    EXPECT_EQ(action, 1);
    // Only button 51 of message 3700 lets the save go on while a refund by check is on record.
    user.Press(3700, 51);
    EXPECT_EQ(form.hook().OnQueryCloseEx(0, false, kSave, &action), kSave);
}

class RefundTest : public SalesFormTest {
protected:
    // The charge must be in the refund before the company takes it over. The default has a mode
    // but no charge details, so tests that save such a refund enter a card themselves.
    CTransaction& NewRefund(RefundedCharge charge = {.mode = 2}) {
        Transaction refund = CardSale(TVIEW_CARD_REFUND);
        refund.refunded = charge;
        return company.New(refund);
    }
};

TEST_F(RefundTest, ARefundOfAChargeGoesBackToItsCard) {
    // The payment comes first so that the service knows a charge PX1001. Its 12550 cents and the
    // refund of the same amount give a net of 0.
    SavePayment();
    RefundForm form(NewRefund({1, "PX1001", kVisaMask, DateType32(12, 15, 2029), "M OKAFOR", "97035"}));
    EXPECT_EQ(form.hook().GetCreditCardNumber(), kVisaMask);
    ASSERT_EQ(form.Save(), S_OK);

    EXPECT_EQ(service.Ledger().back().originalId, "PX1001");
    EXPECT_EQ(Request().BillingZIP, "97035");
    EXPECT_EQ(service.NetCents(), 0);
    EXPECT_TRUE(WasShown("Processed Refund Receipt"));
    EXPECT_TRUE(form[form.kProcessedStamp].visible);
}

// The refund record may hold the charge's full number: it goes to the service, yet the card record, the
// sub-form and the receipt only ever see its mask.
TEST_F(RefundTest, TheFullNumberOfTheChargeNeverReachesTheCardRecord) {
    SavePayment();
    // The first charge is named by its id, the second has none and relies on its number; the full
    // number is given in both.
    const RefundedCharge charges[] = {
        {1, "PX1001", kVisaNumber, DateType32(12, 15, 2029), "M OKAFOR", "97035"},
        {3, "", kVisaNumber, DateType32(12, 15, 2029), "M OKAFOR", "97035"}};
    for (const RefundedCharge& charge : charges) {
        // Without this the masked entry of the first charge would satisfy the check for the
        // second.
        journal.Clear();
        RefundForm form(NewRefund(charge));
        ASSERT_EQ(form.Save(), S_OK) << charge.mode;

        EXPECT_EQ(service.Ledger().back().card, kVisaNumber);
        EXPECT_EQ(company.transactions.at(form.transaction.GetRecordNumber()).card->number, kVisaMask);
        EXPECT_TRUE(journal.Has(Journal::kRecord, std::string("SetCreditCardNumber ") + kVisaMask));
        // Entries of every kind are searched, and for twelve digits only, so a number that is
        // masked in part is caught as well.
        for (const Journal::Entry& entry : journal.Entries())
            EXPECT_THAT(entry.text, Not(HasSubstr("411111111111"))) << charge.mode;
    }
}

// The number's field is redrawn as soon as the number is in, before the expiry date and the name follow.
TEST_F(RefundTest, TheCardNumberIsRefreshedBeforeTheRestOfTheCard) {
    RefundForm form(NewRefund({1, "PX1001", kVisaMask, DateType32(12, 15, 2029), "M OKAFOR", "97035"}));
    journal.Clear();
    // Picking another customer makes the form fill in the card of the charge once more, and that
    // run is what the journal records.
    form.PickCustomer(company.customers.Add({.name = "Another"}));

    // Other calls lie between these, so the journal is reduced to the six that matter. The exact
    // match then also fails if one of them is made twice.
    const std::set<std::string> watched = {"SetCreditCardNumber xxxxxxxxxxxx1111",
                                           "SetExpirationDate 12/15/2029",
                                           "SetNameOnCard M OKAFOR",
                                           "refresh 1133",
                                           "refresh 1135",
                                           "refresh 1137"};
    std::vector<std::string> seen;
    for (const Journal::Entry& entry : journal.Entries()) {
        if ((entry.kind == Journal::kForm || entry.kind == Journal::kRecord) && watched.contains(entry.text))
            seen.push_back(entry.text);
    }
    EXPECT_THAT(seen, ElementsAre("SetCreditCardNumber xxxxxxxxxxxx1111", "refresh 1133",
                                  "SetExpirationDate 12/15/2029", "SetNameOnCard M OKAFOR", "refresh 1135",
                                  "refresh 1137"));
}

TEST_F(RefundTest, ARefundThatWasNeverSentIsNoSuccess) {
    // Neither charge has any details and no card is entered, so the prefill fails. The 0x80004005
    // in the log is E_FAIL, the value Save returns.
    for (const RefundedCharge& charge : {RefundedCharge{.mode = 0}, RefundedCharge{.mode = 1}}) {
        journal.Clear();
        EXPECT_EQ(RefundForm(NewRefund(charge)).Save(), E_FAIL);
        EXPECT_TRUE(journal.Has(
            Journal::kLog,
            "PCCP: Refund: Send: Error cannot proceed. prefillResult=0x80004005, CCNumberMatch=1."));
        EXPECT_THAT(Shown(), IsEmpty());
    }
    EXPECT_THAT(service.Ledger(), IsEmpty());
}

TEST_F(RefundTest, ANumberThatIsNotTheCustomersMustBeEnteredAgain) {
    settings.killSwitches["PEX/TxnBasedRefundFeature"] = false;
    StoreCard();
    // The braces pass a RefundedCharge with its own defaults, not the default argument of
    // NewRefund with its mode 2.
    RefundForm form(NewRefund({}));
    // This is the mask of the MasterCard number entered below. The mask is refused and the focus
    // goes back to the number's field, while the full number is accepted.
    form.EnterCard("xxxxxxxxxxxx4444");
    EXPECT_EQ(form.Save(), MakeHResult(0x800416D3));
    EXPECT_EQ(form.window.manager.focus, 1133);

    form.EnterCard(TestCard::kMasterCard);
    EXPECT_EQ(form.Save(), S_OK);
    EXPECT_EQ(service.NetCents(), -12550);
}

TEST_F(RefundTest, ARefundCanBeVoidedFromItsReceipt) {
    AllowBridgeKeptByVoid();
    RefundForm form(NewRefund());
    form.EnterCard(kVisaNumber);
    // The button is set up beforehand because the receipt appears within Save. The void makes that
    // save fail, though the refund had been sent.
    user.Press(kReceiptDialog, kVoidButton);
    EXPECT_EQ(form.Save(), E_FAIL);
    EXPECT_TRUE(service.Ledger().at(0).voided);
}

TEST_F(RefundTest, ACreditedRefundIsNotSentAgainWhenItsSaveHasFailed) {
    RefundForm form(NewRefund());
    form.EnterCard(kVisaNumber);
    // The fault strikes once, after the service has credited the refund. The second save must only
    // store it: a second sending would give -25100 instead of -12550.
    faults.Fail("CTransaction::Save", 1);
    EXPECT_EQ(form.Save(), E_FAIL);
    form.LayOut();
    EXPECT_EQ(form.Save(), S_OK);
    EXPECT_EQ(service.NetCents(), -12550);
}

TEST_F(RefundTest, TheCheckBoxMovesAsideForAnotherCurrency) {
    RefundForm form(NewRefund());
    form[1110].rect.x = 90;
    form[1138].rect.x = 12;
    // The preference changes after the form is built and takes effect when the customer is picked.
    // The check box then moves from 12 to 102, which is 12 to the right of 1110 at 90.
    preferences.multiCurrency = true;
    form.PickCustomer(company.customers.Add({.name = "Abroad", .currency = "EUR"}));
    EXPECT_FALSE(form[1138].enabled);
    EXPECT_EQ(form[1138].rect.x, 102);
    EXPECT_TRUE(form[1154].visible);
    EXPECT_FALSE(form.hook().SendRequired());
}

}  // namespace
