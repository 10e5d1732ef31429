/*
 * Opens the card receipt windows for payments, credits and voids with a scripted user, and checks
 * their texts, layout, buttons, printing, uploads and notifications. A test usually changes the
 * approved sale through its card reference, then calls Look, which shows the window, copies its
 * objects while it is open and presses a button. The title and help topic are kept in the fixture
 * and describe only the latest window, so they must be read before the next Look. The overlay
 * version has its own dialog id and is checked inside its own handler.
 */
#include "src/forms/receipts/CreditCardPaymentReceiptForm.h"

#include "src/module/Notifications.h"
#include "standin/host/DeferredWork.h"
#include "standin/host/Permissions.h"
#include "tests/fixtures/ReceiptTest.h"

namespace {

using namespace ReceiptObject;
using namespace testing;
using standin::Dialog;
using Record = CARCreditCardPmtData;

class ReceiptWindowTest : public ReceiptTest {
protected:
    // The coordinates are globals. Resetting them in the destructor also covers a test that stops
    // at a failed check.
    ~ReceiptWindowTest() override { gOverlayXCoOrdinates = gOverlayYCoOrdinates = 0; }

    // Shows the ordinary window, and gives its objects as they were before the user pressed the button.
    template <class Window = CCreditCardPaymentReceiptForm>
    FormMgrTag Look(CTransaction& transaction, int16_t button = FormButton::kClose) {
        // Builds a window of the requested class for this one viewing and hands it to the overload
        // below, which takes the common base.
        Window window(&transaction, nullptr);
        return Look(window, button);
    }
    // Takes a window the caller owns, so that one receipt object can be shown several times and
    // keep its settings between viewings.
    FormMgrTag Look(CCreditCardTransactionReceiptForm& window, int16_t button = FormButton::kClose) {
        FormMgrTag seen;
        // The handler has to be in place before Show, because it runs while Show has the dialog
        // open. The copy is taken before the click, which may change or close the window.
        user.OnDialog(DialogId::kReceipt, [&](Dialog& dialog) {
            title = dialog.Window().title;
            helpTopic = dialog.HelpTopic();
            for (const auto& [id, object] : dialog.Window().manager.objects)
                seen.objects[id] = {object.text, object.rect, object.visible, object.enabled};
            dialog.Click(button);
        });
        window.Show(nullptr, nullptr, false);
        seen.hasEveryObject = false;
        return seen;
    }

    CTransaction& sale = Approved();
    // Refers into sale, so it has to be declared after it. Changes made through it show up in the
    // next Look.
    standin::CardRecord& card = CardOf(sale);
    std::string title;
    Util::TString helpTopic;
};

TEST_F(ReceiptWindowTest, ShowsAKeyedPayment) {
    FormMgrTag window = Look(sale);
    EXPECT_EQ(title, "Processed Payment Receipt");
    EXPECT_EQ(helpTopic, "HAP_CCARD_RECEIPT_PROCESSED_PMT");
    // A keyed payment has no data from a card reader, so the terminal id and the AID show a dash
    // instead of staying blank.
    const std::pair<int16_t, const char*> texts[] = {{kHeading, "The payment has been approved"},
                                                     {kName, "Mina Okafor"},
                                                     {kAmount, "1,234.50"},
                                                     {kDate, "03/12/2025"},
                                                     {kCardNumberCaption, "VISA"},
                                                     {kCardNumber, kVisaMask},
                                                     {kExpiry, "08/2029"},
                                                     {kEntryMode, "Keyed"},
                                                     {kTerminalId, "-"},
                                                     {kAid, "-"},
                                                     {kTransId, "T-200"},
                                                     {kType, "Sale"},
                                                     {kAuthCode, "A7Q2"},
                                                     {kVoid, "&Void"}};
    for (const auto& [id, text] : texts)
        EXPECT_EQ(window[id].text, text) << id;
    EXPECT_TRUE(window[kFraudGroup].visible && window[kVoid].enabled);

    // Without a transaction id there is nothing to void, so the button is disabled in a new
    // viewing.
    card.transactionId = "";
    EXPECT_FALSE(Look(sale)[kVoid].enabled);
}

TEST_F(ReceiptWindowTest, WordsAuthorisationsAndCaptures) {
    card.operation = Record::kAuthorization;
    Working(sale).nonPosting = true;
    FormMgrTag window = Look(sale);
    EXPECT_EQ(title, "Authorization Receipt");
    EXPECT_EQ(window[kIdGroup].text, "Authorization ID's");
    EXPECT_EQ(window[kType].text, "Authorization");

    EXPECT_EQ(Look(SavedAfter(Record::kCapture))[kHeading].text,
              "Funds for this transaction have been captured");
    // The title now comes from the capture receipt, the latest window shown.
    EXPECT_EQ(title, "Capture Payment Receipt");
}

TEST_F(ReceiptWindowTest, ExplainsTheFraudChecks) {
    // The street and zip results select a sentence of text group 122 and a verdict. A 0 on either
    // side gives No Match; otherwise a 1 on either side gives Match, so 1 and 2 give sentence 13
    // and Match. Two 2s are Unavailable, and so are the out-of-range values 7 and -1.
    const struct {
        int street, zip, sentence;
        const char* verdict;
    } cases[] = {{0, 0, 9, "- No Match"},     {0, 1, 16, "- No Match"}, {0, 2, 10, "- No Match"},
                 {1, 0, 15, "- No Match"},    {1, 1, 8, "- Match"},     {1, 2, 13, "- Match"},
                 {2, 0, 11, "- No Match"},    {2, 1, 14, "- Match"},    {2, 2, 12, "- Unavailable"},
                 {7, -1, 12, "- Unavailable"}};
    for (const auto& [street, zip, sentence, verdict] : cases) {
        card.avsStreet = static_cast<Status::EAVSStatus>(street);
        card.avsZip = static_cast<Status::EAVSStatus>(zip);
        FormMgrTag window = Look(sale);
        EXPECT_EQ(window[kAvsResult].text, LoadText(122, sentence).str());
        EXPECT_EQ(window[kAvsVerdict].text, verdict) << sentence;
    }
    // The security code has its own three sentences, with the same meaning of 0, 1 and 2. The
    // address results stay as the loop above left them.
    for (const auto& [match, sentence, verdict] :
         {std::tuple{0, 29, "- No Match"}, {1, 28, "- Match"}, {2, 30, "- Unavailable"}}) {
        card.securityCodeMatch = static_cast<Status::EAVSStatus>(match);
        FormMgrTag window = Look(sale);
        EXPECT_EQ(window[kCscResult].text, LoadText(122, sentence).str());
        EXPECT_EQ(window[kCscVerdict].text, verdict);
    }
}

TEST_F(ReceiptWindowTest, ASwipeHasNoFraudChecksAndAChipNamesItsCard) {
    // The print button's position with the fraud checks visible, as the baseline for the swipe.
    const int keyedY = Look(sale)[kPrint].rect.y;
    card.mode = Status::kSwiped;
    FormMgrTag window = Look(sale);
    EXPECT_EQ(window[kEntryMode].text, "Swiped");
    EXPECT_FALSE(window[kFraudGroup].visible || window[kAvsResult].visible || window[kFraudLink].visible);
    // With the fraud checks hidden, the button moves up by 150 to close the gap.
    EXPECT_EQ(window[kPrint].rect.y, keyedY - 150);

    // The chip's label replaces the brand in the caption, in capitals, although the mode is still
    // set to swiped.
    card.emvEntryMode = Status::kEntryChip;
    card.emvAppLabel = "Visa Debit";
    EXPECT_EQ(Look(sale)[kCardNumberCaption].text, "VISA DEBIT");
    // The label is still set, but with a gift card as the payment method the caption falls back to
    // the general wording.
    Working(sale).paymentMethod = company.MethodOf(PayMethod::kGiftCard);
    EXPECT_EQ(Look(sale)[kCardNumberCaption].text, "Credit Card Number");
}

// The three captions of the card reader's data come first, then the three values.
TEST_F(ReceiptWindowTest, TheReadersCaptionsPrecedeItsValues) {
    card.emvTerminalId = "T9";
    card.emvAid = "A0000000031010";
    journal.Clear();
    Look(sale);

    std::vector<std::string> calls;
    for (const std::string& text : journal.Texts(standin::Journal::kForm, DialogId::kReceipt)) {
        // The id is the number after the first space, so "title 3201 ENTRY MODE" gives 3201; stoi
        // stops at the next space.
        const int id = std::stoi(text.substr(text.find(' ') + 1));
        if (id >= 3201 && id <= 3206) calls.push_back(text);
    }
    // ElementsAre checks the order too. Each caption is followed by its font call, and the values
    // come after the last caption without one.
    EXPECT_THAT(calls, ElementsAre("title 3201 ENTRY MODE", "font 3201 1", "title 3205 AID", "font 3205 1",
                                   "title 3203 TERMINAL ID", "font 3203 1", "title 3202 Keyed",
                                   "title 3204 T9", "title 3206 A0000000031010"));
}

TEST_F(ReceiptWindowTest, OnTheOverlayItIsPinnedAndVoidClearsTheEffect) {
    standin::ReceivePaymentsForm form(sale);
    gOverlayXCoOrdinates = 40;
    gOverlayYCoOrdinates = 70;
    card.mode = Status::kSwiped;
    settings.remoteConfiguration["NextDayFunding"] = "1";
    const int raisedY = Look(sale)[kPrint].rect.y;  // Asked not to, it does not take the overlay's look.

    // The checks run inside the handler because the window's position and procedure can be
    // inspected only while it is open.
    user.OnDialog(DialogId::kOverlayReceipt, [&](Dialog& dialog) {
        // The overlay writes the amount with a dollar sign and without the thousands separator,
        // unlike the 1,234.50 of the ordinary window.
        EXPECT_EQ(dialog[kAmount].text, "$1234.50");
        EXPECT_EQ(dialog[kFunds].text, "Funds will clear in 1-2 business days.");
        // For the same swiped card the overlay does not move the button up, so it sits 150 below
        // the ordinary window's.
        EXPECT_EQ(dialog[kPrint].rect.y, raisedY + 150);
        HWND window = &dialog.Window().window;
        EXPECT_EQ(std::pair(window->rect.left, window->rect.top), std::pair(40, 70));
        // Windows uses the low four bits of a system command internally, so 0xF012 is SC_MOVE
        // (0xF010) with 2 added. The window answers it with 0, which keeps it pinned, while
        // SC_CLOSE below gives 1.
        EXPECT_EQ(CallWindowProcA(window->procedure, window, WM_SYSCOMMAND, 0xF012, 0), 0)
            << "dragging the caption";
        EXPECT_EQ(CallWindowProcA(window->procedure, window, WM_SYSCOMMAND, 0xF060, 0), 1) << "closing";
        dialog.Click(kVoid);
    });
    // The pressed button is the return value, which is how the caller learns that a void was asked
    // for.
    EXPECT_EQ(CCreditCardPaymentReceiptForm(&sale, nullptr).SaveReceiptAndShow(&form, form.Handle()), kVoid);
    EXPECT_EQ(form.overlayClearings, 1);
    EXPECT_EQ(uploads.All().size(), 1u);
}

TEST_F(ReceiptWindowTest, OnlyARefundOfTheOpenBatchCanBeVoidedAndEachViewingUploads) {
    CTransaction& refund = Approved(TVIEW_CARD_REFUND);
    CardOf(refund).authorizationCode = "";
    CardOf(refund).batchId = "420250312";
    // One receipt object serves the next three viewings, so the changes to the batch id and
    // SetHideVoid act on the same window.
    CCreditCardCreditReceiptForm receipt(&refund, nullptr);
    FormMgrTag window = Look(receipt);
    EXPECT_EQ(title, "Processed Refund Receipt");
    EXPECT_EQ(window[kAuthCode].text, "-");
    EXPECT_EQ(window[kVoid].text, "&Void Refund");
    EXPECT_TRUE(window[kVoid].visible && window[kVoid].enabled);

    // Only the last digit differs from the batch above, and that is enough to disable the button.
    // It stays visible until SetHideVoid removes it.
    CardOf(refund).batchId = "420250311";
    EXPECT_FALSE(Look(receipt)[kVoid].enabled);
    receipt.SetHideVoid(true);
    EXPECT_FALSE(Look(receipt)[kVoid].visible);
    // A credit memo's receipt shows no void button even though SetHideVoid was not called on it.
    EXPECT_FALSE(Look<CCreditCardCreditReceiptForm>(Approved(TVIEW_CREDIT_MEMO))[kVoid].visible);
    EXPECT_EQ(title, "Processed Credit Receipt");

    // Three viewings of the refund and one of the memo make four uploads, so showing the same
    // receipt again uploads it again.
    EXPECT_THAT(uploads.All(), AllOf(SizeIs(4), Each(Field(&standin::ReceiptUploads::Upload::path,
                                                           EndsWith("CCCredit_c0ffee.pdf")))));
}

TEST_F(ReceiptWindowTest, AVoidShowsWhatWasVoided) {
    FormMgrTag window = Look<CCreditCardVoidReceiptForm>(sale);
    EXPECT_EQ(title, "Processed Void Receipt");
    EXPECT_EQ(window[kVoidedId].text, "T-100");
    EXPECT_TRUE(window[kVoidedId].visible);
    // A void cannot itself be voided, so the button is disabled, and unlike the credit receipts
    // this one uploads nothing.
    EXPECT_FALSE(window[kAuthCode].visible || window[kVoid].enabled);
    EXPECT_THAT(uploads.All(), IsEmpty());
}

TEST_F(ReceiptWindowTest, PrintingNeedsTheRightForThatKindOfTransaction) {
    settings.killSwitches["ZQDT_PAYMENTS_MTL/Enabled"] = false;
    CTransaction& memo = Approved(TVIEW_CREDIT_MEMO);
    // Denies one right, prints four receipts and returns their report numbers in printing order.
    // The assignment replaces the previous denial and the pages are cleared, so the two runs do
    // not mix.
    const auto reportsPrintedWithout = [&](int32_t feature) {
        world.Get<standin::Permissions>().deniedRights = {{feature, 3}};
        engine.pages.clear();
        Look(sale, kPrint);
        Look<CCreditCardVoidReceiptForm>(sale, kPrint);
        Look<CCreditCardCreditReceiptForm>(memo, kPrint);
        Look<CCreditCardVoidReceiptForm>(memo, kPrint);
        std::vector<int> reports;
        for (const standin::PrintedPage& page : engine.pages)
            reports.push_back(page.reportNumber);
        return reports;
    };
    // For the sale, denying feature 4 gives report 90 and denying feature 2 gives 91, for the
    // payment and void receipts alike. The memo prints report 92 both times, so neither denial
    // affects it.
    EXPECT_THAT(reportsPrintedWithout(4), ElementsAre(90, 90, 92, 92));
    EXPECT_THAT(reportsPrintedWithout(2), ElementsAre(91, 91, 92, 92));
}

TEST_F(ReceiptWindowTest, OnlyAFreshChargeOrAuthorisationOffersThePaymentsIdentity) {
    struct Listener : CNotify<CNotifyPaymentsIdentitySetup> {
        void OnNotify(const CNotifyPaymentsIdentitySetup* news) override {
            texts.push_back(news->GetEventText().str());
        }
        std::vector<std::string> texts;
    } listener;

    for (const auto operation : {Record::kCharge, Record::kCapture, Record::kAuthorization}) {
        card.operation = operation;
        Look(sale);
    }
    // The operation is still the authorization left by the loop, which alone would be announced.
    // The voided status is therefore what keeps this viewing silent.
    card.status = Status::kVoided;
    Look(sale);
    // The status goes back to processed, so that the record number is the only difference in the
    // last viewing.
    card.status = Status::kProcessed;
    card.recNum = 7;
    Look(sale);

    // The news is deferred: nothing arrives while the windows are shown, only when the pending
    // work runs. Of the five viewings, the charge and the first authorization are announced, in
    // that order.
    EXPECT_THAT(listener.texts, IsEmpty());
    world.Get<standin::DeferredWork>().RunAll();
    EXPECT_THAT(listener.texts, ElementsAre("PCCP_CHARGE", "PCCP_AUTH"));
}

}  // namespace
