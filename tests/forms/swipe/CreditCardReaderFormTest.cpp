/*
 * Plays card swipes into the swipe dialog, its cancel dialog and the form's warning. A script is
 * registered for a dialog before it opens and runs while the dialog is on screen; checks after
 * that look at what it left behind. The form and its dialogs share the hook's one
 * CFormCreditCardReader, so a card read in a dialog ends up in the form's transaction, while a
 * cancelled or failed read must not put its card there.
 */
#include "src/forms/swipe/CreditCardReaderForm.h"

#include "src/module/FormDefinitions.h"
#include "standin/windows/Clock.h"
#include "tests/fixtures/SalesFormTest.h"

namespace {

using namespace std::chrono_literals;
using standin::Dialog;
using standin::SwipeOf;

class SwipeDialogTest : public SalesFormTest {
protected:
    // Gives the dialog after it has closed.
    CCreditCardReaderForm Swipe(standin::User::Script script) {
        user.OnDialog(DialogId::kSwipe, std::move(script));
        CCreditCardReaderForm dialog(&form.transaction, &form, &form.hook());
        dialog.Create(form.Handle());
        return dialog;
    }

    // Lets the form have the first keys of a swipe, which bring up the warning.
    void Warn(standin::User::Script script) {
        user.OnDialog(DialogId::kSwipeWarning, std::move(script));
        // The form takes kCommitChars keys before it recognises a swipe; the rest, afterCommit, is
        // left for the script to type.
        form.Type(keys.substr(0, form.kCommitChars));
    }

    // Comes first because reader and afterCommit are initialised from it, in the order of
    // declaration.
    standin::ReceivePaymentsForm form{NewSale()};
    CFormCreditCardReader& reader = *form.hook().GetCreditCardReader();
    standin::Clock& clock = world.Get<standin::Clock>();
    const std::string keys = SwipeOf(kVisaNumber);
    const std::string afterCommit = keys.substr(form.kCommitChars);
};

TEST_F(SwipeDialogTest, ShowsProgressAndClosesWithTheLastKey) {
    Swipe([&](Dialog& dialog) {
        EXPECT_FALSE(dialog.PressKey('x'));
        EXPECT_FALSE(dialog[SwipeObject::kProgress].visible);

        dialog.Type(keys.substr(0, 45));
        EXPECT_EQ(dialog.Window().title, "Reading Credit Card");
        EXPECT_TRUE(dialog[SwipeObject::kProgress].visible);
        EXPECT_EQ(dialog[SwipeObject::kProgress].percent, 33);
        EXPECT_FALSE(dialog[FormButton::kHelp].enabled);

        // From key 45 on this types size - 46 keys, all but the last, so that the Enter below is
        // the one that closes the dialog.
        dialog.Type(keys.substr(45, keys.size() - 46));
        EXPECT_TRUE(dialog.PressKey(KeyEvenInfoTag::kEnter));
        EXPECT_FALSE(dialog.IsOpen());
    });
    EXPECT_EQ(CardOf(form.transaction).number, kVisaMask);
    EXPECT_TRUE(form.hook().GetUserHasSwiped());
    EXPECT_EQ(reader.GetNumCommitChars(), form.kCommitChars);
}

TEST_F(SwipeDialogTest, ADialogRunAgainShowsItsReadingLookAgain) {
    // One object serves both runs: what the first read left in its controls must not carry over to
    // the second.
    CCreditCardReaderForm swipe(&form.transaction, &form, &form.hook());
    for (const char* number : {kVisaNumber, "5555555555554444"}) {
        SCOPED_TRACE(number);
        const std::string card = SwipeOf(number);
        user.OnDialog(DialogId::kSwipe, [&](Dialog& dialog) {
            dialog.Type(card.substr(0, 3));
            EXPECT_EQ(dialog.Window().title, "Reading Credit Card");
            EXPECT_TRUE(dialog[SwipeObject::kProgress].visible);
            dialog.Type(card.substr(3));
        });
        swipe.Create(form.Handle());
        EXPECT_EQ(reader.GetCreditCardNumber(), number);
    }
}

// The rest of a cancelled swipe still reaches the reader; the card swiped before, and its track, stay.
TEST_F(SwipeDialogTest, CancellingAReadKeepsTheCardSwipedBeforeAndItsTrack) {
    form.Swipe(keys);
    const std::string otherCard = SwipeOf("5555555555554444");
    CCreditCardReaderForm swipe(&form.transaction, &form, &form.hook());
    user.OnDialog(DialogId::kSwipe, [&](Dialog& dialog) {
        EXPECT_FALSE(swipe.HandleCancel(&dialog.Window())) << "no read to cancel";
        dialog.Type(otherCard.substr(0, 10));
        EXPECT_TRUE(swipe.HandleCancel(&dialog.Window()));
        EXPECT_EQ(dialog[SwipeObject::kPrompt].text, "Cancelling credit card reading...");
        EXPECT_FALSE(dialog[SwipeObject::kProgress].visible);
        EXPECT_FALSE(dialog[FormButton::kCancel].enabled);
        EXPECT_FALSE(swipe.HandleCancel(&dialog.Window())) << "cancelled already";
        // The dialog outlives the cancel until the card's last key, so that the remaining keys do
        // not land in the form.
        dialog.Type(otherCard.substr(10));
        EXPECT_FALSE(dialog.IsOpen());
    });
    swipe.Create(form.Handle());
    EXPECT_TRUE(swipe.GetCancelled());
    EXPECT_EQ(CardOf(form.transaction).number, kVisaMask);

    // Saving sends number and track together; a track from the cancelled card would belong to
    // another number.
    ASSERT_EQ(form.Save(), S_OK);
    EXPECT_EQ(service.Ledger().back().card, kVisaNumber);
    EXPECT_EQ(Request().Track2Data, ";4111111111111111=2912101?");
}

TEST_F(SwipeDialogTest, ACardIsGoodThroughTheEndOfItsMonth) {
    clock.SetUtc(2025, 3, 31, 20);
    // These are year and month: February 2025 and December 2024 are over by 31 March 2025. The
    // reader dates 2503 as 15 March, which is past as well, so the check has to go by the month
    // and not by the day.
    for (const char* expired : {"2502", "2412"})
        Swipe([&](Dialog& dialog) { dialog.Type(SwipeOf(kVisaNumber, "DOE/JOHN", expired)); });
    EXPECT_THAT(Shown(), testing::Contains(standin::User::Code(124, 25)).Times(2));
    EXPECT_EQ(CardOf(form.transaction).number, "");
    EXPECT_EQ(reader.GetTrack2Data(), "");

    Swipe([&](Dialog& dialog) { dialog.Type(SwipeOf(kVisaNumber, "DOE/JOHN", "2503")); });
    EXPECT_EQ(CardOf(form.transaction).number, kVisaMask);
}

TEST_F(SwipeDialogTest, AFailedReadIsSwallowedUntilTheKeysStopAlsoAcrossMidnight) {
    clock.SetUtc(2025, 3, 12, 23, 59, 59);
    const CCreditCardReaderForm result = Swipe([&](Dialog& dialog) {
        // The x cannot be part of an expiry, so the read fails here. The whole card typed 900 ms
        // later is swallowed and restarts the wait: the dialog is still open 1000 ms after it,
        // which is 1900 ms after the failure, and closed at 1200. Midnight passes during the first
        // wait, which would upset a timer that knows just the time of day.
        dialog.Type("%B41^N^x");
        dialog.Wait(900ms);
        dialog.Type(keys);
        dialog.Wait(1000ms);
        EXPECT_TRUE(dialog.IsOpen());
        dialog.Wait(200ms);
        EXPECT_FALSE(dialog.IsOpen());
    });
    EXPECT_TRUE(result.GetErrorReadingCard());
    EXPECT_EQ(CardOf(form.transaction).number, "");
}

TEST_F(SwipeDialogTest, AfterEscapeTheCancelDialogWaitsForTheSwipeToEndOrFail) {
    // Either the remaining keys complete the card or a single Enter breaks it off. In the second
    // case the text typed before the last key is empty.
    for (const std::string& rest : {keys.substr(10), std::string("\n")}) {
        user.OnDialog(DialogId::kSwipe, [&](Dialog& dialog) { dialog.Type(keys.substr(0, 10) + "\x1b"); });
        // Without this flag the checks in the script would go unmissed if the dialog did not open.
        bool ran = false;
        user.OnDialog(DialogId::kSwipeCancel, [&](Dialog& dialog) {
            ran = true;
            dialog.Type(rest.substr(0, rest.size() - 1));
            EXPECT_FALSE(dialog[FormButton::kOk].enabled);
            dialog.Type("\n");
            EXPECT_TRUE(dialog[FormButton::kOk].enabled);
            EXPECT_EQ(dialog[SwipeObject::kCancelNotice].text, "The credit card swipe has been cancelled.");
        });
        form.hook().ShowSwipeWindow(form.Handle());
        EXPECT_TRUE(ran);
        EXPECT_EQ(reader.GetCreditCardNumber(), "");
    }
}

TEST_F(SwipeDialogTest, TheUpgradeLinkNeedsRoomAndACompanyWithoutAnAccount) {
    // The command adds 44 characters to the address, and has room for 255.
    Swipe([&](Dialog& dialog) {
        std::string& address = settings.remoteUrls["PEX.SignupURL"];
        // 16 characters stand before the address and 28 after it: 211 + 44 = 255 just fits, 212
        // does not.
        address = std::string(211, 'a');
        EXPECT_EQ(dialog.LinkInfo(SwipeObject::kUpgradeLink).value().command,
                  "zqw:browser?url=" + address + "j/pex/swipeupgrade&modal=yes");
        EXPECT_FALSE(dialog.LinkInfo(SwipeObject::kPrompt));
        address += 'a';
        EXPECT_FALSE(dialog.LinkInfo(SwipeObject::kUpgradeLink));
    });

    // The long address would keep the link's command away by itself, so it goes first; then the
    // account's status decides.
    settings.remoteUrls.clear();
    preferences.paafStatus = PaafStatus::kEnabled;
    Swipe([](Dialog& dialog) {
        EXPECT_FALSE(dialog[SwipeObject::kUpgradeLink].visible);
        EXPECT_FALSE(dialog.LinkInfo(SwipeObject::kUpgradeLink));
    });
}

TEST_F(SwipeDialogTest, OkInTheWarningWaitsForTheSwipeToEndOrFail) {
    Warn([&](Dialog& dialog) {
        dialog.Click(FormButton::kOk);
        EXPECT_TRUE(dialog.IsOpen());
        EXPECT_EQ(dialog[SwipeObject::kWarning].text, "Cancelling credit card reading...");
        dialog.Type(afterCommit);
        EXPECT_FALSE(dialog.IsOpen());
    });
    // Here OK is pressed during the read and the read then fails, so the dialog stays until OK is
    // pressed again.
    Warn([](Dialog& dialog) {
        dialog.Click(FormButton::kOk);
        dialog.Type("^N^x");
        EXPECT_TRUE(dialog.IsOpen()) << "the rest of the card would land in the form";
        dialog.Click(FormButton::kOk);
        EXPECT_FALSE(dialog.IsOpen());
    });
    EXPECT_THAT(Shown(), testing::ElementsAre(DialogId::kSwipeWarning, DialogId::kSwipeWarning));
}

TEST_F(SwipeDialogTest, ASecondSwipeIntoTheWarningIsNotTakenEither) {
    form.Swipe(SwipeOf("5555555555554444"));
    Warn([&](Dialog& dialog) { dialog.Type(afterCommit + keys); });
    EXPECT_EQ(reader.GetCreditCardNumber(), "5555555555554444");
}

TEST_F(SwipeDialogTest, TheWarningWordsItsGuidance) {
    using Warning = CCreditCardReaderErrorForm;
    const std::pair<Warning::MessageGuidance, const char*> cases[] = {
        {Warning::kUseToolbarIcon, "credit card, click the Swipe icon in this form's toolbar."},
        {Warning::kUseSwipeButton, "credit card, click the Swipe Card button on this form."},
        {Warning::kIssueCardRefund, "refund via credit card,  then swipe the card again."},
        {Warning::kAlreadyProcessed, "that has already been processed."},
    };
    for (const auto& [guidance, text] : cases) {
        // Keeps a text shown for an earlier case from counting for this one.
        journal.Clear();
        Warning(&form.transaction, nullptr, &form.hook()).Create(form.Handle(), guidance);
        EXPECT_TRUE(WasShown(text)) << text;
    }
}

}  // namespace
