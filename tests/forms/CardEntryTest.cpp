// How a card gets onto a form, and that nothing of one card goes out with another.
#include "standin/host/Permissions.h"
#include "tests/fixtures/SalesFormTest.h"

namespace {

using namespace standin;
using testing::ElementsAre;
using Form = ReceivePaymentsForm;

constexpr const char* kMasterCard = TestCard::kMasterCard;

// Adds what is needed to tell one card's data from another's: a second customer, a chip read with
// recognizable texts, and a view of the read data in the request.
class CardEntryTest : public SalesFormTest {
protected:
    CTransaction& NewRefund() {
        Transaction refund = CardSale(TVIEW_CARD_REFUND);
        refund.refunded.mode = 2;
        return company.New(refund);
    }

    // Each part of the chip data has a text of its own, so a test can see which parts went out.
    // The expiry is written year first: 2912 is December 2029.
    static void Dip(CPEXParentFormUI& hook, const char* number, const char* expiry = "2912") {
        hook.PopulateEMVFields(number, expiry, "chip-data", "key-serial", "chip-track", "chip-mode");
    }

    std::string ReadDataSent() {
        // Joins the four fields that can carry read data, a missing one counting as empty. An
        // empty result therefore proves that none of the four carried anything.
        const GatewayFields& sent = Request();
        return sent.Track2Data.value_or("") + sent.ICCRequestData.value_or("") + sent.Ksn.value_or("") +
               sent.SwipeMode.value_or("");
    }

    // His name matches the cardholder of a default swipe, so such a swipe can find him. He prefers
    // Visa, which shows whether a swiped MasterCard or his preference decides the method.
    const RecNum other =
        company.customers.Add({.name = "John Doe", .preferredMethod = company.MethodOf(PayMethod::kVisa)});
};

TEST_F(CardEntryTest, ASwipeFillsTheFormFindsTheCustomerAndIsSentWithItsTrack) {
    // The sale is opened without a customer, so the one it is saved with can only come from the
    // swipe. The name field shows the customer's own spelling, while the card record keeps the
    // name as read from the card. A swipe sets the expiry to the 15th, unlike a chip, which gives
    // the end of the month.
    Form form(company.New({.amount = Cents(900), .depositTo = CardSale().depositTo}));
    form.Swipe(SwipeOf(kMasterCard));
    EXPECT_EQ(form[5603].text, "John Doe");
    EXPECT_EQ(CardOf(form.transaction).nameOnCard, "Doe, John");
    EXPECT_EQ(CardOf(form.transaction).expiry, DateType32(12, 15, 2029));
    EXPECT_EQ(form.transaction.GetPaymentMethod().GetType(), PayMethod::kMasterCard);

    ASSERT_EQ(form.Save(), S_OK);
    EXPECT_EQ(Working(form.transaction).customer, other);
    EXPECT_EQ(service.Ledger().at(0).card, kMasterCard);
    EXPECT_EQ(ReadDataSent(), ";5555555555554444=2912101?");
}

TEST_F(CardEntryTest, AnUnknownCardholderIsEnteredAsTheCardNamesHim) {
    Form form(company.New({}));
    form.Swipe(SwipeOf(kVisaNumber, "ROE/JANE"));
    EXPECT_EQ(form[5603].text, "Roe, Jane");
}

TEST_F(CardEntryTest, ASwipeFillsOnlyAnEmptyAddressAndCutsTheNameToFit) {
    SalesReceiptForm receipt(NewSale(TVIEW_SALES_RECEIPT));
    // A slash in the name turns into a comma and a blank, as ROE/JANE becomes Roe, Jane. A name of
    // 26 slashes thus outgrows the address line and is cut to 41 characters.
    receipt.Swipe(SwipeOf(kVisaNumber, std::string(26, '/')));
    EXPECT_EQ(std::string(receipt.transaction.GetAddressLine(0)).size(), 41u);

    CreditMemoForm memo(NewSale(TVIEW_CREDIT_MEMO));
    memo.Swipe(SwipeOf(kMasterCard));
    // The second swipe finds the address filled and leaves the first name there. The memo's method
    // ends as Visa although both swipes were of a MasterCard.
    memo.Swipe(SwipeOf(kMasterCard, "ROE/JANE"));
    EXPECT_STREQ(memo.transaction.GetAddressLine(0), "Doe, John");
    EXPECT_EQ(memo.transaction.GetPaymentMethod().GetType(), PayMethod::kVisa);
}

TEST_F(CardEntryTest, TheMethodIsFoundByNameThenBySpellingThenByType) {
    const RecNum standard = company.MethodOf(PayMethod::kMasterCard);
    const RecNum byType = company.paymentMethods.Add({"Store card", PayMethod::kMasterCard});
    const RecNum bySpelling = company.paymentMethods.Add({"Master Card"});
    Form form(NewSale());
    // All three methods fit a MasterCard. Each one is hidden once it has been found, so the next
    // dip falls through to the next rule. The one found by type was added before the one found by
    // spelling, so the order of the records cannot explain the result.
    for (const RecNum expected : {standard, bySpelling, byType}) {
        Dip(form.hook(), kMasterCard);
        EXPECT_EQ(Working(form.transaction).paymentMethod, expected);
        company.paymentMethods[expected].hidden = true;
    }
}

TEST_F(CardEntryTest, AChipsExpiryWithoutADayIsTheEndOfItsMonth) {
    // Two digits each are read for year, month and an optional day. 2402 gives the 29th because
    // 2024 is a leap year, and 251207 keeps its own day. A month that does not exist is passed on
    // as it is with day 28, as 2513 and 25 show, and an empty text leaves the year 0.
    const std::pair<const char*, DateType32> cases[] = {
        {"2502", {2, 28, 2025}},  {"2402", {2, 29, 2024}}, {"2504", {4, 30, 2025}}, {"251207", {12, 7, 2025}},
        {"2513", {13, 28, 2025}}, {"251", {1, 31, 2025}},  {"25", {0, 28, 2025}},   {"", {0, 28, 0}}};
    Form form(NewSale());
    for (const auto& [text, expiry] : cases) {
        Dip(form.hook(), kVisaNumber, text);
        EXPECT_EQ(CardOf(form.transaction).expiry, expiry) << text;
    }
}

TEST_F(CardEntryTest, BadSwipesLeaveTheCardOnTheFormAsItWas) {
    Form form(NewSale());
    form.Swipe(SwipeOf(kVisaNumber));
    const CardRecord before = CardOf(form.transaction);
    const std::string good = SwipeOf(kMasterCard);
    // The three inputs are garbage, a good swipe without its last nine characters, and a run of
    // 5000 digits. They go to the same form one after another, so the Visa swiped first has to
    // survive them all. The save then shows that its track survived as well.
    for (const std::string& keys :
         {std::string("%E?;garbage\n"), good.substr(0, good.size() - 9), "%B" + std::string(5000, '5')}) {
        form.Swipe(keys);
        EXPECT_TRUE(CardOf(form.transaction) == before) << keys.substr(0, 20);
    }
    ASSERT_EQ(form.Save(), S_OK);
    EXPECT_EQ(service.Ledger().at(0).card, kVisaNumber);
    EXPECT_EQ(ReadDataSent(), ";4111111111111111=2912101?");
}

TEST_F(CardEntryTest, AfterAFailedReadTheUserMayTryAgain) {
    Form form(NewSale());
    const auto badSwipe = [](Dialog& dialog) { dialog.Type("%B41^X^9999"); };
    // The first swipe window receives an unreadable swipe. Answer 1 to message 15065 opens the
    // window again, and the second one receives the good swipe.
    user.OnDialog(Form::kSwipeDialog, badSwipe);
    user.Answer(15065, 1);
    form.Swipe(SwipeOf(kVisaNumber));
    EXPECT_THAT(Shown(), ElementsAre(3101, 15065, 3101));
    EXPECT_EQ(form.hook().GetCreditCardNumber(), kVisaMask);
}

TEST_F(CardEntryTest, NoSwipeWindowOpensForAProcessedPaymentOrAfterARefusedCommit) {
    const RecNum charge = SavePayment();
    const RecNum authorization = SavePayment(Form::kAuthorization);
    Form(company.Load(charge)).hook().ShowSwipeWindow(nullptr);
    Form(company.Load(authorization)).hook().ShowSwipeWindow(nullptr);
    faults.Fail("CTransactionForm::CommitCurrentField");
    Form(NewSale()).hook().ShowSwipeWindow(nullptr);
    // Three tries leave two messages, one for the charge and one for the authorization. The
    // refused commit ends the third try without any window.
    EXPECT_THAT(Shown(), ElementsAre(122023, 122093));
}

TEST_F(CardEntryTest, ASwipeIntoAFieldIsDivertedAndUndone) {
    const auto swipeIntoMemo = [&](auto&& form, const char* advice) {
        const std::string keys = SwipeOf(kVisaNumber);
        // The first three characters go into the memo field, which is enough for the hook to
        // notice a swipe and open window 3102. The rest is typed there. The memo must return to
        // its old text, whose percent sign alone is not taken for a swipe.
        user.OnDialog(3102, [&](Dialog& dialog) { dialog.Type(keys.substr(3)); });
        form.Type("10% off");
        EXPECT_EQ(form[Form::kMemoField].text, "10% off");
        form.window.manager.Focus(Form::kMemoField);
        form.Type(keys.substr(0, 3));
        EXPECT_EQ(form[Form::kMemoField].text, "10% off");
        EXPECT_TRUE(WasShown(advice));
        EXPECT_EQ(form.hook().GetCreditCardNumber(), "");
    };
    swipeIntoMemo(Form(NewSale()), "click the Swipe icon");
    swipeIntoMemo(RefundForm(NewRefund()), "click the Swipe Card button");
}

TEST_F(CardEntryTest, TheNextCustomerIsNeverChargedOnThePreviousOnesCard) {
    service.typedCard = kMasterCard;
    const auto changeCustomerAndSave = [&](auto&& form) {
        Dip(form.hook(), kVisaNumber);
        form.PickCustomer(other);
        // The method is set to that of the dipped Visa on purpose, so a card kept from the
        // previous customer would not be stopped by a mismatch. The ledger must show the
        // MasterCard set as typedCard instead.
        form.PickMethod(company.MethodOf(PayMethod::kVisa));
        form.TickProcessPayment(true);
        ASSERT_EQ(form.Save(), S_OK);
        EXPECT_EQ(service.Ledger().back().card, kMasterCard);
        EXPECT_EQ(ReadDataSent(), "");
    };
    // Without this right the hooks put no number of the new customer's in the place of the old one.
    world.Get<Permissions>().deniedRights = {{174, 0}};
    changeCustomerAndSave(Form(NewSale()));
    changeCustomerAndSave(SalesReceiptForm(NewSale(TVIEW_SALES_RECEIPT)));
    changeCustomerAndSave(RefundForm(NewRefund()));
}

// Each field of the customer's card is redrawn as soon as its value is in the record. The Sales Receipt
// takes only the customer's expiry date: its number is set empty.
TEST_F(CardEntryTest, TheCustomersCardIsShownAsSoonAsItIsSet) {
    StoreCard(kMasterCard);
    const auto pickCustomer = [&](auto&& form, const char* number) {
        // Drops the calls made while the form was opened, so the sequence below can only come from
        // the change of customer.
        journal.Clear();
        form.PickCustomer(customer);
        EXPECT_TRUE(CalledInTurn({"record SetCreditCardNumber", "refresh 5673", "record SetExpirationDate",
                                  "refresh 5676", "refresh 5681"}));
        EXPECT_EQ(form.hook().GetCreditCardNumber(), number);
        EXPECT_EQ(form.hook().GetExpirationDate(), DateType32(8, 15, 2029));
    };
    pickCustomer(Form(company.New({})), "xxxxxxxxxxxx4444");
    pickCustomer(SalesReceiptForm(company.New({.type = TVIEW_SALES_RECEIPT})), "");
}

TEST_F(CardEntryTest, ASwipedCardOutlastsAChangeOfCustomerButNotTheNextLayout) {
    SalesReceiptForm form(NewSale(TVIEW_SALES_RECEIPT));
    form.Swipe(SwipeOf(kMasterCard));
    form.PickCustomer(other);
    // The other customer prefers Visa, yet the swiped MasterCard and its method stay. After the
    // new layout a change of customer empties the number again.
    EXPECT_EQ(form.hook().GetCreditCardNumber(), "xxxxxxxxxxxx4444");
    EXPECT_EQ(form.transaction.GetPaymentMethod().GetType(), PayMethod::kMasterCard);

    form.LayOut();
    form.PickCustomer(customer);
    EXPECT_EQ(form.hook().GetCreditCardNumber(), "");
}

TEST_F(CardEntryTest, WhatWasReadOfOneCardNeverGoesOutWithAnother) {
    // Its last four digits, and so its mask, are those of the Visa test card.
    constexpr const char* kLookAlike = "4000000000061111";
    // The read that came last wins, and a typed number keeps the read data only if it is the
    // number that was read. Comparing masks would not be enough: the look-alike and the Visa both
    // show as xxxxxxxxxxxx1111. The cardholder's name must change together with the data, and a
    // new layout drops a dipped card altogether.
    const struct {
        const char* name;
        std::function<void(RefundForm&)> enter;
        const char* card;
        const char* readData;
        const char* cardholder;
    } cases[] = {
        {"chip alone", [](auto& form) { Dip(form.hook(), kVisaNumber); }, kVisaNumber,
         "chip-trackchip-datakey-serialchip-mode", "Mina Okafor"},
        {"swipe, same number typed",
         [](auto& form) { form.Swipe(SwipeOf(kVisaNumber)), form.EnterCard(kVisaNumber); }, kVisaNumber,
         ";4111111111111111=2912101?", "Doe, John"},
        {"swipe, other number typed",
         [](auto& form) { form.Swipe(SwipeOf(kLookAlike)), form.EnterCard(kVisaNumber); }, kVisaNumber, "",
         "Mina Okafor"},
        {"chip, other number typed",
         [](auto& form) { Dip(form.hook(), kLookAlike), form.EnterCard(kVisaNumber); }, kVisaNumber, "",
         "Mina Okafor"},
        {"chip, then swipe",
         [](auto& form) { Dip(form.hook(), kVisaNumber), form.Swipe(SwipeOf(kMasterCard)); }, kMasterCard,
         ";5555555555554444=2912101?", "Doe, John"},
        {"swipe, then chip",
         [](auto& form) { form.Swipe(SwipeOf(kMasterCard)), Dip(form.hook(), kVisaNumber); }, kVisaNumber,
         "chip-trackchip-datakey-serialchip-mode", "Mina Okafor"},
        {"chip, then layout", [](auto& form) { Dip(form.hook(), kMasterCard), form.LayOut(); }, kVisaNumber,
         "", "Mina Okafor"},
    };
    company.customers[customer].card.consent = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefundForm form(NewRefund());
        c.enter(form);
        ASSERT_EQ(form.Save(), S_OK);
        EXPECT_EQ(service.Ledger().back().card, c.card);
        EXPECT_EQ(ReadDataSent(), c.readData);
        EXPECT_EQ(Request().NameOnCard, c.cardholder);
    }
}

TEST_F(CardEntryTest, AChargeCarriesAChipsTrackButNotItsData) {
    Form form(NewSale());
    Dip(form.hook(), kVisaNumber);
    ASSERT_EQ(form.Save(), S_OK);
    // A refund sends all four parts of the chip data, as the test above shows, but a charge sends
    // the track alone.
    EXPECT_EQ(ReadDataSent(), "chip-track");
}

TEST_F(CardEntryTest, TheCustomersStoredCardIsNotSentWithASwipedTrack) {
    StoreCard();
    Form form(NewSale());
    form.Swipe(SwipeOf(kMasterCard));
    // Typing the mask selects the customer's stored Visa. The swiped MasterCard's track must then
    // go, and the name sent is that of the stored card.
    form.EnterCard(kVisaMask);
    ASSERT_EQ(form.Save(), S_OK);
    EXPECT_EQ(service.Ledger().at(0).card, kVisaNumber);
    EXPECT_EQ(ReadDataSent(), "");
    EXPECT_EQ(Request().NameOnCard, "M OKAFOR");
}

}  // namespace
