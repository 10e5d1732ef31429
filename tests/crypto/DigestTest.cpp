/*
 * Checks MD5, SHA-1 and SHA-256 against known digests of "abc" and against Nettle. The rows of
 * kDigests drive all three tests, which take an initialised object from Started and read results
 * through Final. A successful final leaves the object ready for the next message, and a saved
 * state carries a half-read message over to another object.
 */
#include "tests/fixtures/Reference.h"

namespace crypto {
namespace {

using enum CryptoStatus;

const struct {
    const InfoDescriptor& type;
    const nettle_hash& reference;
    const char* ofAbc;
    const char* savedPrefix;
} kDigests[] = {
    {AlgInfoMD5, nettle_md5, "900150983cd24fb0d6963f7d28e17f72", "2a864886f70d0205"},
    {AlgInfoSHA1, nettle_sha1, "a9993e364706816aba3e25717850c26c9cd0d89d", "2b0e03021a000000"},
    {AlgInfoSHA256, nettle_sha256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
     "608648016503040201 00000000000000"},
};

AlgorithmHandle Started(const InfoDescriptor& type) {
    AlgorithmHandle digest = Algorithm(type);
    EXPECT_OK(CryptoDigestInit(digest.get(), nullptr, DigestMethodList));
    return digest;
}

// The default room of 32 bytes fits the longest digest here, SHA-256's.
Outcome Final(const AlgorithmHandle& digest, size_t room = 32) {
    return Collect(room, [&](ByteSpan output, size_t* written) {
        return CryptoDigestFinal(digest.get(), output, written);
    });
}

TEST(Digest, GivesThePublishedAnswersAndSurvivesRefusedCalls) {
    for (const auto& c : kDigests) {
        const AlgorithmHandle digest = Started(c.type);
        ASSERT_OK(CryptoDigestUpdate(digest.get(), TextBytes("abc")));
        EXPECT_EQ(CryptoDigestUpdate(digest.get(), {}), NullArgument);
        // A refused final must not end the message: MD5 with room for 15 bytes fails, and the next
        // call still gets all 16.
        EXPECT_EQ(Final(digest, c.reference.digest_size - 1), OutputTooSmall);
        EXPECT_EQ(Final(digest), Hex(c.ofAbc));
    }
}

TEST(Digest, AgreesWithNettleAtEveryLengthOnOneObject) {
    std::mt19937 source(1);
    for (const auto& c : kDigests) {
        // No init follows within the loop, so every final has to reset the state. Lengths up to
        // 299 cross the 64-byte block and the 55/56-byte padding edge several times.
        const AlgorithmHandle digest = Started(c.type);
        for (size_t length = 0; length < 300; ++length) {
            const Bytes message = RandomBytes(source, length);
            for (const ByteView piece : RandomPieces(source, message))
                ASSERT_OK(CryptoDigestUpdate(digest.get(), piece));
            ASSERT_EQ(Final(digest), reference::Hash(c.reference, message)) << c.reference.name << length;
        }
    }
}

TEST(Digest, ContinuesFromASavedState) {
    for (const auto& c : kDigests) {
        const AlgorithmHandle digest = Started(c.type);
        ASSERT_OK(CryptoDigestUpdate(digest.get(), TextBytes("ab")));
        ByteView saved;
        ASSERT_OK(SaveAlgorithmState(digest.get(), saved));
        const Bytes prefix = Hex(c.savedPrefix);
        EXPECT_EQ(ToBytes(saved.first(prefix.size())), prefix);

        const auto resume = [&](ByteView blob) -> Outcome {
            AlgorithmObject* fresh = nullptr;
            CRYPTO_TRY(CryptoCreateAlgorithm(&fresh));
            // The handle takes over at once, so an early return below still frees the object.
            const AlgorithmHandle resumed(fresh);
            CRYPTO_TRY(RestoreAlgorithmState(fresh, c.type, blob, DigestMethodList));
            CRYPTO_TRY(CryptoDigestUpdate(fresh, TextBytes("c")));
            return Final(resumed);
        };
        EXPECT_EQ(resume(saved), Hex(c.ofAbc));
        EXPECT_EQ(resume(saved.first(saved.size() - 1)), BadInfoParameter);
        Bytes foreign = ToBytes(saved);
        // For MD5 this turns 05 into 06; for the other two it alters a filler zero, so the filler
        // is compared as well.
        ++foreign[prefix.size() - 1];
        EXPECT_EQ(resume(foreign), BadInfoParameter);
    }
}

}  // namespace
}  // namespace crypto
