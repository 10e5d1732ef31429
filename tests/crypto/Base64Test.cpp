/*
 * Checks Base64 encoding and decoding against published vectors, an independent library and
 * hand-picked malformed texts. Both directions share one routine that initialises the codec, feeds
 * it the pieces and finishes, appending each output to the last. The final test calls the
 * functions directly, because it looks at the state between the calls.
 */
#include "tests/fixtures/Reference.h"

namespace crypto {
namespace {

using enum CryptoStatus;

class Base64Test : public testing::Test {
protected:
    Outcome Encode(const std::vector<ByteView>& pieces) {
        return Convert(CryptoEncodeInit, CryptoEncodeUpdate, CryptoEncodeFinal, pieces);
    }

    Outcome Decode(const std::vector<ByteView>& pieces, size_t room = 200) {
        return Convert(CryptoDecodeInit, CryptoDecodeUpdate, CryptoDecodeFinal, pieces, room);
    }

    const AlgorithmHandle codec = Algorithm(AlgInfoBase64);

private:
    // The default room of 200 just fits the longest text used here: 149 bytes make 50 groups of 4
    // characters.
    Outcome Convert(auto init, auto update, auto final, const std::vector<ByteView>& pieces,
                    size_t room = 200) {
        return Collect(room, [&](ByteSpan output, size_t* total) {
            CRYPTO_TRY(init(codec.get()));
            size_t written = 0;
            for (const ByteView piece : pieces) {
                CRYPTO_TRY(update(codec.get(), output.subspan(*total), &written, piece));
                *total += written;
            }
            CRYPTO_TRY(final(codec.get(), output.subspan(*total), &written));
            *total += written;
            return Ok;
        });
    }
};

TEST_F(Base64Test, GivesTheVectorsOfRfc4648) {
    const std::string_view texts[] = {"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"};
    // The length is also the index: texts[2] encodes the first two bytes, "fo".
    for (size_t length = 0; length < std::size(texts); ++length) {
        const ByteView bytes = TextBytes("foobar").first(length);
        EXPECT_EQ(Encode({bytes}), Text(texts[length]));
        EXPECT_EQ(Decode({TextBytes(texts[length])}), ToBytes(bytes));
    }
}

TEST_F(Base64Test, AgreesWithNettleHoweverTheInputIsCut) {
    std::mt19937 source(2);
    for (size_t length = 0; length < 150; ++length) {
        const Bytes bytes = RandomBytes(source, length);
        const Bytes text = reference::Base64(bytes);
        ASSERT_EQ(Encode(RandomPieces(source, bytes)), text);
        // The room is exactly the decoded length, so the decoder may not ask for spare space.
        ASSERT_EQ(Decode(RandomPieces(source, text), length), bytes);
    }
}

TEST_F(Base64Test, ReadsLenientlyButRefusesWhatHasNoMeaning) {
    // Whitespace may stand anywhere, but a group after a padded one is refused.
    const std::pair<std::string_view, Outcome> cases[] = {
        {" YW\tJj\r\nYWI= ", Text("abcab")},
        {"YW=j", Text("a")},
        {"YWI=YWJj", BadData},
        {"YW*j", BadData},
        {"Y===", BadData},
        {"YWJ", BadLength},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Decode({TextBytes(text)}), expected) << text;
    // The text decodes to 5 bytes: 2 cannot hold the first group, and 4 hold it but not the rest.
    EXPECT_EQ(Decode({TextBytes("YWJjYWI=")}, 2), OutputTooSmall);
    EXPECT_EQ(Decode({TextBytes("YWJjYWI=")}, 4), OutputTooSmall);
}

TEST_F(Base64Test, ARefusedUpdateTellsTheRoomItNeedsAndConsumesNothing) {
    std::array<uint8_t, 3> output;
    size_t written = 0;
    ASSERT_OK(CryptoEncodeInit(codec.get()));
    // "abcd" completes one group, hence the 4. Had the refused call kept any bytes, the final call
    // below would have output to write.
    EXPECT_EQ(CryptoEncodeUpdate(codec.get(), output, &written, TextBytes("abcd")), OutputTooSmall);
    EXPECT_EQ(written, 4U);
    EXPECT_EQ(CryptoDecodeUpdate(codec.get(), output, &written, TextBytes("YWJj")), NotInitialised);
    EXPECT_OK(CryptoEncodeFinal(codec.get(), output, &written));
    EXPECT_EQ(written, 0U);
}

}  // namespace
}  // namespace crypto
