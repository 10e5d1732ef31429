// What is particular to Receive Payments: its reactions, and authorising and capturing.
#include "standin/host/Permissions.h"
#include "tests/fixtures/SalesFormTest.h"

namespace {

using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Form = ReceivePaymentsForm;
using enum FormQueryCloseActionType;

class ReceivePaymentsTest : public SalesFormTest {
protected:
    static constexpr int kYes = 0;  // The first button of a yes-or-no question.

    // Saves an authorization and loads it again, so a test starts from what the record holds and
    // not from the state of the form that made it.
    CTransaction& Authorization() { return company.Load(SavePayment(Form::kAuthorization)); }

    // The objects that the states move, and their anchors: the A/R control at 200 with its label at 180,
    // its places at 70 (5605) and 120 (5623); the amounts 31 apart from 100 down, the lines to be moved
    // among them at 0.
    static void PlaceMovables(Form& form) {
        // The label lies 20 to the left of its control (200 - 180), a gap that must survive every
        // move: a control at 70 has its label at 50, one at 120 has it at 100.
        form[5605].rect.x = 70;
        form[5623].rect.x = 120;
        form[5601].rect = {200, 0, 50, 9};
        form[5602].rect = {180, 0, 18, 9};
        form[5689].rect.y = 100;
        form[5694].rect.y = 131;
        form[5711].rect = {5, 0, 40, 9};
        form[5701].rect = {5, 0, 60, 9};
    }

    // Reduces the menu to its ids in their order, so that a test can compare the whole menu at
    // once.
    std::vector<int> EditMenu() const {
        std::vector<int> ids;
        for (const EntryForms::MenuItem& item : entryForms.editMenu)
            ids.push_back(item.id);
        return ids;
    }
};

TEST_F(ReceivePaymentsTest, TheMethodDecidesWhetherThePaymentGoesOnline) {
    // Both the name and the type of a method count: "master card" has only a name and goes online,
    // Zorvat goes online through its type. The process button is a separate matter, being disabled
    // for Zorvat although that payment is online.
    const struct {
        RecNum method;
        const char* processEnabled;
        bool online;
        // Tells whether a number entered earlier survives the pick. Having no method (0) keeps it
        // although nothing goes online; cash and Barter drop it.
        bool keepsCard;
    } cases[] = {
        {company.MethodOf(PayMethod::kDiscover), "ProcessPaymentState=1", true, true},
        {company.paymentMethods.Add({"master card"}), "ProcessPaymentState=1", true, true},
        {company.paymentMethods.Add({"Barter"}), "ProcessPaymentState=1", false, false},
        {company.MethodOf(PayMethod::kCash), "ProcessPaymentState=0", false, false},
        {company.paymentMethods.Add({"Zorvat", PayMethod::kECheck}), "ProcessPaymentState=0", true, true},
        {0, "ProcessPaymentState=1", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CPayMeth(c.method).GetName());
        Form form(NewSale());
        // The card is entered before the method is picked, since the test is about what the pick
        // does to a number already there. The ribbon is emptied afterwards to leave only the two
        // updates of the pick.
        form.EnterCard(kVisaNumber);
        form.ribbon.clear();
        form.PickMethod(c.method);
        EXPECT_THAT(form.ribbon, ElementsAre(c.processEnabled, c.online ? "IsProcessPaymentChecked=1"
                                                                        : "IsProcessPaymentChecked=0"));
        EXPECT_EQ(form.hook().SendRequired(), c.online);
        // The hook gives out the mask even though the full number was entered.
        EXPECT_EQ(form.hook().GetCreditCardNumber(), c.keepsCard ? kVisaMask : "");
    }
}

TEST_F(ReceivePaymentsTest, ACustomerBringsHisStoredCardAndMethod) {
    StoreCard(TestCard::kMasterCard);
    company.customers[customer].preferredMethod = company.MethodOf(PayMethod::kMasterCard);
    Form form(company.New({}));
    // The default differs from the customer's own method, so the first pick shows that the
    // preferred method wins over it.
    form.defaultMethod = company.MethodOf(PayMethod::kCash);

    form.PickCustomer(customer);
    EXPECT_EQ(form.hook().GetCreditCardNumber(), "xxxxxxxxxxxx4444");
    EXPECT_EQ(form.hook().GetExpirationDate(), DateType32(8, 15, 2029));
    EXPECT_TRUE(form.hook().SendRequired());

    // This customer has neither a card nor a preferred method. The card of the one before must be
    // gone, and the method falls back to the form's default.
    form.PickCustomer(company.customers.Add({.name = "Walk-in"}));
    EXPECT_EQ(form.hook().GetCreditCardNumber(), "");
    EXPECT_EQ(Working(form.transaction).paymentMethod, form.defaultMethod);
}

TEST_F(ReceivePaymentsTest, TheTaxIsThatOfThePaidPartOfEachInvoice) {
    // Each invoice is really added to the company, because the applied line carries totals and a
    // payment but no tax; the tax has to be looked up on the invoice.
    const auto invoiceLine = [&](int64_t tax, int64_t total, int64_t paid) {
        const RecNum invoice = company.Add({.type = TVIEW_INVOICE, .salesTax = Cents(tax)});
        return AppliedLine{.invoice = invoice,
                           .invoiceTotal = Cents(total),
                           .amountDue = Cents(total),
                           .payment = Cents(paid)};
    };
    Transaction payment = CardSale();
    // Half of the first invoice is paid, so 800 * 5400 / 10800 = 400 of its tax counts. The
    // invoice 9999 was never added and gives nothing, the third has no tax, and the last is paid
    // in full with 150. Together that is 550.
    payment.applied = {invoiceLine(800, 10800, 5400),
                       {.invoice = 9999},
                       invoiceLine(0, 5000, 5000),
                       invoiceLine(150, 2150, 2150)};
    CreditCardPayment card(&NewSale());
    EXPECT_EQ(Form(company.New(payment)).hook().SetSalesTax(&card), S_OK);
    EXPECT_EQ(card.GetSalesTaxDollars() * 100 + card.GetSalesTaxCents(), 550u);

    // The same card object still holds the 550 from above. A payment without applied lines must
    // take that tax away, not just leave it alone, so these two steps belong in this order.
    EXPECT_EQ(Form(NewSale()).hook().SetSalesTax(&card), S_OK);
    EXPECT_FALSE(card.HaveSalesTax());
}

TEST_F(ReceivePaymentsTest, ANewNumberIsOfferedForTheCustomersRecord) {
    const int offer = User::Code(122, 35);
    Form form(NewSale());
    form.EnterCard(kVisaNumber, "7", "30");
    // The first button, 0, is yes, so 1 turns the offer down. This holds for one offer; the later
    // ones are not refused.
    user.Answer(offer, 1);
    form.hook().SaveCreditCardNumberToCustomer();
    // Now another user holds the customer's record, so the number cannot be written and the record
    // must still be empty after both attempts.
    company.locks.SecondUserTakes(WriteLocks::OfCustomer(customer));
    form.hook().SaveCreditCardNumberToCustomer();
    EXPECT_EQ(company.customers[customer].card.number, "");

    company.locks.SecondUserReleases(WriteLocks::OfCustomer(customer));
    form.hook().SaveCreditCardNumberToCustomer();
    EXPECT_EQ(company.customers[customer].card.number, kVisaNumber);
    // The year was entered as "30" and is stored as 2030.
    EXPECT_EQ(company.customers[customer].card.expiry.GetYear(), 2030);
    // Four calls bring three offers: the last call finds the number already on the customer's
    // record.
    form.hook().SaveCreditCardNumberToCustomer();
    EXPECT_THAT(Shown(), ElementsAre(offer, offer, offer));
}

TEST_F(ReceivePaymentsTest, NoNumberIsOfferedWhileTheCompanyKeepsNoFullNumbers) {
    world.Get<CardSecurity>().pabpEnabled = false;
    for (const std::string stored : {"", TestCard::kMasterCard}) {
        SCOPED_TRACE(stored);
        if (!stored.empty()) StoreCard(stored);
        // Read after StoreCard, so it is the expiry date that must still be there at the end, with
        // or without a stored card.
        const DateType32 expiry = company.customers[customer].card.expiry;
        Form form(NewSale());
        form.EnterCard(kVisaNumber, "7", "30");
        // A yes is prepared although no question is expected. If the offer were made after all,
        // the record would change and the checks below would fail too.
        user.Answer(User::Code(122, 35), kYes);
        form.hook().SaveCreditCardNumberToCustomer();
        EXPECT_THAT(Shown(), IsEmpty());
        EXPECT_EQ(company.customers[customer].card.number, stored);
        EXPECT_EQ(company.customers[customer].card.expiry, expiry);
    }
}

TEST_F(ReceivePaymentsTest, FundsAreAuthorisedAndLaterCaptured) {
    // The first form only reserves the money: its save shows a message and a receipt, but the
    // service's net stays at 0. The second form captures it, and only then does the net become
    // 12550.
    Form first(NewSale(), Form::kAuthorization);
    EXPECT_TRUE(first.hook().ShouldHideUndepositedFunds());
    // While authorizing, the hook answers 0 to the 4 it is given, so the table has no lines. Once
    // capture is on it answers 4.
    EXPECT_EQ(first.hook().OnTableGetItemCount(4), 0);
    EXPECT_TRUE(first[5703].visible);
    first.EnterCard(kVisaNumber);
    ASSERT_EQ(first.Save(), S_OK);
    EXPECT_THAT(Shown(), ElementsAre(122090, kReceiptDialog));
    EXPECT_EQ(service.NetCents(), 0);

    // A new form is loaded by record number, so all it knows of the authorization comes from what
    // was saved.
    Form later(company.Load(first.transaction.GetRecordNumber()));
    char view[CReceivePaymentState::kViewNameSize] = "";
    EXPECT_TRUE(later.hook().ProvidingViewName(view));
    EXPECT_STREQ(view, "Authorization");
    // The caption names what a click will do and not the present state: it reads Enable Payment as
    // long as capture is off.
    EXPECT_EQ(later[5706].text, "Enable Payment");
    // An authorization that was only loaded has nothing to send. The toggle below is what makes
    // the save send a capture.
    EXPECT_FALSE(later.hook().SendRequired());

    later.hook().ToggleEnableCaptureState();
    EXPECT_EQ(later[5706].text, "Disable Payment");
    EXPECT_EQ(later.hook().OnTableGetItemCount(4), 4);
    ASSERT_EQ(later.Save(), S_OK);
    EXPECT_EQ(service.Ledger().back().type, PEXTxType::kCapture);
    EXPECT_EQ(service.NetCents(), 12550);
    EXPECT_EQ(later.hook().GetProcessPaymentDisplayType(), 0);
    // The journal is not cleared in this test, so this covers both forms from beginning to end.
    EXPECT_THAT(journal.Texts(Journal::kAssertion), IsEmpty());
}

TEST_F(ReceivePaymentsTest, AnAuthorisationRefusesAMethodThatIsNoCard) {
    Form form(NewSale(), Form::kAuthorization);
    // The refused method is not replaced by the one before it: the payment is left without a valid
    // method, while the process button stays checked.
    form.PickMethod(company.MethodOf(PayMethod::kCash));
    EXPECT_THAT(Shown(), ElementsAre(124031));
    EXPECT_FALSE(form.transaction.GetPaymentMethod().IsValid());
    EXPECT_EQ(form.ribbon.back(), "IsProcessPaymentChecked=1");
}

TEST_F(ReceivePaymentsTest, SavingAnAuthorisationOfflineAsksFirst) {
    // The reason for closing picks the question: 0 and -2 lead to 15225, -4 and -3 to 15227.
    // Answer 0 keeps the form open, 3 saves online and 4 saves offline.
    const struct {
        int16_t reason;
        int message;
        int answer;
        FormQueryCloseActionType action;
        bool online;
    } cases[] = {{0, 15225, 0, kStayOpen, false},
                 {-4, 15227, 3, kSave, true},
                 {-3, 15227, 4, kSave, false},
                 {-2, 15225, 4, kSave, false}};
    for (const auto& c : cases) {
        // Each row gets new forms, since an answer changes whether the payment is sent and would
        // otherwise carry over into the next row.
        Form fresh(NewSale(), Form::kAuthorization);
        fresh.TickProcessPayment(false);
        user.Answer(c.message, c.answer);
        EXPECT_EQ(fresh.hook().OnQueryClose(c.reason, false, kSave), c.action) << c.reason;
        EXPECT_EQ(fresh.hook().SendRequired(), c.online);

        Form obtained(Authorization());
        // The changed amount is what brings up the question for an authorization already obtained.
        // Its messages are numbered one higher, 15226 and 15228.
        obtained.EnterAmount(Cents(12000));
        user.Answer(c.message + 1, c.answer);
        EXPECT_EQ(obtained.hook().OnQueryClose(c.reason, false, kSave), c.action) << c.reason;
        EXPECT_EQ(obtained.hook().SendRequired(), c.online);
        // An authorization that goes online here turns into a posting payment; otherwise it stays
        // non-posting.
        EXPECT_EQ(obtained.transaction.IsNonPosting(), !c.online);
        // Answer 4 saves but gives up the edit, so the amount returns to the authorized 12550.
        // After answers 0 and 3 the 12000 stays.
        EXPECT_EQ(obtained.transaction.GetAmount(), Cents(c.answer == 4 ? 12550 : 12000));
    }
}

TEST_F(ReceivePaymentsTest, CapturingAFifthMoreOrLessThanWasAuthorisedAsksFirst) {
    Form form(Authorization());
    form.hook().ToggleEnableCaptureState();
    // A fifth of 12550 is 2510, so the limits are 12550 - 2510 = 10040 and 12550 + 2510 = 15060.
    // Both limits still pass; one cent beyond either of them brings the question.
    const std::pair<int64_t, FormQueryCloseActionType> cases[] = {
        {10040, kSave}, {15060, kSave}, {10039, kStayOpen}, {15061, kStayOpen}};
    for (const auto& [cents, action] : cases) {
        // Answer 1 keeps the form open, so a kSave also proves that the question was not asked.
        user.Answer(User::Code(122, 99), 1);
        form.EnterAmount(Cents(cents));
        EXPECT_EQ(form.hook().OnQueryClose(0, false, kSave), action) << cents;
    }
}

TEST_F(ReceivePaymentsTest, TurningCaptureOffRestoresTheAuthorisation) {
    Form form(Authorization());
    // The payment gets one line that is not applied yet. Each toggle is expected to run the
    // automatic application once, hence the counts 1 and 2.
    Working(form.transaction).applied = {{.invoice = 5, .applied = false, .payment = Cents(100)}};
    form.hook().ToggleEnableCaptureState();
    EXPECT_EQ(form.autoApplies, 1);
    // Stands for what happens to a payment while capture is on: a line is applied and the amount
    // changes to 100. Turning capture off has to undo this.
    Working(form.transaction).applied[0].applied = true;
    Working(form.transaction).amount = Cents(100);

    form.ribbon.clear();
    form.hook().ToggleEnableCaptureState();
    EXPECT_EQ(form.autoApplies, 2);
    // The amount comes back as authorized and no longer counts as edited, and the card still
    // carries the id of the authorization, without which it could not be captured later.
    EXPECT_EQ(form.transaction.GetAmount(), Cents(12550));
    EXPECT_FALSE(form.transaction.GetAmountEditFlag());
    EXPECT_TRUE(form.transaction.IsNonPosting());
    EXPECT_FALSE(form.hook().SendRequired());
    EXPECT_EQ(CardOf(form.transaction).transactionId, "PX1001");
    EXPECT_THAT(form.ribbon,
                ElementsAre("IsProcessPaymentChecked=1", "ProcessPaymentState=0", "SetTextDisablePayment=1"));
}

TEST_F(ReceivePaymentsTest, CaptureStaysOffWithoutTheRightsOrTheLock) {
    const RecNum authorization = SavePayment(Form::kAuthorization);
    Permissions& permissions = world.Get<Permissions>();
    // Each step assigns the whole permissions object, so the obstacle before it is lifted. The
    // last one empties it, which leaves another user's lock as the only thing in the way.
    const std::function<void()> obstacles[] = {
        [&] { permissions = {.unapprovedFeatures = {1031}}; },
        [&] {
            permissions = {.deniedRights = {{6, 1}}};
        },
        [&] {
            permissions = {.deniedRights = {{6, 5}}};
        },
        [&] { permissions = {}, company.locks.SecondUserTakes(WriteLocks::OfTransaction(authorization)); },
    };
    for (const auto& obstruct : obstacles) {
        // The form is loaded before the obstacle is put up, so it is the toggle that has to check
        // the rights and the lock, not the loading.
        Form form(company.Load(authorization));
        obstruct();
        // The toggle returns true even though capture stays off, so its result does not tell
        // whether the state has changed; the checks that follow do.
        EXPECT_TRUE(form.hook().ToggleEnableCaptureState());
        EXPECT_TRUE(form.transaction.IsNonPosting());
        EXPECT_TRUE(form.hook().ShouldBypassAutoApply());
    }
}

TEST_F(ReceivePaymentsTest, ACaptureIsStillAskedForAfterAVoidThatFellThrough) {
    AllowBridgeKeptByVoid();
    Form form(Authorization());
    form.hook().ToggleEnableCaptureState();
    // The first void ends with this answer. The second gets as far as the service, whose reply
    // cannot be read. Neither may lose the capture that was asked for.
    user.Answer(User::Code(111, 8), 1);
    form.hook().Void(form.Handle(), false);
    EXPECT_TRUE(form.hook().SendRequired());

    service.cannedVoidAnswer = "nonsense";
    form.hook().Void(form.Handle(), false);
    EXPECT_TRUE(form.hook().SendRequired());
}

TEST_F(ReceivePaymentsTest, AVoidedAuthorisationCanNoLongerBeCaptured) {
    AllowBridgeKeptByVoid();
    Form form(Authorization());
    // Capture is on when the void begins, so the void must also take the payment back to
    // non-posting, and hide 5706 so that capture cannot be turned on again.
    form.hook().ToggleEnableCaptureState();
    form.hook().Void(form.Handle(), false);

    EXPECT_TRUE(service.Ledger().at(0).voided);
    EXPECT_EQ(CardOf(form.transaction).status, Status::kVoided);
    EXPECT_TRUE(form.transaction.IsNonPosting());
    EXPECT_FALSE(form[5706].visible);
    // Only what the save shows is to count. It must succeed without any message, as nothing is
    // left to send.
    journal.Clear();
    EXPECT_EQ(form.Save(), S_OK);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(ReceivePaymentsTest, UndoLeavesTheAuthoriseMode) {
    Form form(NewSale(), Form::kAuthorization);
    // The hook returns 1 when the undo has worked. When it fails, as with the fault below, it
    // gives back the 7 it was handed.
    EXPECT_EQ(form.hook().OnUndo(7), 1);
    EXPECT_FALSE(form.transaction.IsNonPosting());
    EXPECT_EQ(form[5684].text, "Amounts for Selected Invoices");
    faults.Fail("CTransaction::UndoChanges");
    EXPECT_EQ(form.hook().OnUndo(7), 7);
}

TEST_F(ReceivePaymentsTest, ACustomersOpenAuthorisationIsOffered) {
    // At first the customer has no authorization. Next there is one but nothing is chosen in the
    // dialog, and the name change is again not handled.
    EXPECT_FALSE(Form(NewSale()).hook().HandledNameChange());
    const RecNum authorization = SavePayment(Form::kAuthorization);
    Form form(NewSale());
    EXPECT_FALSE(form.hook().HandledNameChange());

    // The answer of this dialog is the record number of the chosen authorization. Only then is the
    // change handled, and that record is requested with code 1513.
    user.Answer(EntryForms::kAuthorizationsDialog, static_cast<int>(authorization));
    EXPECT_TRUE(form.hook().HandledNameChange());
    EXPECT_EQ(entryForms.requests.at(0).recordNumber, static_cast<int32_t>(authorization));
    EXPECT_EQ(entryForms.requests.at(0).code, 1513);
}

TEST_F(ReceivePaymentsTest, TheEditMenuOfAnAuthorisationOffersItsCapture) {
    Form form(Authorization());
    SetMenuStateTag menu{MenuGetEditOffset(), true};
    form.hook().OnSetMenuState(&menu);
    EXPECT_THAT(EditMenu(), ElementsAre(133, 329));

    // The same menu is filled a second time. The exact list also shows that nothing of the locked
    // menu is left over: 133 is gone, and 329 appears once.
    menu.locked = false;
    form.hook().OnSetMenuState(&menu);
    EXPECT_THAT(EditMenu(), ElementsAre(208, 419, 329, 420, 421));
    EXPECT_THAT(entryForms.menuCommands, ElementsAre(Pair(1517, true), Pair(1519, false)));
}

TEST_F(ReceivePaymentsTest, TheEntryFieldsGiveWayToTheProcessedView) {
    // The order counts, repeats included: 5673, 5676 and 5681 are enabled first and hidden later,
    // the last two of them twice.
    const std::vector<std::string> entry = {
        "enable 5604", "enable 5603", "enable 5673", "enable 5676", "enable 5681", "enable 5613",
        "show 14349",  "show 14350",  "show 14351",  "show 14352",  "show 14353",  "show 14354",
        "hide 5611",   "hide 5672",   "hide 5673",   "hide 5675",   "hide 5676",   "hide 5680",
        "hide 5681",   "hide 5598",   "hide 5676",   "hide 5681",   "show 5671"};
    // The counterpart of the list above. The fields are disabled before the processed view shows
    // some of them again, so 5673, 5676 and 5681 end up visible but closed. More is hidden here
    // than was shown there: 14355 to 14360 as well.
    const std::vector<std::string> processed = {
        "disable 5604", "disable 5603", "disable 5673", "disable 5676", "disable 5681", "disable 5613",
        "hide 14349",   "hide 14350",   "hide 14351",   "hide 14352",   "hide 14353",   "hide 14354",
        "hide 14355",   "hide 14356",   "hide 14357",   "hide 14358",   "hide 14359",   "hide 14360",
        "show 5611",    "show 5672",    "show 5673",    "show 5675",    "show 5676",    "show 5680",
        "show 5681",    "show 5598",    "disable 5598"};

    Form fresh(NewSale());
    journal.Clear();
    fresh.hook().InitFormElements();
    EXPECT_TRUE(CalledInTurn(entry));

    // SavePayment works through a form of its own, so the journal must be cleared after it and
    // after the loading.
    Form paid(company.Load(SavePayment()));
    journal.Clear();
    paid.hook().InitFormElements();
    EXPECT_TRUE(CalledInTurn(processed));
}

TEST_F(ReceivePaymentsTest, LeavingTheAuthoriseAndCaptureLayoutsRestoresThePayment) {
    Form form(NewSale());
    // The objects need known places, because the capture part below moves two of them by the
    // position of 5689.
    PlaceMovables(form);
    journal.Clear();
    form.hook().RestoreNonAuthorizeElements();
    EXPECT_THAT(Calls(), ElementsAre("title 5622 Customer Payment", "hide 5700",
                                     "title 5684 Amounts for Selected Invoices", "show 5656", "show 1527",
                                     "hide 5703", "enable 5616"));
    journal.Clear();
    // Both 5711 and 5701 go back to the height of 5689, which is 100, and keep their own left edge
    // and size. The exact match allows no call besides these.
    form.hook().RestoreNonCaptureElements();
    EXPECT_THAT(Calls(),
                ElementsAre("position 5711 5,100 40x9", "position 5701 5,100 60x9", "show 5688", "show 5689",
                            "hide 5701", "hide 5702", "hide 5711", "hide 5709", "hide 5710", "show 5691",
                            "show 5692", "show 5694", "hide 5697", "show 5693", "hide 5704", "hide 5706",
                            "enable 5603", "enable 5604", "enable 5673", "enable 5613", "enable 5676",
                            "enable 5681", "hide 5708", "hide 5707", "ribbon ShowEnableDisablePayment=0"));
}

// A payment that waits to be sent keeps its check box hidden but enabled, and shows only the icon.
TEST_F(ReceivePaymentsTest, APaymentToBeSentIsLaidOutInTurn) {
    Form form(NewSale());
    // The box is ticked before the journal is cleared, so InitFormElements has to produce the
    // layout from the payment's state.
    ASSERT_EQ(form.TickProcessPayment(true), S_OK);
    journal.Clear();
    form.hook().InitFormElements();
    EXPECT_TRUE(CalledInTurn({"hide 901", "enable 901", "hide 903", "hide 904", "show 902"}));
}

TEST_F(ReceivePaymentsTest, AFreshAuthorisationIsLaidOutInTurn) {
    Form form(NewSale(), Form::kAuthorization);
    journal.Clear();
    form.hook().InitFormElements();
    // What is hidden here is shown again by the two Restore methods tested above: 5656 by
    // RestoreNonAuthorizeElements, 5688, 5689 and 5691 to 5694 by RestoreNonCaptureElements. A new
    // entry here needs its counterpart there.
    EXPECT_TRUE(CalledInTurn({"title 5622 Customer Payment", "show 5700", "title 5684 Amounts", "hide 5688",
                              "hide 5689", "show 5701", "show 5702", "hide 5691", "hide 5692", "hide 5693",
                              "hide 5694", "hide 5656", "show 5703", "disable 5616"}));
}

// On the form with the alert bar, the A/R control goes back to its usual place while capture is on.
TEST_F(ReceivePaymentsTest, TheCaptureToggleLaysOutInTurn) {
    Form form(Authorization(), Form::kPayment, HostFormId::kReceivePaymentsWithAlertBar);
    PlaceMovables(form);
    journal.Clear();
    form.hook().ToggleEnableCaptureState();
    // Turning capture on takes the A/R control to the place of 5623 at 120 and its label to 120 -
    // 20 = 100. The two lines go to 110, which is 10 below the top of 5689.
    EXPECT_TRUE(CalledInTurn(
        {"position 5601 120,0 50x9", "position 5602 100,0 18x9", "title 5622 Customer Payment",
         "title 5706 Disable Payment", "ribbon SetTextDisablePayment=0", "enable 5604", "hide 5707",
         "show 5709", "show 5710", "hide 5708", "enable 5616", "enable 5613", "show 5694", "hide 5697",
         "show 5693", "position 5711 5,110 40x9", "position 5701 5,110 60x9", "refresh 5616"}));
    journal.Clear();
    // The second toggle is the way back: the control returns to the place of 5605 at 70, the label
    // to 50, and the lines go to 115. The fields opened before are closed again.
    form.hook().ToggleEnableCaptureState();
    EXPECT_TRUE(
        CalledInTurn({"position 5601 70,0 50x9", "position 5602 50,0 18x9", "title 5622 Customer Payment",
                      "title 5706 Enable Payment", "ribbon SetTextDisablePayment=1", "disable 5604",
                      "show 5707", "hide 5709", "hide 5710", "show 5708", "disable 5708", "hide 5693",
                      "hide 5697", "hide 5694", "disable 5616", "disable 5613", "position 5711 5,115 40x9",
                      "position 5701 5,115 60x9", "refresh 5616"}));
}

TEST_F(ReceivePaymentsTest, AnAuthorisationWaitingForCaptureIsLaidOutInTurn) {
    Form form(Authorization());
    journal.Clear();
    form.hook().InitFormElements();
    // 5617 and 5678 are shown and then disabled, so they can be read but not used, whereas 5706 is
    // left enabled because it starts the capture.
    EXPECT_TRUE(CalledInTurn({"show 5703",
                              "title 5622 Customer Payment",
                              "title 5706 Enable Payment",
                              "ribbon SetTextDisablePayment=1",
                              "show 5706",
                              "enable 5706",
                              "show 5617",
                              "disable 5617",
                              "show 5678",
                              "disable 5678",
                              "disable 5616",
                              "ribbon ProcessPaymentState=1",
                              "disable 5604",
                              "disable 5613",
                              "title 5684 Amounts",
                              "show 5701",
                              "show 5711",
                              "hide 5691",
                              "hide 5692",
                              "hide 5693",
                              "hide 5694",
                              "show 5707",
                              "ribbon ShowEnableDisablePayment=1"}));

    // The toggle lays out the form itself, so the journal is cleared after it. InitFormElements
    // must then reach the capture layout on its own, with 5604, 5613 and 5616 open again.
    form.hook().ToggleEnableCaptureState();
    journal.Clear();
    form.hook().InitFormElements();
    EXPECT_TRUE(CalledInTurn({"hide 5703", "hide 5706", "enable 5616", "ribbon ProcessPaymentState=1",
                              "enable 5604", "enable 5613", "ribbon ShowEnableDisablePayment=0"}));
}

TEST_F(ReceivePaymentsTest, AVoidedAuthorisationIsLaidOutInTurn) {
    AllowBridgeKeptByVoid();
    // The expected calls are kept in three parts, because a void with capture on has extra steps
    // in the middle; the first and last parts are the same either way.
    const std::vector<std::string> untilVoided = {"title 5706 Enable Payment",
                                                  "ribbon SetTextDisablePayment=1",
                                                  "hide 5706",
                                                  "ribbon ShowEnableDisablePayment=0",
                                                  "ribbon ProcessPaymentState=1",
                                                  "enable 5603",
                                                  "enable 5604",
                                                  "enable 5673",
                                                  "enable 5613",
                                                  "enable 5676",
                                                  "enable 5681"};
    // Capture had brought the A/R control back from its place beside the alert bar.
    const std::vector<std::string> captureUndone = {"position 5601 70,0 50x9",
                                                    "position 5602 50,0 18x9",
                                                    "title 5622 Customer Payment",
                                                    "show 5703",
                                                    "refresh 5616",
                                                    "disable 5616"};
    // The two record calls stand among the form calls on purpose: the status and the type are set
    // after 5700 is shown and before the rest is hidden, and moving them would break the sequence.
    const std::vector<std::string> afterVoid = {"hide 5682",
                                                "hide 5708",
                                                "show 5704",
                                                "disable 5704",
                                                "hide 5707",
                                                "show 5700",
                                                "record SetPaymentStatus",
                                                "record SetCreditCardTransactionType",
                                                "hide 5669",
                                                "hide 5620",
                                                "hide 5687",
                                                "hide 5688",
                                                "hide 5689",
                                                "hide 5711",
                                                "hide 5709",
                                                "hide 5710",
                                                "hide 5693",
                                                "hide 5694",
                                                "show 5701",
                                                "show 5702",
                                                "hide 5617",
                                                "hide 5678"};
    for (const bool captureOn : {false, true}) {
        SCOPED_TRACE(captureOn);
        // The layout with the alert bar is needed here because the undone capture is expected to
        // move the A/R control, to 70 with its label at 50.
        Form form(Authorization(), Form::kPayment, HostFormId::kReceivePaymentsWithAlertBar);
        PlaceMovables(form);
        if (captureOn) form.hook().ToggleEnableCaptureState();
        journal.Clear();
        form.hook().Void(form.Handle(), false);
        std::vector<std::string> run = untilVoided;
        // With capture on, its layout has to be undone before the voided one is built, so this
        // part goes between the other two.
        if (captureOn) run.insert(run.end(), captureUndone.begin(), captureUndone.end());
        run.insert(run.end(), afterVoid.begin(), afterVoid.end());
        EXPECT_TRUE(CalledInTurn(run));
    }
}

TEST_F(ReceivePaymentsTest, ControlsMoveWithTheState) {
    // The two methods are static and need only a window, so they are tested here without a form or
    // a payment.
    FormWinTag window(5599, nullptr);
    window[5689].rect.y = 100;
    window[5694].rect.y = 131;
    window[5711].rect = {5, 0, 40, 9};
    // The window is kept from one pass to the next, so the height must be worked out from 5689 at
    // 100 and not from where the label is now: mode 5 after mode 4 gives 110 again, not 120.
    for (const auto& [mode, top] : {std::pair{2, 115}, {3, 100}, {4, 110}, {5, 110}}) {
        CReceivePaymentState::ShiftOrRestoreReadOnlyLabelsAndFields(&window, mode);
        EXPECT_EQ(window[5711].rect, (FormRect{5, static_cast<int16_t>(top), 40, 9})) << mode;
    }

    window[5605].rect.x = 70;
    // The control is hidden. With the last argument false it stays at 200; with true it moves to
    // the place of 5605 at 70 all the same, and its label follows from 180 to 50.
    window[5601] = {.rect = {200, 0, 50, 9}, .visible = false};
    window[5602].rect.x = 180;
    CReceivePaymentState::ShiftOrRestoreARControl(&window, true, false);
    EXPECT_EQ(window[5601].rect.x, 200);
    CReceivePaymentState::ShiftOrRestoreARControl(&window, true, true);
    EXPECT_EQ(window[5601].rect, (FormRect{70, 0, 50, 9}));
    EXPECT_EQ(window[5602].rect.x, 50);
}

}  // namespace
