/*
 * Compares the SHA-1 generator with published output and the MD5 generator with digests worked out
 * through Nettle. Generator sets up the first from a fixed seed key, and Draw returns either bytes
 * or the failing status. Md5Random is driven directly through Seed and Generate. Output depends on
 * all earlier seeds and draws, so the order of calls within a test matters.
 */
#include "crypto/random/DigestRandom.h"
#include "tests/fixtures/Reference.h"

namespace crypto {
namespace {

// The seed key of FIPS 186-2, appendix 5, and the two pieces it leads to (change notice 1).
const Bytes kXKey = Hex("bd029bbe 7f51960b cf9edb2b 61f06f0f eb5a38b6");
const Bytes kFirstPiece = Hex("2070b322 3dba372f de1c0ffc 7b2e3b49 8b260614");
const Bytes kSecondPiece = Hex("3c6c18ba cb0f6c55 babb1378 8e20d737 a3275116");

// The parameter structure takes q before the seed key, the reverse of the order here. An empty q
// leaves the output unreduced.
AlgorithmHandle Generator(ByteView seedKey, ByteView q = {}) {
    AlgorithmHandle random = Algorithm(AlgInfoRandomSHA1, RandomSha1Parameters{q, seedKey});
    EXPECT_OK(CryptoRandomInit(random.get(), RandomMethodList));
    return random;
}

Outcome Draw(const AlgorithmHandle& random, size_t count) {
    Bytes bytes(count);
    CRYPTO_TRY(CryptoGenerateRandomBytes(random.get(), bytes));
    return bytes;
}

TEST(Sha1Random, GivesThePublishedPiecesAndStartsANewOneForEachDraw) {
    const AlgorithmHandle random = Generator(kXKey);
    EXPECT_EQ(Draw(random, 40), Join({kFirstPiece, kSecondPiece}));

    // A new init goes back to the seed key. Drawing nothing uses no piece, while drawing 2 bytes
    // discards the other 18 of the first.
    ASSERT_OK(CryptoRandomInit(random.get(), RandomMethodList));
    EXPECT_EQ(Draw(random, 0), Bytes());
    EXPECT_EQ(Draw(random, 2), Hex("2070"));
    EXPECT_EQ(Draw(random, 20), kSecondPiece);
}

TEST(Sha1Random, TheHashOfTheSeedIsTheKeyOrIsMixedIntoIt) {
    Bytes key = reference::Hash(nettle_sha1, TextBytes("seed"));
    EXPECT_EQ(Draw(SeededGenerator("seed"), 50), Draw(Generator(key), 50));

    // The key becomes hash XOR kXKey. Seeding then mixes the same hash in again, which cancels it
    // and leaves kXKey.
    XorBytes(key, kXKey);
    const AlgorithmHandle mixed = Generator(key);
    ASSERT_OK(CryptoRandomUpdate(mixed.get(), TextBytes("seed")));
    EXPECT_EQ(Draw(mixed, 20), kFirstPiece);
}

TEST(Sha1Random, ReducesBelowQ) {
    EXPECT_EQ(Draw(Generator(kXKey, Hex("0b")), 2), Hex("0005"));  // 0x2070 = 8304; 8304 mod 10 + 1
    // With q = 1 the divisor q - 1 is 0, so no result is possible.
    EXPECT_EQ(Draw(Generator(kXKey, Hex("01")), 2), CryptoStatus::Failed);
}

TEST(Md5Random, CountsUpAfterOneSeedAndChainsLaterSeedsToItsState) {
    const auto md5 = [](ByteView bytes) { return reference::Hash(nettle_md5, bytes); };
    Md5Random random;
    Bytes drawn(32);

    random.Seed(TextBytes("abc"));
    random.Generate(ByteSpan(drawn).first(5));
    // Unlike the SHA-1 generator, this one keeps unused bytes: the second call first takes the 11
    // left from the first block.
    random.Generate(ByteSpan(drawn).subspan(5));
    EXPECT_EQ(drawn, Join({md5(Hex("900150983cd24fb0d6963f7d28e17f72")),
                           md5(Hex("900150983cd24fb0d6963f7d28e17f73"))}));

    // From the second seed on, the step is the digest of nothing, made odd.
    random.Seed(TextBytes("more"));
    random.Generate(drawn);
    // Two blocks have moved the state from ...72 to ...74, and the new seed is hashed behind it.
    const Bytes state = md5(Join({Hex("900150983cd24fb0d6963f7d28e17f74"), TextBytes("more")}));
    Bytes next = state;
    AddBigEndian(next, Hex("d41d8cd98f00b204e9800998ecf8427f"));
    EXPECT_EQ(drawn, Join({md5(state), md5(next)}));
}

}  // namespace
}  // namespace crypto
