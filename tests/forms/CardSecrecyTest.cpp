// A full card number and a card's tracks go to the payment service and nowhere else.
#include "standin/host/TaskQueue.h"
#include "tests/fixtures/CardTraces.h"
#include "tests/fixtures/SalesFormTest.h"

namespace {

using namespace standin;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

class CardSecrecyTest : public SalesFormTest {
protected:
    // Also when it is not saved: the next save would take it into the file.
    template <class Form>
    void Save(Form&& form, bool succeeds = true) {
        EXPECT_EQ(SUCCEEDED(form.Save()), succeeds);
        AppendTextsOf(Working(form.transaction), records);
    }

    std::vector<std::string> records;
};

TEST_F(CardSecrecyTest, NoLogUsageEventRecordOrReceiptHoldsANumberOrATrack) {
    AllowBridgeKeptByVoid();
    for (const char* number :
         {TestCard::kVisa, TestCard::kDeclined, TestCard::kNoAnswer, TestCard::kUnreadableAnswer}) {
        const bool approved = std::string_view(number) == TestCard::kVisa;
        ReceivePaymentsForm swiped(NewSale());
        swiped.Swipe(SwipeOf(number));
        Save(swiped, approved);

        SalesReceiptForm keyed(NewSale(TVIEW_SALES_RECEIPT));
        keyed.EnterCard(number);
        Save(keyed, approved);

        Transaction credit = CardSale(TVIEW_CARD_REFUND);
        credit.refunded.mode = 2;
        RefundForm dipped(company.New(credit));
        dipped.hook().PopulateEMVFields(number, "2912", "chip-secret", "key-secret", "track-secret", "1");
        Save(dipped, approved);
    }
    ReceivePaymentsForm captured(NewSale(), ReceivePaymentsForm::kAuthorization);
    captured.Swipe(SwipeOf(kVisaNumber));
    Save(captured);
    captured.hook().ToggleEnableCaptureState();
    Save(captured);
    captured.hook().Void(captured.Handle(), true);
    Save(captured);

    Transaction ofCharge = CardSale(TVIEW_CARD_REFUND);
    ofCharge.refunded = {.mode = 1, .transactionId = "PX1001", .number = kVisaNumber};
    Save(RefundForm(company.New(ofCharge)));
    EXPECT_EQ(service.Ledger().at(0).card, kVisaNumber);

    for (const auto& [recNum, transaction] : company.transactions)
        AppendTextsOf(transaction, records);
    for (const EntryForms::AuditEntry& entry : entryForms.auditTrail)
        records.push_back(entry.cardNumber);
    for (const TaskQueue::Task& task : world.Get<TaskQueue>().tasks)
        records.push_back(task.data);

    // Each place is first shown to hold what it should, so that an empty or unreadable one cannot pass.
    const struct {
        const char* name;
        std::vector<std::string> texts;
        const char* expected;
    } places[] = {
        {"log", journal.Texts(Journal::kLog), "PCCP: Refund: Send: Credit called."},
        {"usage events", journal.Texts(Journal::kUsage), "Feature=PaymentsMTLReceipt"},
        {"windows", journal.Texts(Journal::kShown), kVisaMask},
        {"records", records, kVisaMask},
        {"PDF receipts", TemporaryFiles(), kVisaMask},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        EXPECT_THAT(place.texts, Contains(HasSubstr(place.expected)));
        // The numbers without the four digits that a mask shows, and the end of a swiped track.
        for (const char* secret : {"411111111111", "400000000000", "2912101", "-secret"})
            EXPECT_THAT(place.texts, Each(Not(HasSubstr(secret))));
    }
}

}  // namespace
