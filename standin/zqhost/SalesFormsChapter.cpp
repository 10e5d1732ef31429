/*
 * Plays a series of card and e-check payments through the sales forms and reports the outcome of
 * each with Step. TakePayments drives one Counter in a fixed order, because the record of the
 * keyed charge is what Refund credits, and the record of that credit is what the credit memo
 * shows. Card steps are judged by how far the service's net total moves during a save, so what
 * earlier steps charged does not disturb them. Work that the forms put off is run once, at the
 * end.
 */
#include "standin/Journal.h"
#include "standin/host/Company.h"
#include "standin/host/DeferredWork.h"
#include "standin/service/ECheckService.h"
#include "standin/service/PaymentService.h"
#include "standin/zqhost/Chapter.h"
#include "standin/zqhost/SalesForms.h"

namespace zqhost {
namespace {

using namespace standin;

constexpr int kReceiptDialog = 3001;
constexpr int kVoidButton = 3016;

// The methods share one customer, added when the Counter is built, and start from the transaction
// that Sale prepares, changing only the fields their step is about.
class Counter {
public:
    void SwipeACard() {
        // The digit separator marks off the cents: 184'20 is 18420 cents, or $184.20.
        Transaction payment = Sale(TVIEW_PAYMENT, 184'20);
        // Removes the customer that Sale filled in. If the saved form then names m_customer, the
        // name can only have come from the swipe.
        payment.customer = 0;
        ReceivePaymentsForm form(m_company.New(payment));
        form.Swipe(SwipeOf(TestCard::kMasterCard, "ALVAREZ/ROSA"));
        const bool saved = Moves(184'20, form);
        Step(saved && form.transaction.GetNameElement().GetRecNum() == m_customer,
             "Receive Payments: a swipe names the customer %s, whose %s is charged $184.20 as %s.",
             form.transaction.GetNameElement().GetName(), form.transaction.GetPaymentMethod().GetName(),
             IdOf(form));
    }

    // Gives the record of the charge.
    CardRecord KeyInACard() {
        SalesReceiptForm form(m_company.New(Sale(TVIEW_SALES_RECEIPT, 64'80)));
        // The same form is used for both cards: the refused save must leave it fit to take a
        // second card. The message is read before the second save, while it is still the last one
        // shown.
        form.EnterCard(TestCard::kDeclined);
        const bool declined = FAILED(form.Save());
        Step(declined, "Sales Receipt: a keyed card is refused. \"%s\"", LastShown().c_str());

        form.EnterCard(TestCard::kVisa);
        const bool saved = Moves(64'80, form);
        Step(saved, "Another is charged $64.80 as %s, and saved as %s.", IdOf(form),
             form.hook().GetCreditCardNumber().c_str());
        return *Company::Working(form.transaction).card;
    }

    void AuthorizeThenCapture() {
        ReceivePaymentsForm today(m_company.New(Sale(TVIEW_PAYMENT, 500'00)),
                                  ReceivePaymentsForm::kAuthorization);
        today.EnterCard(TestCard::kVisa);
        const bool authorized = Moves(0, today);
        // Without an authorisation there is nothing to capture, so the second half is not
        // attempted when this step fails.
        if (!Step(authorized, "Receive Payments: $500.00 is authorised as %s; no money moves.", IdOf(today)))
            return;

        // A second form is opened on the stored record, as if the customer's payment were taken up
        // again later. It captures $475.00 of the $500.00, and Moves expects the captured amount,
        // not the authorised one.
        ReceivePaymentsForm later(m_company.Load(today.transaction.GetRecordNumber()));
        later.hook().ToggleEnableCaptureState();
        later.EnterAmount(BalType::FromCents(475'00));
        const bool captured = Moves(475'00, later);
        Step(captured, "Reopened, $475.00 of it is captured as %s.", IdOf(later));
    }

    // Gives the record of the credit.
    CardRecord Refund(const CardRecord& charge) {
        // The credit is tied to the earlier charge by the transaction id, card number and expiry
        // copied from its record. Money leaves the service's total here, so the expected movement
        // is negative: -2000 cents.
        Transaction refund = Sale(TVIEW_CARD_REFUND, 20'00);
        refund.refunded = {.mode = 1,
                           .transactionId = charge.transactionId,
                           .number = charge.number,
                           .expiry = charge.expiry};
        RefundForm form(m_company.New(refund));
        const bool saved = Moves(-20'00, form);
        Step(saved, "Refund: $20.00 of %s goes back to its card as %s.", charge.transactionId.c_str(),
             IdOf(form));
        return *Company::Working(form.transaction).card;
    }

    void ShowACreditMemosReceipt(const CardRecord& credit) {
        Transaction memo = Sale(TVIEW_CREDIT_MEMO, 20'00);
        // The memo is stored with the finished credit already on it and then loaded, so nothing is
        // saved through the form or sent to the service for it here. The form only has to display
        // what the record holds.
        memo.card = credit;
        CreditMemoForm form(m_company.Load(m_company.Add(memo)));
        form.hook().OnOnlinePaymentReceipt();
        // Keeps the part of the shown text before " |". If there is no such mark, find gives npos
        // and the whole text is kept, so the comparison below fails instead of the call.
        const std::string title = LastShown().substr(0, LastShown().find(" |"));
        Step(title == "Processed Credit Receipt", "Credit Memo: the window \"%s\" shows that credit.",
             title.c_str());
    }

    void TakeAnECheck() {
        ReceivePaymentsForm form(m_company.New(Sale(TVIEW_PAYMENT, 310'00)));
        form.PickMethod(m_company.MethodOf(PayMethod::kECheck));
        const bool saved = SUCCEEDED(form.Save());
        // An e-check is looked up in the ledger of its own service, not through Moves, which only
        // watches the card service. The ledger is tested for being empty before its last entry is
        // read.
        const auto& ledger = The<ECheckService>().ledger;
        Step(saved && !ledger.empty() && ledger.back().cents == 310'00,
             "Receive Payments: an e-check of $310.00 is taken as %s.",
             form.transaction.GetEPaymentTxnID().c_str());
    }

    void VoidFromTheReceipt() {
        SalesReceiptForm form(m_company.New(Sale(TVIEW_SALES_RECEIPT, 99'00)));
        form.EnterCard(TestCard::kVisa);
        // The press has to be arranged before Save, because the void must be complete by the time
        // Save returns. A voided sale counts as a failed save, so the step wants the failure, a
        // void transaction and an unchanged net total together.
        The<User>().Press(kReceiptDialog, kVoidButton);
        const int64_t before = m_service.NetCents();
        const bool voided =
            FAILED(form.Save()) && form.transaction.IsVoid() && m_service.NetCents() == before;
        Step(
            voided,
            "Sales Receipt: a charge of $99.00 is voided from its receipt, at the service and in the books.");
    }

private:
    // Gives the fields the steps have in common; callers overwrite what differs before handing the
    // transaction to a form. The method is preset to Visa even where another card is swiped or an
    // e-check is picked.
    Transaction Sale(TViewType type, int64_t cents) const {
        return {.type = type,
                .customer = m_customer,
                .amount = BalType::FromCents(cents),
                .paymentMethod = m_company.MethodOf(PayMethod::kVisa),
                .depositTo = m_company.accounts.Named("Undeposited Funds")};
    }

    // Saves the form, and tells whether that moved this much money at the service.
    bool Moves(int64_t cents, auto& form) {
        // The total must be read before the save. A failed save gives false whatever the amount,
        // so a step that expects 0 still needs the save to succeed.
        const int64_t before = m_service.NetCents();
        return SUCCEEDED(form.Save()) && m_service.NetCents() - before == cents;
    }

    static const char* IdOf(const auto& form) {
        return form.transaction.GetARCreditCardPmtData()->GetCreditCardTransID().c_str();
    }

    static std::string LastShown() {
        // Only the newest text is given, so callers must read it before anything else is shown.
        // With nothing shown the result is an empty string.
        const std::vector<std::string> shown = The<Journal>().Texts(Journal::kShown);
        return shown.empty() ? "" : shown.back();
    }

    Company& m_company = The<Company>();
    const PaymentService& m_service = The<PaymentService>();
    // Must stay declared after m_company: members are initialised in the order of declaration, and
    // this one adds its customer through that reference.
    const RecNum m_customer = m_company.customers.Add(
        {.name = "Rosa Alvarez", .address = {"Rosa Alvarez", "9 Mill Road"}, .postalCode = "97030"});
};

void TakePayments() {
    Counter counter;
    counter.SwipeACard();
    const CardRecord charge = counter.KeyInACard();
    counter.AuthorizeThenCapture();
    // The inner call runs first, so the refund is made before the credit memo that displays it.
    counter.ShowACreditMemosReceipt(counter.Refund(charge));
    counter.TakeAnECheck();
    counter.VoidFromTheReceipt();
    The<DeferredWork>().RunAll();
}

const Chapter kChapter(Turn::kForms, "Payments on the sales forms", TakePayments);

}  // namespace
}  // namespace zqhost
