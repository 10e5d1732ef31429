// RSA keys as PKCS #1 structures, wrapped in a PKCS #8 PrivateKeyInfo or an X.509 SubjectPublicKeyInfo.
#include "crypto/ber/AlgorithmIdentifier.h"
#include "crypto/ber/Oids.h"
#include "crypto/rsa/RsaKeys.h"

namespace crypto {
namespace {

constexpr uint16_t kPrivateKeyInfoVersion = 0;
constexpr uint16_t kTwoPrimeVersion = 0;
// The version tells whether otherPrimeInfos follows, as it does for keys of three or more primes.
constexpr uint16_t kMultiPrimeVersion = 1;

// The decoders read a whole structure and ask for the status once at the end. Nothing they read
// may be relied on before that.
CryptoStatus StatusOf(const BerReader& ber) {
    return BerStatusToCryptoStatus(ber.Status());
}

// The result is a view into `encoding`, not a copy. A well-formed key of another algorithm gives
// KeyInfoNotAvailable, which sets it apart from a broken encoding.
CryptoStatus DecodePrivateKeyInfo(ByteView encoding, ByteView& privateKey) {
    BerReader ber(encoding);
    ByteView algorithm;
    ber.Inside(Tag::Sequence, [&] {
        ber.BerDecodeExpectedInteger(kPrivateKeyInfoVersion);
        algorithm = ReadAlgorithmIdentifier(ber).algorithm;
        privateKey = ber.BerCaptureContent(Tag::OctetString);
        ber.OptionalContent(Tag::Context0);  // attributes
    });
    CRYPTO_TRY(StatusOf(ber));
    return ItemEquals(algorithm, oid::kRsaEncryption) ? CryptoStatus::Ok : CryptoStatus::KeyInfoNotAvailable;
}

CryptoStatus DecodeSubjectPublicKeyInfo(ByteView encoding, ByteView& publicKey) {
    BerReader ber(encoding);
    ByteView algorithm;
    BitString bits;
    ber.Inside(Tag::Sequence, [&] {
        algorithm = ReadAlgorithmIdentifier(ber).algorithm;
        bits = ber.BerDecodeBitString();
    });
    CRYPTO_TRY(StatusOf(ber));
    // The bit string wraps an encoded structure, which is made of whole bytes.
    if (bits.unusedBits != 0) return CryptoStatus::BadData;
    publicKey = bits.bytes;
    // Two identifiers for RSA are accepted, but EncodeSubjectPublicKeyInfo writes only the first,
    // so a key read with the other does not encode to the same bytes.
    const bool isRsa = ItemEquals(algorithm, oid::kRsaEncryption) || ItemEquals(algorithm, oid::kX500Rsa);
    return isRsa ? CryptoStatus::Ok : CryptoStatus::KeyInfoNotAvailable;
}

// A first pass that only counts, so that KeepWithOtherPrimes can allocate its arrays before it
// reads. Empty content, as for a two-prime key, gives zero.
CryptoStatus CountElements(ByteView content, size_t& count) {
    BerReader ber(content);
    for (count = 0; ber.HasMore(); ++count)
        ber.OptionalElement();
    return StatusOf(ber);
}

// Joins the two primes that every key has with those of its otherPrimeInfos, and keeps the whole.
CryptoStatus KeepWithOtherPrimes(ResourceList& resources, const RsaPrivateKeyCrt& first,
                                 ByteView otherPrimeInfos, size_t otherPrimes, InfoValue& value) {
    // Every prime has an exponent, but the first two share one coefficient, so there is one
    // coefficient fewer. With one other prime the count is 3, and its values go to primes[2],
    // exponents[2] and coefficients[1].
    const size_t count = 2 + otherPrimes;
    SecureArray<ByteView> primes;
    SecureArray<ByteView> exponents;
    SecureArray<ByteView> coefficients;
    if (!primes.Allocate(count) || !exponents.Allocate(count) || !coefficients.Allocate(count - 1))
        return CryptoStatus::OutOfMemory;
    primes[0] = first.prime1;
    primes[1] = first.prime2;
    exponents[0] = first.exponent1;
    exponents[1] = first.exponent2;
    coefficients[0] = first.coefficient;

    BerReader ber(otherPrimeInfos);
    for (size_t i = 2; i < count; ++i) {
        ber.Inside(Tag::Sequence, [&] {
            primes[i] = ber.BerDecodeUnsignedInteger();
            exponents[i] = ber.BerDecodeUnsignedInteger();
            coefficients[i - 1] = ber.BerDecodeUnsignedInteger();
        });
    }
    CRYPTO_TRY(StatusOf(ber));

    RsaPrivateKey key{first.modulus, first.publicExponent, first.privateExponent, primes,
                      exponents,     coefficients};
    // Until here the key refers to the local arrays and to the encoded bytes. KeepRsaKey has to
    // come before the assignment, because `value` outlives those arrays.
    CRYPTO_TRY(KeepRsaKey(resources, key));
    value = key;
    return CryptoStatus::Ok;
}

CryptoStatus DecodePrivateKey(ResourceList& resources, InfoValue& value) {
    const auto* encoding = std::get_if<ByteView>(&value);
    if (!encoding) return CryptoStatus::BadInfoParameter;
    ByteView privateKey;
    CRYPTO_TRY(DecodePrivateKeyInfo(*encoding, privateKey));

    BerReader ber(privateKey);
    uint16_t version = 0;
    RsaPrivateKeyCrt key;
    ByteView otherPrimeInfos;
    ber.Inside(Tag::Sequence, [&] {
        version = ber.BerDecodeSmallInteger();
        // The list follows the order of the fields in the encoding, which WriteRsaPrivateKey has
        // to match.
        for (ByteView* integer : {&key.modulus, &key.publicExponent, &key.privateExponent, &key.prime1,
                                  &key.prime2, &key.exponent1, &key.exponent2, &key.coefficient})
            *integer = ber.BerDecodeUnsignedInteger();
        otherPrimeInfos = ber.OptionalContent(Tag::Sequence);
    });
    CRYPTO_TRY(StatusOf(ber));

    size_t otherPrimes = 0;
    CRYPTO_TRY(CountElements(otherPrimeInfos, otherPrimes));
    if (version > kMultiPrimeVersion) return CryptoStatus::BadData;
    return KeepWithOtherPrimes(resources, key, otherPrimeInfos, otherPrimes, value);
}

CryptoStatus DecodePublicKey(ResourceList& resources, InfoValue& value) {
    const auto* encoding = std::get_if<ByteView>(&value);
    if (!encoding) return CryptoStatus::BadInfoParameter;
    ByteView publicKey;
    CRYPTO_TRY(DecodeSubjectPublicKeyInfo(*encoding, publicKey));

    BerReader ber(publicKey);
    // This ends the ByteView that `encoding` points to, so `encoding` must not be used from here
    // on; `publicKey` is a separate view and stays good. If decoding fails, `value` is left
    // holding an incomplete key.
    auto& key = value.emplace<RsaPublicKey>();
    ber.Inside(Tag::Sequence, [&] {
        key.modulus = ber.BerDecodeUnsignedInteger();
        key.publicExponent = ber.BerDecodeUnsignedInteger();
    });
    CRYPTO_TRY(StatusOf(ber));
    return KeepRsaKey(resources, key);
}

void WriteIntegers(DerWriter& der, std::initializer_list<ByteView> integers) {
    for (const ByteView integer : integers)
        der.BerEncodeUnsignedInteger(integer);
}

void WriteOtherPrimeInfos(DerWriter& der, const RsaPrivateKey& key) {
    der.Inside(Tag::Sequence, [&] {
        // Starts at 2 because the first two primes are already among the fixed fields.
        for (size_t i = 2; i < key.primes.size(); ++i)
            der.Inside(Tag::Sequence, [&] {
                // The coefficient sits one place lower than its prime, as in KeepWithOtherPrimes.
                WriteIntegers(der, {key.primes[i], key.exponents[i], key.coefficients[i - 1]});
            });
    });
}

void WriteRsaPrivateKey(DerWriter& der, const RsaPrivateKey& key) {
    const bool multiPrime = key.primes.size() > 2;
    der.Inside(Tag::Sequence, [&] {
        // The version and the presence of the extra sequence hang on the same test, so they cannot
        // disagree. The key must have at least two primes, two exponents and one coefficient, as
        // these are indexed without a check.
        der.BerEncodeSmallInteger(multiPrime ? kMultiPrimeVersion : kTwoPrimeVersion);
        WriteIntegers(der, {key.modulus, key.publicExponent, key.privateExponent, key.primes[0],
                            key.primes[1], key.exponents[0], key.exponents[1], key.coefficients[0]});
        if (multiPrime) WriteOtherPrimeInfos(der, key);
    });
}

void WriteRsaPublicKey(DerWriter& der, const RsaPublicKey& key) {
    der.Inside(Tag::Sequence, [&] { WriteIntegers(der, {key.modulus, key.publicExponent}); });
}

CryptoStatus EncodePrivateKeyInfo(InfoList& forms, InfoValue& value) {
    RsaPrivateKey key;
    // Works from the stored form of the key, so a key that was never given as an encoding can be
    // written too.
    CRYPTO_TRY(forms.GetAs(KeyInfoRSAPrivate, key));
    return DerWriter::BerEncode(forms.Resources(), value.emplace<ByteView>(), [&](DerWriter& der) {
        der.Inside(Tag::Sequence, [&] {
            der.BerEncodeSmallInteger(kPrivateKeyInfoVersion);
            WriteAlgorithmIdentifier(der, oid::kRsaEncryption);
            // The PKCS #1 structure is written straight into the octet string, which
            // DecodePrivateKeyInfo hands back as `privateKey`.
            der.Inside(Tag::OctetString, [&] { WriteRsaPrivateKey(der, key); });
        });
    });
}

CryptoStatus EncodeSubjectPublicKeyInfo(InfoList& forms, InfoValue& value) {
    RsaPublicKey key;
    CRYPTO_TRY(forms.GetAs(KeyInfoRSAPublic, key));
    return DerWriter::BerEncode(forms.Resources(), value.emplace<ByteView>(), [&](DerWriter& der) {
        der.Inside(Tag::Sequence, [&] {
            WriteAlgorithmIdentifier(der, oid::kRsaEncryption);
            // Whole bytes again, as DecodeSubjectPublicKeyInfo demands.
            der.BerEncodeBitString([&] { WriteRsaPublicKey(der, key); });
        });
    });
}

}  // namespace

// Decoding happens once, when the key is stored, and what is kept is a KeyInfoRSAPrivate value.
// The encoding is made anew from that value when asked for.
constinit const InfoDescriptor KeyInfoRSAPrivateBER{
    .kind = InfoKind::Key,
    .store = DecodePrivateKey,
    .storedAs = &KeyInfoRSAPrivate,
    .derive = EncodePrivateKeyInfo,
};

// Works like the private type above, with KeyInfoRSAPublic as the form that is kept.
constinit const InfoDescriptor KeyInfoRSAPublicBER{
    .kind = InfoKind::Key,
    .store = DecodePublicKey,
    .storedAs = &KeyInfoRSAPublic,
    .derive = EncodeSubjectPublicKeyInfo,
};

}  // namespace crypto
