/*
 * Feeds card swipes to the reader key by key and checks the state returned for each key and the
 * card held afterwards. The last key of a complete swipe replaces the held card, while a key that
 * does not fit, a cancel or a moved focus drops the read and keeps that card. The states also tell
 * a swipe from typing, by the commit count given to the constructor.
 */
#include "src/forms/swipe/CreditCardReader.h"

#include "standin/host/Forms.h"
#include "tests/fixtures/CompanyTest.h"

namespace {

using State = CCardReader::ECardReadingState;

const std::string kTrack1 = "%B4111111111111111^DOE/JOHN^2712101?";
const std::string kTrack2 = ";4111111111111111=2712101?";
const std::string kSwipe = kTrack1 + kTrack2 + "\n";

class CreditCardReaderTest : public HostTest {
protected:
    // The state after each key, as a digit.
    std::string States(std::string_view keys) {
        std::string states;
        for (const char key : keys)
            states += static_cast<char>('0' + reader.HandleCharacter(standin::KeyCodeOf(key)));
        return states;
    }
    // Needs at least one key, since back() of an empty string is undefined.
    State Feed(std::string_view keys) { return static_cast<State>(States(keys).back() - '0'); }

    CFormCreditCardReader reader{3, nullptr};
};

TEST_F(CreditCardReaderTest, ASwipeReplacesEveryFieldOfTheCard) {
    reader.SetICCRequestData("9F26");
    reader.SetKsn("FFFF01");
    reader.SetSwipeMode("chip");

    ASSERT_EQ(Feed(kSwipe), CCardReader::kComplete);
    EXPECT_EQ(reader.GetCreditCardNumber(), "4111111111111111");
    EXPECT_EQ(reader.GetNameOnCard(), "DOE/JOHN");
    EXPECT_EQ(reader.GetExpirationDate(), DateType32(12, 15, 2027));
    EXPECT_EQ(reader.GetTrack2Data(), kTrack2);
    EXPECT_EQ(reader.GetICCRequestData() + reader.GetKsn() + reader.GetSwipeMode(), "");
    EXPECT_EQ(reader.GetNumCharsRead(), 0u);
}

TEST_F(CreditCardReaderTest, AnAccountThatBeginsWith59HasCountryCodes) {
    // After an account with 59, three digits come before the name and before the expiry of track
    // 2: 840ROE/ANN gives ROE/ANN, and 8403001 gives 3001, January 2030.
    ASSERT_EQ(Feed("%B5912^840ROE/ANN^3001?;5912=8403001?\n"), CCardReader::kComplete);
    EXPECT_EQ(reader.GetNameOnCard(), "ROE/ANN");
    EXPECT_EQ(reader.GetExpirationDate(), DateType32(1, 15, 2030));
}

TEST_F(CreditCardReaderTest, TheCommitCountTellsASwipeFromTyping) {
    EXPECT_EQ(States("a%x"), "010");
    // The third key reaches the count of 3 and gives 2, the fourth gives 3, and the Enter that
    // breaks the read gives 5. Before the count a misfit gives 0, as in a%x, just like a typed
    // key.
    EXPECT_EQ(States("%B41\n"), "11235");
    EXPECT_EQ(States("%B4"), "112") << "a read starts right after an error";
}

TEST_F(CreditCardReaderTest, TheFirstKeyThatDoesNotFitEndsTheReadAndLeavesTheCard) {
    const std::string account = "%B4111^";
    const std::string track1 = "%B4^N^2712?";
    const struct {
        const char* what;
        std::string keys;  // Only the last is wrong.
    } cases[] = {
        {"20th account character", "%B" + std::string(20, '4')},
        {"27th name character", account + std::string(27, 'N')},
        {"month 13", account + "N^2713"},
        {"month 00", account + "N^2700"},
        {"letter in the expiry", account + "N^2x"},
        {"letter in the country code", "%B59^8x"},
        {"81st character of track 1", "%B4^N^2712" + std::string(71, '0')},
        {"Enter in the account", "%B41\n"},
        {"Enter in the name", account + "N\n"},
        {"Enter in track 1's data", account + "N^2712\n"},
        {"check character between the tracks", track1 + "7"},
        {"20th account character of track 2", track1 + ";" + std::string(20, '4')},
        {"Enter in track 2's account", track1 + ";4\n"},
        {"letter in track 2's country code", "%B59^840N^2712?;59=x"},
        {"letter in track 2's expiry", track1 + ";4=2x"},
        {"41st character of track 2", track1 + ";4=2712" + std::string(34, '0')},
        {"carriage return for Enter", track1 + ";4=2712?\r"},
    };
    Feed(kSwipe);
    for (const auto& [what, keys] : cases) {
        // The first 0, 4 or 5 must come with the last key, so this fails both when an earlier key
        // is refused and when none is.
        EXPECT_EQ(States(keys).find_first_of("045"), keys.size() - 1) << what;
        EXPECT_EQ(reader.GetCreditCardNumber(), "4111111111111111") << what;
        EXPECT_EQ(reader.GetTrack2Data(), kTrack2) << what;
    }
}

TEST_F(CreditCardReaderTest, Track2TakesAnyMonthAndEnterAsDataAndNulsAreDropped) {
    using namespace std::string_literals;
    // The suffix s keeps the text going past the NUL, and the break before 11 stops \0 from being
    // read as the octal \011. The NUL vanishes, so 41 and 11 make 4111; the Enter within track 2
    // is kept as \x02.
    ASSERT_EQ(Feed("%B41\0"s + "11^N^2712?;4=9999\n?\n"), CCardReader::kComplete);
    EXPECT_EQ(reader.GetCreditCardNumber(), "4111");
    EXPECT_EQ(reader.GetTrack2Data(), ";4=9999\x02?");
}

TEST_F(CreditCardReaderTest, CancellingHoldsForOneRead) {
    Feed(kTrack1);
    // Cancelled between the tracks: the rest is still read to its end, but the card is not taken
    // over.
    reader.SetCancelled(true);
    EXPECT_EQ(Feed(kTrack2 + "\n"), CCardReader::kComplete);
    EXPECT_EQ(reader.GetCreditCardNumber(), "");

    Feed(kSwipe);
    EXPECT_EQ(reader.GetCreditCardNumber(), "4111111111111111");
}

TEST_F(CreditCardReaderTest, AMoveOfTheFocusGivesTheReadUpEvenAtItsLastKeyAndKeepsTheCard) {
    const std::string heldTrack2 = ";5555555555554444=3001101?";
    ASSERT_EQ(Feed("%B5555555555554444^ROE/ANN^3001101?" + heldTrack2 + "\n"), CCardReader::kComplete);

    FormMgrTag form;
    reader.SetFormMgr(&form);
    // The second value leaves just the Enter outstanding, when both tracks have already been read.
    for (const size_t keysBefore : {size_t{5}, kSwipe.size() - 1}) {
        SCOPED_TRACE(keysBefore);
        form.Focus(1);
        Feed(kSwipe.substr(0, keysBefore));
        form.Focus(2);
        // After 5 keys the rest still holds the start of track 2, which must not begin a read of
        // its own: the remaining keys all give 0.
        EXPECT_EQ(States(kSwipe.substr(keysBefore)), std::string(kSwipe.size() - keysBefore, '0'));
        EXPECT_EQ(reader.GetCreditCardNumber(), "5555555555554444");
        EXPECT_EQ(reader.GetNameOnCard(), "ROE/ANN");
        EXPECT_EQ(reader.GetTrack2Data(), heldTrack2);
    }
    EXPECT_EQ(Feed(kSwipe), CCardReader::kComplete);
    EXPECT_EQ(reader.GetCreditCardNumber(), "4111111111111111");
}

TEST_F(CreditCardReaderTest, FormatsNamesAndReadsShortExpiries) {
    // A slash becomes a comma and a space. A run of spaces ends the name: it cuts MR off, and at
    // the very start it leaves nothing, while the single space in MARY ANN stays.
    const std::pair<const char*, const char*> names[] = {{"SMITH/JANE M", "Smith, Jane M"},
                                                         {"O'NEIL/MARY ANN", "O'neil, Mary Ann"},
                                                         {"DOE/JOHN   MR", "Doe, John"},
                                                         {"  DOE", ""},
                                                         {"//", ", , "}};
    for (const auto& [raw, formatted] : names) {
        reader.SetNameOnCard(raw);
        EXPECT_EQ(reader.GetFormattedNameOnCard(), formatted);
    }

    reader.SetExpirationDate("27");
    EXPECT_EQ(reader.GetExpirationDate(), DateType32(0, 15, 2027));
}

}  // namespace
