// Any stream of keys: the reader stays within its bounds, and only a complete swipe changes its card.
#include <cstdlib>
#include <tuple>

#include "platform/host/Forms.h"
#include "src/forms/swipe/CreditCardReader.h"

namespace {

using Reader = CCreditCardReader;

// Each track may pass its limit by its sentinels.
constexpr uint64_t kLongestRead = Reader::kMAX_TRACK1_LENGTH + 2 + Reader::kMAX_TRACK2_LENGTH + 1;
constexpr uint8_t kWideKey = 0xFF;  // The next two bytes are one key code.

// Aborts instead of using assert, so the check also works in builds with NDEBUG, and the fuzzer
// sees a failure as a crash.
void Require(bool condition) {
    if (!condition) std::abort();
}

// std::tuple deduces value types here, so the snapshot holds its own objects, not references that
// would change with the reader.
auto CardOf(const Reader& reader) {
    return std::tuple(reader.GetCreditCardNumber(), reader.GetNameOnCard(), reader.GetExpirationDate(),
                      reader.GetTrack2Data(), reader.GetKsn());
}

void CheckSwipedCard(const Reader& reader) {
    Require(reader.GetCreditCardNumber().GetLength() <= Reader::kMAX_ACCOUNT_NUMBER_LENGTH);
    Require(reader.GetNameOnCard().GetLength() <= Reader::kMAX_NAME_ON_CARD_LENGTH);
    Require(reader.GetFormattedNameOnCard().GetLength() <= 2 * Reader::kMAX_NAME_ON_CARD_LENGTH);
    const int month = reader.GetExpirationDate().GetMonth();
    Require(month >= 1 && month <= 12);
    const Util::TString track2 = reader.GetTrack2Data();
    Require(track2.view().starts_with(';') && track2.view().ends_with('?'));
    Require(track2.GetLength() <= Reader::kMAX_TRACK2_LENGTH + 1);
    // The run starts with a KSN already set, so this fails if a completed swipe leaves the old one
    // behind.
    Require(reader.GetKsn().IsEmpty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader reader(3);
    reader.SetKsn("of an earlier card");
    for (size_t i = 0; i < size; ++i) {
        int16_t key = data[i] == '\n' ? KeyEvenInfoTag::kEnter : data[i];
        // Bytes FF 01 0D give key 0x010D, or 269, and use up three bytes with the loop's own step.
        // An FF with fewer than two bytes after it is plain key 255.
        if (data[i] == kWideKey && i + 2 < size) {
            key = static_cast<int16_t>(data[i + 1] << 8 | data[i + 2]);
            i += 2;
        }

        // Taken anew for each key, so a card already read must survive later keys until another
        // swipe completes.
        const auto before = CardOf(reader);
        if (reader.HandleCharacter(key) == Reader::kComplete)
            CheckSwipedCard(reader);
        else
            Require(CardOf(reader) == before);
        Require(reader.GetNumCharsRead() <= kLongestRead);
    }
    return 0;
}
