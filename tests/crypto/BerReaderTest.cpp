// The BER reader on its own, where the structures that use it cannot tell its answers apart.
#include "crypto/ber/BerReader.h"
#include "tests/crypto/TestSupport.h"

namespace crypto {

void PrintTo(BerStatus status, std::ostream* out) {
    *out << static_cast<int>(status);
}

namespace {

// A child that claims more than its parent holds overruns the parent when the input has the bytes,
// and is cut short when the input ends first.
TEST(BerReader, AChildPastItsParentIsAMismatchUnlessTheInputEndsFirst) {
    const std::pair<std::string, BerStatus> cases[] = {
        {"3003 020101 01", BerStatus::Ok},
        {"3003 020201 01", BerStatus::ContentMismatch},
        {"3001 02 0101", BerStatus::ContentMismatch},
        {"3004 3080 0500 0000", BerStatus::ContentMismatch},
        {"3003 020201", BerStatus::Truncated},
        {"3001 02", BerStatus::Truncated},
        {"3004 3080 0500", BerStatus::Truncated},
    };
    for (const auto& [encoding, status] : cases) {
        const Bytes input = Hex(encoding);
        BerReader ber(input);
        ber.Inside(Tag::Sequence, [&] { ber.OptionalElement(); });
        EXPECT_EQ(ber.Status(), status) << encoding;
    }
}

}  // namespace
}  // namespace crypto
