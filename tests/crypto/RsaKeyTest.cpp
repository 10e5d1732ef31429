// RSA key encodings, and through them the BER reader and the DER writer.
#include "tests/fixtures/Reference.h"

namespace crypto {
namespace {

using enum CryptoStatus;
using reference::FromBase64;

// Works only for types whose value is a plain ByteView; std::get would throw for the structured
// key forms.
Outcome Encoded(const KeyHandle& key, const InfoDescriptor& type) {
    InfoValue value;
    CRYPTO_TRY(GetKeyInfo(key.get(), type, value));
    return ToBytes(std::get<ByteView>(value));
}

// Reads an encoding and writes it again, so loosely spelled input comes out in the writer's single
// form. Encoded copies the bytes before the local key is destroyed.
Outcome Reencoded(const InfoDescriptor& type, ByteView encoding) {
    KeyHandle key;
    CRYPTO_TRY(MakeKey(type, encoding, key));
    return Encoded(key, type);
}

// The hexadecimal digits of a short element.
std::string Element(const std::string& tag, const std::string& content) {
    // Two digits and a NUL. One length byte means the content must stay under 128 bytes, since 80
    // and above would be read as a long-form length. For kRsa the content is 11 + 2 = 13 bytes,
    // giving "300d".
    char length[3];
    std::snprintf(length, sizeof length, "%02x", static_cast<uint8_t>(Hex(content).size()));
    return tag + length + content;
}

const std::string kRsaOid = "0609 2a864886f70d010101";
const std::string kRsa = Element("30", kRsaOid + "0500");

// Nests the integers in a sequence, inside a bit string that starts with its count of unused bits,
// next to the algorithm identifier.
std::string PublicKeyInfo(const std::string& integers, const std::string& algorithm = kRsa,
                          const std::string& unusedBits = "00") {
    return Element("30", algorithm + Element("03", unusedBits + Element("30", integers)));
}

TEST(RsaKey, EncodesAsOpenSslDoes) {
    for (const RsaTestKey& pair : {kRsa1024, kRsa2048, kRsa1024ThreePrimes}) {
        const KeyHandle key = KeyOf(KeyInfoRSAPrivateBER, FromBase64(pair.privateKey));
        EXPECT_EQ(Encoded(key, KeyInfoRSAPrivateBER), FromBase64(pair.privateKey));
        EXPECT_EQ(Encoded(key, KeyInfoRSAPublicBER), FromBase64(pair.publicKey));
    }
}

TEST(RsaKey, ConvertsOnceAndOnlyToFormsItCanFill) {
    const KeyHandle key = KeyOf(KeyInfoRSAPrivateBER, FromBase64(kRsa1024.privateKey));
    InfoValue first;
    InfoValue second;
    ASSERT_OK(GetKeyInfo(key.get(), KeyInfoRSAPublicBER, first));
    ASSERT_OK(GetKeyInfo(key.get(), KeyInfoRSAPublicBER, second));
    // Equal addresses show that the converted form is made once and kept in the key object.
    EXPECT_EQ(std::get<ByteView>(first).data(), std::get<ByteView>(second).data());

    InfoValue crt;
    ASSERT_OK(GetKeyInfo(key.get(), KeyInfoRSAPrivateCRT, crt));
    // The CRT form leads back to the very same bytes, so nothing is lost on the way.
    EXPECT_EQ(Encoded(KeyOf(KeyInfoRSAPrivateCRT, crt), KeyInfoRSAPrivateBER),
              FromBase64(kRsa1024.privateKey));

    const KeyHandle threePrimes = KeyOf(KeyInfoRSAPrivateBER, FromBase64(kRsa1024ThreePrimes.privateKey));
    // The CRT form has room for two primes only. A form that the key cannot fill gives
    // WrongKeyForm, while a type unrelated to RSA gives KeyInfoNotAvailable.
    EXPECT_EQ(GetKeyInfo(threePrimes.get(), KeyInfoRSAPrivateCRT, crt), WrongKeyForm);
    EXPECT_EQ(Encoded(KeyOf(KeyInfoRSAPublicBER, first), KeyInfoRSAPrivateBER), WrongKeyForm);
    EXPECT_EQ(Encoded(key, KeyInfoItem), KeyInfoNotAvailable);
}

TEST(RsaKey, ReadsEveryBerSpellingOfAPublicKey) {
    // Modulus 128 and exponent 0. The 00 before 80 keeps the number positive. Reading checks
    // structure only, so a useless exponent passes.
    const std::string integers = "02020080 020100";
    const std::string bits = Element("03", "00" + Element("30", integers));
    // In order: bytes after the end, surplus leading zeros, long-form lengths, absent parameters,
    // another RSA identifier with a parameter under a multi-byte tag, and indefinite lengths. In
    // the last, the zeros inside 04020000 are content and must not be taken for an end marker.
    const std::string spellings[] = {
        PublicKeyInfo(integers) + "ffff",
        PublicKeyInfo("020400000080 02020000"),
        PublicKeyInfo("0284000000020080 02810100"),
        PublicKeyInfo(integers, Element("30", kRsaOid)),
        PublicKeyInfo(integers, Element("30", "060455080101 9f8101 01ff")),
        "3080 3080" + kRsaOid + "3080 04020000 0000 0000" + bits + "0000",
    };
    for (const std::string& spelling : spellings)
        EXPECT_EQ(Reencoded(KeyInfoRSAPublicBER, Hex(spelling)), Hex(PublicKeyInfo(integers))) << spelling;
}

TEST(RsaKey, RefusesMalformedPublicKeys) {
    // BadLength means the input stops too early, BadData that it is wrong as it stands. Thus "3003
    // 020201" lacks a byte, whereas with one more byte after it the inner element would reach past
    // its parent, and that is BadData. Five length bytes are refused even when they are all zero.
    const std::pair<std::string, CryptoStatus> cases[] = {
        {"3084ffffffff 0500", BadLength},
        {"3080" + kRsa, BadLength},
        {"30850000000000", BadData},
        {PublicKeyInfo("0280 0000 020103"), BadData},
        {PublicKeyInfo("020180 020103"), BadData},
        {PublicKeyInfo("0200 020103"), BadData},
        {PublicKeyInfo("020177"), BadData},
        {PublicKeyInfo("020177 020103 020103"), BadData},
        {PublicKeyInfo("020177 040103"), BadData},
        {PublicKeyInfo("020177 020103", kRsa, "01"), BadData},
        {Element("30", kRsa + "0300"), BadData},
        {"3003 020201 01", BadData},
        {"3001 02 0101", BadData},
        {"3003 020201", BadLength},
        {PublicKeyInfo("020177 020103", Element("30", "06032a8648")), KeyInfoNotAvailable},
    };
    for (const auto& [encoding, status] : cases)
        EXPECT_EQ(Reencoded(KeyInfoRSAPublicBER, Hex(encoding)), status) << encoding;
}

TEST(RsaKey, ChecksThePrivateKeyStructure) {
    // The numbers form a real tiny key: 33 = 11 * 3, exponents 3 and 7 with 3 * 7 = 21 = 1 mod 20,
    // and 4 as the inverse of 3 mod 11. The arguments are complete elements, tag and length
    // included.
    const auto info = [](const std::string& version, const std::string& others = "",
                         const std::string& attributes = "", const std::string& lead = "020100" + kRsa) {
        const std::string key =
            Element("30", version + "020121 020103 020107 02010b 020103 020107 020101 020104" + others);
        return Element("30", lead + Element("04", key) + attributes);
    };
    // Version 1 with an empty list of further primes is accepted but written back as version 0,
    // and the attributes are dropped unread. The version 010000 is 65536, which would look like 0
    // if cut to 16 bits. A further prime with one integer is incomplete. The last identifier is
    // accepted for public keys but not here.
    const std::pair<std::string, Outcome> cases[] = {
        {info("020101", "3000", "a003ffffff"), Hex(info("020100"))},
        {info("020102"), BadData},
        {info("0203010000"), BadData},
        {info("020101", "3003 300502"), BadLength},
        {info("020101", "3005 3003020105"), BadData},
        {info("020100", "", "", "020101" + kRsa), BadData},
        {info("020100", "", "", "020100" + Element("30", "060455080101")), KeyInfoNotAvailable},
    };
    for (const auto& [encoding, expected] : cases)
        EXPECT_EQ(Reencoded(KeyInfoRSAPrivateBER, Hex(encoding)), expected) << encoding;
}

TEST(RsaKey, EveryTruncationIsRefused) {
    const Bytes encoding = FromBase64(kRsa1024.privateKey);
    // Starts with empty input. No prefix may give BadData, since more bytes could still complete
    // it.
    for (size_t length = 0; length < encoding.size(); ++length)
        ASSERT_EQ(Reencoded(KeyInfoRSAPrivateBER, ToBytes(ByteView(encoding).first(length))), BadLength)
            << length;
}

TEST(RsaKey, EndlessNestingDoesNotExhaustTheStack) {
    // A million opened sequences of indefinite length, none closed. A reader that called itself
    // for each level would run out of stack before it could report the missing end.
    Bytes nested(2'000'000, 0x30);
    for (size_t i = 1; i < nested.size(); i += 2)
        nested[i] = 0x80;
    EXPECT_EQ(Reencoded(KeyInfoRSAPublicBER, nested), BadLength);
}

}  // namespace
}  // namespace crypto
