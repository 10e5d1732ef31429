/*
 * Runs raw, PKCS #1 and OAEP operations and compares them with Nettle and with blocks made by
 * OpenSSL. KeyPair loads one test key both into key objects and into reference::Rsa, so the two
 * sides work on the same numbers. Tests on the RsaTest fixture use the 1024-bit key, which is
 * where sizes such as 128, 117 and 86 come from. Nettle also turns deliberately faulty blocks into
 * input that reaches the padding checks.
 */
#include "crypto/core/Methods.h"
#include "tests/fixtures/Reference.h"

namespace crypto {
namespace {

using enum CryptoStatus;
using enum Way;
using reference::FromBase64;

// "attack at dawn" with the label "LAB", from `openssl pkeyutl -pkeyopt rsa_padding_mode:oaep`.
constexpr std::string_view kOaepUnderRsa1024 =
    "Iakycyv1RW6+ryEdw2Vq5nhyb3zuFPQTur4c42YAo01akAcAlGkF/ZHn4fuUcQlNtghUQVg9bT1xRK1Hi+NSnWRp"
    "U8hdfnI902mcpAnR/Xfyd7XAt20CUf889qmcPVS8wWbw6R+2MsXBav9mj1pgReuuJAtJbJoZMJ3aFvpbynQ=";
constexpr std::string_view kOaepUnderThreePrimes =
    "iY3DbbqpSlrQ0eYn8NJ2pvW+q4MIzPXYXp9PnNxULrfzEnkHZhxMjrrOdx62an4CPXMOi5lM7iMDLWDDYztehc88"
    "7agVAmy67U1MDUVx8ceHKfl6VXzKiFttrQefPs3ze4kKvzATaoO6iM8WfPFUezHCt157cR0PY4MlfQUlk/c=";

// The order of the members matters: a structured binding below names them by position, and
// swapping the two handles would still compile.
struct KeyPair {
    explicit KeyPair(const RsaTestKey& pair)
        : privateKey(KeyOf(KeyInfoRSAPrivateBER, FromBase64(pair.privateKey))),
          publicKey(KeyOf(KeyInfoRSAPublicBER, FromBase64(pair.publicKey))),
          nettle(pair) {}

    KeyHandle privateKey;
    KeyHandle publicKey;
    reference::Rsa nettle;
};

// Inheriting the pair lets test bodies use its members by name, and each test gets freshly loaded
// keys.
class RsaTest : public testing::Test, protected KeyPair {
protected:
    RsaTest() : KeyPair(kRsa1024) {}
};

TEST(Rsa, AgreesWithNettleInEveryPaddingAndDirection) {
    std::mt19937 source(5);
    for (const RsaTestKey& pair : {kRsa1024, kRsa2048}) {
        const auto& [privateKey, publicKey, nettle] = KeyPair(pair);
        // The last two are the longest messages that fit: OAEP with SHA-1 takes 2 * 20 + 2 = 42
        // bytes and PKCS #1 takes 11. For 1024 bits that leaves 86 and 117.
        for (const size_t length : {size_t{1}, size_t{20}, nettle.Size() - 42, nettle.Size() - 11}) {
            const Bytes message = RandomBytes(source, length);
            const Bytes signature = nettle.Pkcs1Sign(message);
            // Private-key padding has no random part, so the bytes can be compared directly.
            // Public-key padding has, so that result is checked by letting Nettle decrypt it.
            EXPECT_EQ(Cipher(Encrypt, AlgInfoRSAPKCS1Private).Run(privateKey, message), signature);
            EXPECT_EQ(Cipher(Decrypt, AlgInfoRSAPKCS1Public).Run(publicKey, signature), message);
            EXPECT_EQ(
                nettle.Pkcs1Decrypt(Cipher(Encrypt, AlgInfoRSAPKCS1Public).Run(publicKey, message).bytes),
                message);
            EXPECT_EQ(Cipher(Decrypt, AlgInfoRSAPKCS1Private).Run(privateKey, nettle.Pkcs1Encrypt(message)),
                      message);
            // The longest PKCS #1 message does not fit in an OAEP block.
            if (length > nettle.Size() - 42) continue;

            // Predicts the OAEP seed. This works only while Cipher's own generator starts from the
            // same seed and encryption draws these 20 bytes first.
            Bytes seed(20);
            ASSERT_OK(CryptoGenerateRandomBytes(SeededGenerator().get(), seed));
            EXPECT_EQ(Cipher(Encrypt, AlgInfoRSAOAEPPublic).Run(publicKey, message),
                      nettle.OaepEncrypt(message, seed));
            EXPECT_EQ(Cipher(Decrypt, AlgInfoRSAOAEPPrivate).Run(privateKey, nettle.OaepEncrypt(message)),
                      message);
        }
    }
}

TEST_F(RsaTest, RawBlocksMayArriveInAnyPiecesUnderEitherBlinding) {
    std::mt19937 source(6);
    // Modulus - 1 is the largest value allowed. An RSA modulus is odd, so lowering the last byte
    // needs no borrow.
    Bytes highest = nettle.Modulus();
    --highest.back();
    const Bytes zero(128);
    // The leading zero byte keeps the random number below the modulus.
    const Bytes other = Join({Bytes{0}, RandomBytes(source, 127)});
    const Bytes blocks = Join({highest, zero, other});
    const Bytes roots = Join({nettle.Private(highest), zero, nettle.Private(other)});

    for (const CipherMethods* methods : {&kRsaPrivateMethods, &kRsaPrivatePrecomputedMethods}) {
        Cipher rsa(Decrypt, AlgInfoRSAPrivate);
        // A list of one method leaves the search no choice, so both variants are really exercised.
        ASSERT_OK(CryptoDecryptInit(rsa.object.get(), privateKey.get(), std::array{&methods->decrypt}));
        // Three blocks need 384 bytes and only 383 are offered. Neither this refusal nor the odd 5
        // bytes may leave input behind, or the following message would be shifted.
        EXPECT_EQ(rsa.Update(blocks, blocks.size() - 1), OutputTooSmall);
        EXPECT_EQ(rsa.Message({Bytes(5)}), BadLength);
        EXPECT_EQ(rsa.Message(RandomPieces(source, blocks)), roots);
        EXPECT_EQ(rsa.Update(nettle.Modulus()), BadData);
    }
    // A private key object also serves the public operation. The modulus itself is out of range in
    // this direction too.
    EXPECT_EQ(Cipher(Encrypt, AlgInfoRSAPublic).Run(privateKey, roots), blocks);
    EXPECT_EQ(Cipher(Encrypt, AlgInfoRSAPublic).Run(publicKey, nettle.Modulus()), BadData);
}

TEST_F(RsaTest, LengthsAndDirectionsAreChecked) {
    Cipher pkcs1(Encrypt, AlgInfoRSAPKCS1Public);
    ASSERT_OK(pkcs1.Init(publicKey));
    // PKCS #1 input is only gathered here, and output comes from the final call. As 100 + 18 = 118
    // is over the limit of 117, the second piece is refused whole, and the final then encrypts the
    // first 100 bytes alone.
    EXPECT_EQ(pkcs1.Update(Bytes(100, 1)), Bytes());
    EXPECT_EQ(pkcs1.Update(Bytes(18, 2)), BadLength);
    EXPECT_EQ(nettle.Pkcs1Decrypt(pkcs1.Final().bytes), Bytes(100, 1));
    EXPECT_EQ(pkcs1.Final(127), OutputTooSmall);
    // Public-key padding needs random bytes, so final cannot do without a generator.
    pkcs1.random.reset();
    EXPECT_EQ(pkcs1.Final(), BadRandomObject);

    EXPECT_EQ(Cipher(Encrypt, AlgInfoRSAOAEPPublic).Run(publicKey, Bytes(87)), BadLength);
    EXPECT_EQ(Cipher(Decrypt, AlgInfoRSAPKCS1Public).Run(publicKey, Bytes(127)), BadLength);
    // OAEP goes one way for each key: the public one encrypts and the private one decrypts.
    EXPECT_EQ(Cipher(Encrypt, AlgInfoRSAOAEPPrivate).Run(privateKey, Bytes(1)), NotSupported);
    EXPECT_EQ(Cipher(Decrypt, AlgInfoRSAOAEPPublic).Run(publicKey, Bytes(128)), NotSupported);
}

TEST_F(RsaTest, BadPaddingIsRefused) {
    // Fills the given start up to the 128 bytes of the modulus.
    const auto block = [](const char* start, uint8_t rest) {
        return Join({Hex(start), Bytes(128 - Hex(start).size(), rest)});
    };
    // In order: a separator that is not zero, seven padding bytes where eight are needed, no
    // separator at all, the block type of public-key encryption, and a first byte other than zero.
    for (const Bytes& bad :
         {block("0001 ffffffffffffffff 01", 0), block("0001 ffffffffffffff 00", 7), block("0001", 0xFF),
          block("0002 ffffffffffffffff 00", 7), block("0101 ffffffffffffffff 00", 7)})
        EXPECT_EQ(Cipher(Decrypt, AlgInfoRSAPKCS1Public).Run(publicKey, nettle.Private(bad)), BadData);
    // The first block has no zero to end the padding, the second has only seven padding bytes
    // before it.
    for (const Bytes& bad : {block("0002", 7), block("0002 07070707070707 00", 7)})
        EXPECT_EQ(Cipher(Decrypt, AlgInfoRSAPKCS1Private).Run(privateKey, nettle.Public(bad)), BadData);

    const Bytes seed(20, 9);
    Bytes wrongLead = nettle.OaepBlock({});
    wrongLead[0] = 1;
    // All three faults give the same status, so the caller cannot tell which check failed.
    for (const Bytes& bad : {wrongLead, nettle.OaepBlock({}, seed, 0), nettle.OaepBlock(seed, seed, 2)})
        EXPECT_EQ(Cipher(Decrypt, AlgInfoRSAOAEPPrivate).Run(privateKey, nettle.Public(bad)), BadData);
}

TEST_F(RsaTest, UnusableKeysAreRefused) {
    // Every modulus byte is 1, so the first is not zero and the byte count is the true length.
    const auto made = [](size_t modulusBytes, uint8_t exponent) {
        return KeyOf(KeyInfoRSAPublic, RsaPublicKey{Bytes(modulusBytes, 1), Bytes{exponent}});
    };
    EXPECT_EQ(Cipher(Encrypt, AlgInfoRSAPublic).Init(made(512, 3)), Ok);
    EXPECT_EQ(Cipher(Encrypt, AlgInfoRSAPublic).Init(made(513, 3)), ModulusTooLong);
    EXPECT_EQ(Cipher(Encrypt, AlgInfoRSAPublic).Init(made(64, 1)), BadPublicExponent);
    EXPECT_EQ(Cipher(Encrypt, AlgInfoRSAPublic).Init(made(0, 3)), BadData);
    // Eleven bytes are just the PKCS #1 overhead, so init already refuses. OAEP with 41 bytes, one
    // short of its overhead, is refused only as part of the whole run.
    EXPECT_EQ(Cipher(Encrypt, AlgInfoRSAPKCS1Public).Init(made(11, 3)), NotSupported);
    EXPECT_EQ(Cipher(Encrypt, AlgInfoRSAOAEPPublic).Run(made(41, 3), {}), BadData);
    EXPECT_EQ(Cipher(Decrypt, AlgInfoRSAPrivate).Init(publicKey), WrongKeyForm);

    InfoValue key;
    ASSERT_OK(GetKeyInfo(privateKey.get(), KeyInfoRSAPrivate, key));
    // The key can still be set without its public exponent; it is the init of the private
    // operation that refuses it.
    std::get<RsaPrivateKey>(key).publicExponent = {};
    EXPECT_EQ(Cipher(Decrypt, AlgInfoRSAPrivate).Init(KeyOf(KeyInfoRSAPrivate, key)), BadData);

    // Only the length of its modulus matters.
    const KeyHandle tiny = KeyOf(
        KeyInfoRSAPrivateCRT,
        RsaPrivateKeyCrt{Bytes(20, 1), Bytes{3}, {}, Bytes{5}, Bytes{11}, Bytes{3}, Bytes{7}, Bytes{1}});
    // The modulus has 20 bytes, fewer than the 42 that OAEP needs.
    EXPECT_EQ(Cipher(Decrypt, AlgInfoRSAOAEPPrivate).Run(tiny, Bytes(20)), BadData);
}

TEST_F(RsaTest, TheCallerCanCancel) {
    // A nonzero return asks for cancelling. The cipher holds only a pointer, so the callback has
    // to live as long as it may be used.
    const CancelCallback stop{[](void*) { return 1; }};
    Cipher rsa(Encrypt, AlgInfoRSAPKCS1Private);
    rsa.cancel = &stop;
    EXPECT_EQ(rsa.Run(privateKey, Bytes(1)), Cancelled);
    rsa.cancel = nullptr;
    // Cancelling leaves the object usable: the next message comes out right, with nothing of the
    // cancelled one in it.
    EXPECT_EQ(rsa.Message({Bytes(2)}), nettle.Pkcs1Sign(Bytes(2)));
}

TEST_F(RsaTest, OpensOpenSslsOaepOnlyWithItsLabel) {
    Cipher labelled(Decrypt, AlgInfoRSAOAEPPrivate, OaepParameters{.encodingParameters = TextBytes("LAB")});
    const KeyHandle threePrimes = KeyOf(KeyInfoRSAPrivateBER, FromBase64(kRsa1024ThreePrimes.privateKey));
    EXPECT_EQ(labelled.Run(privateKey, FromBase64(kOaepUnderRsa1024)), Text("attack at dawn"));
    EXPECT_EQ(labelled.Run(threePrimes, FromBase64(kOaepUnderThreePrimes)), Text("attack at dawn"));
    // The label is part of the check, so the same block without it fails like bad padding.
    EXPECT_EQ(Cipher(Decrypt, AlgInfoRSAOAEPPrivate).Run(privateKey, FromBase64(kOaepUnderRsa1024)), BadData);
}

TEST_F(RsaTest, OaepParametersTravelAsAnAlgorithmIdentifier) {
    // The lengths are written out, so the identifier put in must have exactly 5 bytes. The last
    // three bytes are the label "LAB".
    const auto withHash = [](const std::string& oid) {
        return Hex("3048 06092a864886f70d010107 303b a00b 3009 0605" + oid + "0500" +
                   "a118 3016 06092a864886f70d010108 3009 06052b0e03021a 0500"
                   "a212 3010 06092a864886f70d010109 04034c4142");
    };
    // Empty parameters stand for the defaults with no label, while the second row spells them out.
    // Both must come back byte for byte, so stated defaults are not dropped.
    const std::pair<Bytes, Bytes> cases[] = {
        {Hex("300d 06092a864886f70d010107 3000"), nettle.OaepEncrypt(Text("attack at dawn"))},
        {withHash("2b0e03021a"), FromBase64(kOaepUnderRsa1024)},
    };
    for (const auto& [identifier, block] : cases) {
        Cipher oaep(Decrypt, AlgInfoRSAOAEPBER, identifier);
        EXPECT_EQ(oaep.Run(privateKey, block), Text("attack at dawn"));
        InfoValue written;
        ASSERT_OK(GetAlgorithmInfo(oaep.object.get(), AlgInfoRSAOAEPBER, written));
        EXPECT_EQ(ToBytes(std::get<ByteView>(written)), identifier);
    }
    // A digest can also be given by name, so identifier bytes that happen to spell a name must not
    // be accepted as one.
    EXPECT_EQ(BindStatus(AlgInfoRSAOAEPBER, withHash("7368613100")), BadInfoParameter);  // "sha1" and a NUL
    // Ends in 01 instead of 07, which names plain RSA and not OAEP.
    EXPECT_EQ(BindStatus(AlgInfoRSAOAEPBER, Hex("300d 06092a864886f70d010101 3000")), InfoNotAvailable);
}

}  // namespace
}  // namespace crypto
