/*
 * Checks the AES, triple DES, RC2, RC4 and RC5 ciphers in both directions, first against published
 * vectors and then against Nettle with random keys and messages. A shared helper encrypts and
 * decrypts the same data in random pieces, so buffering between updates is tested along with the
 * result. The later tests look at the edges: key lengths, output that does not fit, bad padding,
 * partial blocks, and what state is left after an error or a final call.
 */
#include <nettle/arcfour.h>
#include <nettle/arctwo.h>
#include <nettle/des.h>

#include "tests/fixtures/Reference.h"

namespace crypto {
namespace {

using enum CryptoStatus;
using enum Way;

const Bytes kZeroIv(16);

// Both directions, with the input cut at random.
void ExpectPair(const InfoDescriptor& type, const InfoValue& parameter, const Bytes& key, const Bytes& plain,
                const Bytes& ciphertext) {
    // Static, so the cuts differ from call to call while a full run stays repeatable.
    static std::mt19937 source(3);
    Cipher encryptor(Encrypt, type, parameter);
    Cipher decryptor(Decrypt, type, parameter);
    // A failed assertion leaves only this helper, not the calling test; the loop over random
    // rounds therefore checks HasFailure itself.
    ASSERT_OK(encryptor.Init(KeyOf(KeyInfoItem, key)));
    ASSERT_OK(decryptor.Init(KeyOf(KeyInfoItem, key)));
    EXPECT_EQ(encryptor.Message(RandomPieces(source, plain)), ciphertext);
    EXPECT_EQ(decryptor.Message(RandomPieces(source, ciphertext)), plain);
}

TEST(Aes, GivesTheExamplesOfFips197) {
    const Bytes key = Hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const std::pair<size_t, const char*> cases[] = {{16, "69c4e0d86a7b0430d8cdb78070b4c55a"},
                                                    {24, "dda97ca4864cdfe06eaf70a0ec0d7191"},
                                                    {32, "8ea2b7ca516745bfeafc49904b496089"}};
    for (const auto& [length, ciphertext] : cases) {
        Cipher aes(Encrypt, AlgInfoAESCBC, kZeroIv);
        ASSERT_OK(aes.Init(KeyOf(KeyInfoItem, ByteView(key).first(length))));
        // With a zero IV the first CBC block equals the plain AES result of the standard. Final is
        // not called, as it would add a padding block that the examples do not have.
        EXPECT_EQ(aes.Update(Hex("00112233445566778899aabbccddeeff")), Hex(ciphertext));
    }
}

TEST(Ciphers, GiveTheirPublishedVectors) {
    // NIST SP 800-67
    ExpectPair(AlgInfoDESEDE3CBC, kZeroIv, Hex("0123456789abcdef 23456789abcdef01 456789abcdef0123"),
               Text("The qufc"), Hex("a826fd8ce53b855f"));
    // RFC 2268
    ExpectPair(AlgInfoRC2CBC, Rc2CbcParameters{63, kZeroIv}, Bytes(8), Bytes(8), Hex("ebb773f993278eff"));
    ExpectPair(AlgInfoRC2CBC, Rc2CbcParameters{128, kZeroIv}, Hex("88bca90e90875a7f0f79c384627bafb2"),
               Bytes(8), Hex("2269552ab0f85ca6"));
    // RFC 6229
    ExpectPair(AlgInfoRC4, {}, Hex("0102030405"), Bytes(16), Hex("b2396305f03dc027ccc3524a0a1118a8"));
    // RFC 2040, and the paper that introduced RC5. An empty key is a zero word, like the key 00.
    const auto rounds = [](uint32_t count) { return Rc5CbcParameters{.rounds = count, .iv = kZeroIv}; };
    ExpectPair(AlgInfoRC5CBC, rounds(0), Hex("00"), Bytes(8), Hex("7a7bba4d79111d1e"));
    ExpectPair(AlgInfoRC5CBC, rounds(0), {}, Bytes(8), Hex("7a7bba4d79111d1e"));
    ExpectPair(AlgInfoRC5CBC, rounds(12), Hex("915f4619be41b2516355a50110a9ce91"), Hex("21a5dbee154b8f6d"),
               Hex("f7c013ac5b2b8952"));
    // The message is already a whole block, so padding adds a complete second one: 8 bytes become
    // 16.
    ExpectPair(AlgInfoRC5CBCPad, rounds(8), Hex("0102030405"), Bytes(8, 0xFF),
               Hex("7875dbf6738c64788f34c3c681c99695"));
}

TEST(Ciphers, AgreeWithNettle) {
    std::mt19937 source(4);
    for (size_t round = 0; round < 128 && !HasFailure(); ++round) {
        const Bytes iv = RandomBytes(source, 16);
        const Bytes shortIv = RandomBytes(source, 8);
        const Bytes message = RandomBytes(source, round);
        // Rounded down to whole 8-byte blocks, 13 to 8 for instance, because the triple DES and
        // RC2 types here do not pad.
        const Bytes blocks = RandomBytes(source, round / 8 * 8);

        Bytes key = RandomBytes(source, 16 + 8 * (round % 3));
        // A remainder of 5 by 6 implies a remainder of 2 by 3, and so a 32-byte key, the size that
        // the AES-256 type needs. Round 2 also has 32 bytes but goes through the general AES type.
        ExpectPair(round % 6 == 5 ? AlgInfoAES256CBC : AlgInfoAESCBC, iv, key, message,
                   reference::AesCbc(key, iv, message));

        key = RandomBytes(source, DES3_KEY_SIZE);
        des3_ctx des;
        des3_set_key(&des, key.data());
        // The reference takes a cipher with an untyped context, while des3_encrypt declares its
        // own context type.
        const auto desBlocks = reinterpret_cast<nettle_cipher_func*>(des3_encrypt);
        ExpectPair(AlgInfoDESEDE3CBC, shortIv, key, blocks,
                   reference::CbcEncrypt(&des, desBlocks, shortIv, blocks));

        // Runs from 1 to 128 bytes, the longest RC2 key; 129 is refused in the next test.
        key = RandomBytes(source, 1 + round);
        const auto bits = static_cast<uint32_t>(1 + source() % 1024);
        arctwo_ctx rc2;
        arctwo_set_key_ekb(&rc2, key.size(), key.data(), bits);
        ExpectPair(AlgInfoRC2CBC, Rc2CbcParameters{bits, shortIv}, key, blocks,
                   reference::CbcEncrypt(&rc2, nettle_arctwo128.encrypt, shortIv, blocks));

        // Round 127 gives 2 + 254 = 256 bytes, the longest RC4 key that is accepted.
        key = RandomBytes(source, 2 + 2 * round);
        arcfour_ctx rc4;
        arcfour_set_key(&rc4, key.size(), key.data());
        Bytes stream = RandomBytes(source, 300);
        // Copied before the next call, which encrypts the stream in place.
        const Bytes plain = stream;
        arcfour_crypt(&rc4, stream.size(), stream.data(), stream.data());
        ExpectPair(AlgInfoRC4, {}, key, plain, stream);
    }
}

TEST(Ciphers, RefuseKeysOfTheWrongLength) {
    // Most refused lengths lie just outside a limit, such as 0 and 257 for RC4. The one accepted
    // row holds both RC5 limits, 255 rounds and a 255-byte key. The status depends on the cipher:
    // a wrong length can be BadKeyLength, KeyInfoNotAvailable or NotSupported.
    const struct {
        const InfoDescriptor& type;
        InfoValue parameter;
        size_t keyLength;
        CryptoStatus status;
    } cases[] = {
        {AlgInfoAESCBC, kZeroIv, 20, BadKeyLength},
        {AlgInfoAES256CBC, kZeroIv, 16, KeyInfoNotAvailable},
        {AlgInfoDESEDE3CBC, kZeroIv, 16, KeyInfoNotAvailable},
        {AlgInfoRC4, {}, 0, BadKeyLength},
        {AlgInfoRC4, {}, 257, BadKeyLength},
        {AlgInfoRC2CBC, Rc2CbcParameters{0, kZeroIv}, 8, NotSupported},
        {AlgInfoRC2CBC, Rc2CbcParameters{64, kZeroIv}, 0, NotSupported},
        {AlgInfoRC2CBC, Rc2CbcParameters{64, kZeroIv}, 129, NotSupported},
        {AlgInfoRC5CBC, Rc5CbcParameters{.rounds = 255, .iv = kZeroIv}, 255, Ok},
        {AlgInfoRC5CBC, Rc5CbcParameters{.iv = kZeroIv}, 256, NotSupported},
    };
    for (const auto& c : cases) {
        const KeyHandle key = KeyOf(KeyInfoItem, Bytes(c.keyLength));
        EXPECT_EQ(Cipher(Decrypt, c.type, c.parameter).Init(key), c.status) << "case " << &c - cases;
    }
}

// One message of 20 bytes, encrypted to 32, serves all the tests. The members are initialised in
// the order of declaration, so key, iv and message must stay above the ciphertext and the ciphers
// built from them.
class CbcTest : public testing::Test {
protected:
    CbcTest() {
        EXPECT_OK(encryptor.Init(KeyOf(KeyInfoItem, key)));
        EXPECT_OK(decryptor.Init(KeyOf(KeyInfoItem, key)));
    }

    const Bytes key = Bytes(16, 1);
    const Bytes iv = Bytes(16, 2);
    const Bytes message = Text("twenty bytes of text");
    const Bytes ciphertext = reference::AesCbc(key, iv, message);
    Cipher encryptor{Encrypt, AlgInfoAESCBC, iv};
    Cipher decryptor{Decrypt, AlgInfoAESCBC, iv};
};

TEST_F(CbcTest, DecryptionHoldsTheLastBlockBack) {
    // All 32 bytes go in but 16 come out: the last block may hold padding, which can be removed
    // only once Final says that no more follows.
    EXPECT_EQ(decryptor.Update(ciphertext), Text("twenty bytes of "));
    EXPECT_EQ(decryptor.Final(4), Text("text"));
}

TEST_F(CbcTest, ARefusedUpdateCountsNoBytesAndEveryFinalReturnsToTheIv) {
    // The first block needs 16 bytes of room. Had the refused call taken in any input, the message
    // after it would encrypt differently.
    EXPECT_EQ(encryptor.Update(message, 15), OutputTooSmall);
    EXPECT_EQ(encryptor.Message({message}), ciphertext);
    ASSERT_OK(encryptor.Update(message).status);
    // Four bytes are pending and pad to a block of 16, so 15 is too little. The failed Final still
    // resets the cipher, or the next message would chain on from the old block.
    EXPECT_EQ(encryptor.Final(15), OutputTooSmall);
    EXPECT_EQ(encryptor.Message({message}), ciphertext);

    EXPECT_EQ(decryptor.Update(ciphertext, 15), OutputTooSmall);
    // Nothing was counted by the refused update, and decrypting no bytes at all is a length error.
    EXPECT_EQ(decryptor.Final(), BadLength);
    EXPECT_EQ(decryptor.Message({ByteView(ciphertext).first(31)}), BadLength);
    ASSERT_OK(decryptor.Update(ciphertext).status);
    EXPECT_EQ(decryptor.Final(3), OutputTooSmall);
    EXPECT_EQ(decryptor.Message({ciphertext}), message);
}

TEST_F(CbcTest, BadPaddingIsRefused) {
    // The last byte gives the padding length. It is 0 in the first ending and 17 in the second,
    // where all 16 bytes agree and only the range gives it away. In the other two it is 3, with
    // one of the padding bytes wrong.
    for (const char* ending : {"030300", "111111", "030203", "020303"}) {
        // Encrypted without padding, so that the chosen ending is what the decryptor finds.
        const Bytes block = reference::AesCbcUnpadded(key, iv, Join({Bytes(13, 0x11), Hex(ending)}));
        EXPECT_EQ(decryptor.Message({block}), BadData) << ending;
    }
}

TEST_F(CbcTest, WithoutPaddingAPartialBlockIsRefused) {
    // The message has 20 bytes, which is not a multiple of the 8-byte block.
    for (const Way way : {Encrypt, Decrypt})
        EXPECT_EQ(Cipher(way, AlgInfoDESEDE3CBC, iv).Run(KeyOf(KeyInfoItem, Bytes(24)), message), BadLength);
}

TEST(Rc4, EndsAtFinalAndContinuesFromASavedState) {
    Cipher rc4(Encrypt, AlgInfoRC4);
    ASSERT_OK(rc4.Init(KeyOf(KeyInfoItem, Hex("0102030405"))));
    EXPECT_EQ(rc4.Update(Bytes(4), 3), OutputTooSmall);
    // These are the first bytes of the key stream, so the refused update above did not advance it.
    EXPECT_EQ(rc4.Update(Bytes(4)), Hex("b2396305"));
    ByteView saved;
    ASSERT_OK(SaveAlgorithmState(rc4.object.get(), saved));
    EXPECT_EQ(rc4.Final(), Bytes());
    EXPECT_EQ(rc4.Update(Bytes(4)), MethodNotReady);
    EXPECT_EQ(rc4.Final(), MethodNotReady);

    Cipher resumed(Decrypt, AlgInfoRC4);
    AlgorithmObject* fresh = nullptr;
    ASSERT_OK(CryptoCreateAlgorithm(&fresh));
    resumed.object.reset(fresh);
    // No key is set on the new object; the saved state supplies it and the position. Output goes
    // on with the fifth byte of the key stream, although the first cipher has been finished since.
    ASSERT_OK(RestoreAlgorithmState(fresh, AlgInfoRC4, saved, EncryptMethodList));
    EXPECT_EQ(resumed.Update(Bytes(4)), Hex("f03dc027"));
}

}  // namespace
}  // namespace crypto
