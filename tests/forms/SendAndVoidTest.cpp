// Sending and voiding a card payment from a form.
#include "src/forms/PEXCustomerSaveUI.h"
#include "standin/host/Commands.h"
#include "standin/windows/Clock.h"
#include "tests/fixtures/SalesFormTest.h"

namespace {

using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;
using Form = ReceivePaymentsForm;

// Save returns this when the card number in the form is masked and no stored card of the customer
// fits it.
constexpr HRESULT kReenterNumber = MakeHResult(0x800416D3);
// Used in two ways: as the code expected in Shown() and as the key for scripting an answer, where
// answer 1 turns the online void down.
constexpr int kGoOnlineQuestion = User::Code(111, 8);

// Runs one check against two form types, so the check has to be a generic lambda. Both passes
// share the fixture's service, company and journal: what the first form charged or showed is still
// there when the second is checked.
class SendAndVoidTest : public SalesFormTest {
protected:
    // On both of the forms that charge a card.
    template <class Check>
    void OnEachForm(Check check) {
        Form payment(NewSale());
        check(payment);
        SalesReceiptForm receipt(NewSale(TVIEW_SALES_RECEIPT));
        check(receipt);
    }
};

TEST_F(SendAndVoidTest, AKeyedCardIsChargedShownAuditedAndSavedMasked) {
    OnEachForm([&](auto& form) {
        // Without this, the second pass would also find the first form's receipt dialog in
        // Shown().
        journal.Clear();
        form.EnterCard(kVisaNumber);
        ASSERT_EQ(form.Save(), S_OK);

        // Reads the record back from the company's books rather than from the form, so the checks
        // below cover what was stored. If nothing was saved, at() throws.
        const CardRecord& saved = *company.transactions.at(form.transaction.GetRecordNumber()).card;
        EXPECT_EQ(saved.status, Status::kProcessed);
        EXPECT_EQ(saved.number, kVisaMask);
        EXPECT_EQ(saved.transactionId, service.Ledger().back().id);
        // The service gets the full number while the books and the audit trail hold only the mask.
        EXPECT_EQ(service.Ledger().back().card, kVisaNumber);
        EXPECT_THAT(Shown(), ElementsAre(kReceiptDialog));
        EXPECT_EQ(entryForms.auditTrail.back(), (EntryForms::AuditEntry{"Okafor, Mina", kVisaMask}));
        EXPECT_TRUE(form[form.kReceiptButton].visible);
        EXPECT_THAT(journal.Texts(Journal::kAssertion), IsEmpty());
    });
    // Two forms, one charge of 12550 cents each, so 25100 in all.
    EXPECT_EQ(service.NetCents(), 2 * 12550);
}

TEST_F(SendAndVoidTest, ADeclinedPaymentIsNotSavedAndCanBeSentAgain) {
    Form form(NewSale());
    form.EnterCard(TestCard::kDeclined);
    EXPECT_EQ(form.Save(), E_FAIL);
    EXPECT_TRUE(WasShown("Transaction processing failure: "));
    // A declined payment must leave no trace in the books or the audit trail.
    EXPECT_THAT(company.transactions, IsEmpty());
    EXPECT_THAT(entryForms.auditTrail, IsEmpty());

    // The same form is used again with another number. A net of 12550 shows that the declined
    // attempt added nothing.
    form.EnterCard(kVisaNumber);
    EXPECT_EQ(form.Save(), S_OK);
    EXPECT_EQ(service.NetCents(), 12550);
}

TEST_F(SendAndVoidTest, CorrectingTheMethodToTheBrandChargedLeavesTheApprovalAlone) {
    AllowBridgeKeptByVoid();
    preferences.paafStatus = PaafStatus::kEnabled;  // So the form would not offer this brand.
    Form payment(NewSale());
    payment.EnterCard("378282246310005");
    ASSERT_EQ(payment.Save(), S_OK);
    // The method follows the brand that was charged, even though this preference keeps the form
    // from offering it. The next line makes sure that changing the method has not dropped the
    // approval's id.
    EXPECT_EQ(payment.transaction.GetPaymentMethod().GetType(), PayMethod::kAmericanExpress);
    EXPECT_EQ(CardOf(payment.transaction).transactionId, service.Ledger().back().id);

    // After a void that fails, nothing sets the status again.
    service.cannedVoidAnswer = "nonsense";
    Form authorization(NewSale(), Form::kAuthorization);
    authorization.EnterCard(TestCard::kMasterCard);
    // The press is scripted before Save because the receipt opens inside Save. The unreadable
    // answer makes the void fail, so the authorization stands and must not be marked for sending
    // again.
    user.Press(kReceiptDialog, kVoidButton);
    ASSERT_EQ(authorization.Save(), S_OK);
    EXPECT_FALSE(authorization.hook().SendRequired());
}

TEST_F(SendAndVoidTest, AFailedExchangeIsReportedAndClearsTheOverlay) {
    gOverlayXCoOrdinates = gOverlayYCoOrdinates = 40;
    service.userClosesPage = true;
    OnEachForm([&](auto& form) {
        journal.Clear();
        form.EnterCard(kVisaNumber);
        // A page closed by the user comes back as this specific code, not as the E_FAIL of a
        // decline.
        EXPECT_EQ(form.Save(), MakeHResult(0x8004910E));
        EXPECT_TRUE(WasShown("Transaction processing failure: "));
        EXPECT_EQ(form.overlayClearings, 1);
    });
    // The coordinates are globals that outlive the test, so they go back to zero for the tests
    // that follow.
    gOverlayXCoOrdinates = gOverlayYCoOrdinates = 0;
}

TEST_F(SendAndVoidTest, EachRefusalHasItsMessage) {
    // The index is the error code and the value is the text number in group 126. Code 2 expects
    // User::Code(126, 6), as does code 5, while codes 0, 1 and 8 share text 2.
    const int textOfCode[] = {2, 2, 6, 7, 5, 6, 4, 4, 2, 8, 9, 10, 11, 12, 13, 14};
    for (int code = 0; code < 16; ++code) {
        CPEXParentFormUI::ReportError(S_OK, Status::EPEXPaymentErrors{code}, nullptr);
        // Messages pile up over the loop, so only the last one belongs to this code.
        EXPECT_EQ(Shown().back(), User::Code(126, textOfCode[code])) << code;
    }

    Commands& commands = world.Get<Commands>();
    commands.Replace("zqw:manage_merchant_account", [](const CArguments&) { return S_OK; });
    // The order matters because the command runs add up: answer 1 must leave the count at 0 before
    // answer 33 raises it to 1. The other way round, answer 1 would find the earlier run.
    for (const int answer : {1, 33}) {
        user.Answer(15044, answer);
        CPEXParentFormUI::ReportError(S_OK, Status::kReplyUnreadable, nullptr);
        EXPECT_EQ(commands.Runs().size(), answer == 33 ? 1u : 0u);
    }
}

TEST_F(SendAndVoidTest, AMaskedNumberIsSentOnlyIfItIsTheCustomersCard) {
    Form form(NewSale());
    form.EnterCard(kVisaMask);
    EXPECT_EQ(form.Save(), kReenterNumber);
    // A stored card with a different number does not help: the mask in the form must fit the card
    // on file.
    StoreCard(TestCard::kMasterCard);
    EXPECT_EQ(form.Save(), kReenterNumber);
    // One message for each refused save, after which the focus is on the field to correct and the
    // service has seen no request.
    EXPECT_THAT(Shown(), ElementsAre(122034, 122034));
    EXPECT_EQ(form.window.manager.focus, 5673);
    EXPECT_THAT(service.Ledger(), IsEmpty());

    // The form still holds only the mask. With the matching card on file, the full number is taken
    // from there and sent.
    StoreCard();
    EXPECT_EQ(form.Save(), S_OK);
    EXPECT_EQ(service.Ledger().at(0).card, kVisaNumber);
}

TEST_F(SendAndVoidTest, WithoutACardPaymentToSendTheSendFails) {
    // Each entry removes one thing that makes the sale a card payment: the card record, its
    // payment type or the card payment method. Any one of them missing must be enough to stop the
    // send.
    const std::function<void(Transaction&)> spoilers[] = {
        [](Transaction& sale) { sale.card.reset(); },
        [](Transaction& sale) { sale.card->paymentType = Status::kNoService; },
        [&](Transaction& sale) { sale.paymentMethod = company.MethodOf(PayMethod::kCheck); },
    };
    for (const auto& spoil : spoilers) {
        Form payment(NewSale());
        spoil(Working(payment.transaction));
        EXPECT_EQ(payment.hook().Send(nullptr), E_FAIL);
        RefundForm refund(NewSale(TVIEW_CARD_REFUND));
        spoil(Working(refund.transaction));
        EXPECT_EQ(refund.hook().Send(nullptr), E_FAIL);

        // This payment is charged and saved properly first and spoiled only after loading, so it
        // is the void that meets the missing data.
        Form charged(company.Load(SavePayment()));
        spoil(Working(charged.transaction));
        // The qualified name switches off virtual dispatch, so the base class's own Void runs even
        // if the form's class overrides it.
        EXPECT_EQ(charged.hook().CPEXParentFormUI::Void(nullptr, false), E_FAIL);
        EXPECT_FALSE(journal.Has(Journal::kAssertion, "pReceivePayment != NULL"));
    }
    // The three charges come from SavePayment, once per spoiler. The failed sends and voids must
    // not move the total.
    EXPECT_EQ(service.NetCents(), 3 * 12550);
}

TEST_F(SendAndVoidTest, APaymentVoidedFromItsReceiptIsNotReportedAsStanding) {
    AllowBridgeKeptByVoid();
    OnEachForm([&](auto& form) {
        form.EnterCard(kVisaNumber);
        user.Press(kReceiptDialog, kVoidButton);
        // The charge was approved, yet Save fails because the user voided it from the receipt. The
        // net is back at 0, and the form must not ask to send it again.
        EXPECT_EQ(form.Save(), E_FAIL);
        EXPECT_EQ(service.NetCents(), 0);
        EXPECT_TRUE(form.transaction.IsVoid());
        EXPECT_FALSE(form.hook().SendRequired());
    });
}

TEST_F(SendAndVoidTest, APaymentWhoseVoidFailsStands) {
    AllowBridgeKeptByVoid();
    service.cannedVoidAnswer = "nonsense";
    OnEachForm([&](auto& form) {
        form.EnterCard(kVisaNumber);
        user.Press(kReceiptDialog, kVoidButton);
        // The reverse of a successful void: when the void's answer cannot be read, the charge
        // still stands, so Save has to succeed and the record has to stay processed.
        EXPECT_EQ(form.Save(), S_OK);
        EXPECT_EQ(CardOf(form.transaction).status, Status::kProcessed);
        EXPECT_FALSE(form.transaction.IsVoid());
    });
    EXPECT_EQ(service.NetCents(), 2 * 12550);
}

TEST_F(SendAndVoidTest, VoidingASavedPaymentMarksTheBooksAndGuardsTheUnsavedVoid) {
    AllowBridgeKeptByVoid();
    Form form(company.Load(SavePayment()));
    // The result does not tell whether the void went through: E_FAIL comes here with the net at 0
    // and the memo marked.
    EXPECT_EQ(form.hook().Void(form.Handle(), true), E_FAIL);

    EXPECT_EQ(service.NetCents(), 0);
    EXPECT_THAT(Shown(), ElementsAre(kGoOnlineQuestion, kReceiptDialog));
    EXPECT_TRUE(WasShown("Voiding Credit Card Transaction"));
    EXPECT_TRUE(WasShown("Processed Void Receipt"));
    EXPECT_THAT(form.transaction.GetMemo(), testing::StartsWith("VOID: Trans. ID PX100"));
    EXPECT_FALSE(form[Form::kProcessedStamp].visible);

    using enum FormQueryCloseActionType;
    // Until the void is saved, the form resists losing it. Undo gives -1, closing with kSave
    // passes through, and kProceed turns into kStayOpen once the question is answered with 1.
    // Saving ends this state.
    EXPECT_EQ(form.hook().OnUndo(7), -1);
    EXPECT_EQ(form.hook().ConfirmOkToEdit(false, false, kSave), kSave);
    user.Answer(User::Code(124, 18), 1);
    EXPECT_EQ(form.hook().ConfirmOkToEdit(false, false, kProceed), kStayOpen);
    EXPECT_EQ(form.Save(), S_OK);
    EXPECT_FALSE(form.hook().GetHasUnsavedVoid());
}

TEST_F(SendAndVoidTest, AVoidThatIsRefusedNeverGoesOnline) {
    const RecNum payment = SavePayment();
    // The cases share one world and nothing turns the clock back, so the one that advances it by
    // 24 hours has to come last.
    const struct {
        std::function<void(Form&)> arrange;
        int message;
    } cases[] = {
        {[&](Form&) { faults.Fail("CTransaction::CheckActionAllowed", 1); }, 15219},
        {[&](Form&) { user.Answer(kGoOnlineQuestion, 1); }, kGoOnlineQuestion},
        {[&](Form& form) { form.window.editable = false; }, kGoOnlineQuestion},
        {[&](Form&) { world.Get<Clock>().Advance(std::chrono::hours(24)); }, 15211},
    };
    for (const auto& c : cases) {
        journal.Clear();
        // Each case loads the saved payment into a new form, because arrange may change the form
        // itself.
        Form form(company.Load(payment));
        c.arrange(form);
        form.hook().Void(form.Handle(), true);
        EXPECT_THAT(Shown(), ElementsAre(c.message));
        EXPECT_FALSE(form.transaction.IsVoid());
    }
    // Only the original charge remains, so none of the refused voids reached the service.
    EXPECT_EQ(service.NetCents(), 12550);
}

TEST_F(SendAndVoidTest, AskingForAReceiptThatIsNotThereSaysWhy) {
    Form(NewSale()).hook().OnOnlinePaymentReceipt();
    Form(NewSale(), Form::kAuthorization).hook().OnOnlinePaymentReceipt();
    CreditMemoForm(NewSale(TVIEW_CREDIT_MEMO)).hook().OnOnlinePaymentReceipt();
    RefundForm(NewSale(TVIEW_CARD_REFUND)).hook().OnOnlinePaymentReceipt();
    // The ids are in the order of the four calls above: payment, authorization, credit memo,
    // refund.
    EXPECT_THAT(Shown(), ElementsAre(122017, 122089, 122018, 122026));
}

TEST_F(SendAndVoidTest, AnotherDepositAccountNeedsTheUsersConsent) {
    OnEachForm([&](auto& form) {
        // The ledger spans both forms, so the check compares with the count at the start of this
        // pass.
        const size_t charges = service.Ledger().size();
        Working(form.transaction).depositTo = company.accounts.Named("Checking");
        form.EnterCard(kVisaNumber);
        EXPECT_EQ(form.Save(), E_FAIL);
        EXPECT_EQ(service.Ledger().size(), charges);
        // With the consent scripted, the same form can be saved again without entering the card
        // anew.
        user.Press(3500, 51);
        EXPECT_EQ(form.Save(), S_OK);
    });
}

TEST_F(SendAndVoidTest, WhateverHostCallFailsASaveSucceedsOnlyWithItsMoney) {
    // Fails the first host call of a save, then the second and so on, each time with a new form.
    // The type_identity argument only carries the form type, so that the lambda can deduce it.
    const auto failEachCall = [&]<class AnyForm>(Transaction sale, int64_t cents,
                                                 std::type_identity<AnyForm>) {
        int call = 1;
        for (;; ++call) {
            AnyForm form(company.New(sale));
            form.EnterCard(kVisaNumber);
            const int64_t before = service.NetCents();
            faults.FailNth(call);
            const HRESULT result = form.Save();
            const std::string struck = faults.Struck();
            faults.Clear();
            // Nothing was struck, so the save made fewer than this many calls and each position
            // has had its turn.
            if (struck.empty()) break;

            const bool moved = service.NetCents() - before == cents;
            // Either exactly the expected amount moved, or Save failed and the form still wants to
            // send. Success without the money is what must not happen.
            EXPECT_TRUE(moved || (FAILED(result) && form.hook().SendRequired())) << struck;
        }
        // Guards against a loop that ends early and so proves little.
        EXPECT_GT(call, 50);
    };
    failEachCall(CardSale(), 12550, std::type_identity<Form>());
    Transaction refund = CardSale(TVIEW_CARD_REFUND);
    refund.refunded.mode = 2;
    failEachCall(refund, -12550, std::type_identity<RefundForm>());
}

TEST_F(SendAndVoidTest, AnApprovedPaymentStandsThoughItsReceiptCannotBeShown) {
    AllowBridgeKeptByVoid();
    Form form(NewSale());
    form.EnterCard(kVisaNumber);
    faults.Throw("FormWinCreate");
    // The charge is already approved when the receipt window fails to open, so the save must
    // stand. The void that follows shows that enough was kept to undo it.
    EXPECT_EQ(form.Save(), S_OK);
    form.hook().Void(form.Handle(), false);
    EXPECT_TRUE(form.transaction.IsVoid());
}

TEST_F(SendAndVoidTest, SavingACustomersCardOnline) {
    StoreCard();
    CName name(customer);
    for (const char* key : {"Debugging/BeforePciStreamlining", "Debugging/BeforeOnlineCustomerSave"}) {
        // Assigning the whole map leaves one key set at a time. Either alone makes the call return
        // S_OK without opening a page.
        settings.dataIni = {{key, "1"}};
        EXPECT_EQ(CPEXCustomerSaveUI(true).SaveCustomerPaymentDataOnline(nullptr, &name), S_OK);
        EXPECT_FALSE(world.Get<Gateway>().pageTransaction);
    }
    settings.dataIni.clear();
    EXPECT_EQ(CPEXCustomerSaveUI(true).SaveCustomerPaymentDataOnline(nullptr, &name), S_OK);
    EXPECT_EQ(Request().CCNumber, kVisaNumber);

    service.userClosesPage = true;
    // Both passes fail with the same code and differ only in whether the user is told. The silent
    // one goes first, since nothing clears the messages in between.
    for (const bool reportCancel : {false, true}) {
        EXPECT_EQ(CPEXCustomerSaveUI(reportCancel).SaveCustomerPaymentDataOnline(nullptr, &name),
                  MakeHResult(0x80049128));
        EXPECT_EQ(WasShown("Transaction processing failure"), reportCancel);
    }
}

}  // namespace
