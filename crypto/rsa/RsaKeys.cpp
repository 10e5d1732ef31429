// The forms of an RSA key that the methods work from, and the conversions between them.
#include "crypto/rsa/RsaKeys.h"

#include "crypto/math/RsaMath.h"

namespace crypto {
namespace {

// Copies RSA key integers into a resource list and converts between the forms of a key. A
// descriptor's store function checks what a caller sets and keeps it. The derive functions that do
// any work fetch the private form through the InfoList and build the wanted form from its views.
// The CRT form is held as the private form, so StoreCrt converts before it keeps, and DeriveCrt
// converts back.
CryptoStatus KeepInteger(ResourceList& resources, ByteView& integer) {
    integer = WithoutLeadingZeros(integer);
    return resources.TrackCopy(integer);
}

CryptoStatus KeepIntegers(ResourceList& resources, std::span<const ByteView>& integers) {
    // The array of views needs memory of its own as well as the integers, because the caller's
    // span may point at locals, as it does in StoreCrt.
    std::span<ByteView> copies;
    CRYPTO_TRY(resources.TrackAllocation(integers.size(), copies));
    std::ranges::copy(integers, copies.begin());
    for (ByteView& copy : copies)
        CRYPTO_TRY(KeepInteger(resources, copy));
    // The caller's span is moved to the copies only after each one has succeeded, so a failure on
    // the way leaves it as it was.
    integers = copies;
    return CryptoStatus::Ok;
}

template <typename Key>
CryptoStatus Store(ResourceList& resources, InfoValue& value) {
    auto* key = std::get_if<Key>(&value);
    return key ? KeepRsaKey(resources, *key) : CryptoStatus::BadInfoParameter;
}

CryptoStatus StoreCrt(ResourceList& resources, InfoValue& value) {
    const auto* crt = std::get_if<RsaPrivateKeyCrt>(&value);
    if (!crt) return CryptoStatus::BadInfoParameter;
    const ByteView primes[] = {crt->prime1, crt->prime2};
    const ByteView exponents[] = {crt->exponent1, crt->exponent2};
    const ByteView coefficients[] = {crt->coefficient};
    RsaPrivateKey key{crt->modulus, crt->publicExponent, crt->privateExponent,
                      primes,       exponents,           coefficients};
    // The spans in `key` point at the three local arrays above. This call moves them into
    // `resources`, and must come before `key` is put in `value`, which outlives those arrays.
    CRYPTO_TRY(KeepRsaKey(resources, key));
    value = key;
    return CryptoStatus::Ok;
}

CryptoStatus DeriveCrt(InfoList& forms, InfoValue& value) {
    RsaPrivateKey key;
    CRYPTO_TRY(forms.GetAs(KeyInfoRSAPrivate, key));
    // The CRT form has room for two primes only. KeepRsaKey has matched the other counts to the
    // primes, so two primes mean two exponents and one coefficient, and the indexes below are in
    // range.
    if (key.primes.size() != 2) return CryptoStatus::WrongKeyForm;
    value = RsaPrivateKeyCrt{key.modulus,   key.publicExponent, key.privateExponent, key.primes[0],
                             key.primes[1], key.exponents[0],   key.exponents[1],    key.coefficients[0]};
    return CryptoStatus::Ok;
}

CryptoStatus DerivePublic(InfoList& forms, InfoValue& value) {
    RsaPrivateKey key;
    CRYPTO_TRY(forms.GetAs(KeyInfoRSAPrivate, key));
    value = RsaPublicKey{key.modulus, key.publicExponent};
    return CryptoStatus::Ok;
}

CryptoStatus DeriveBlinding(InfoList& forms, InfoValue& value) {
    RsaPrivateKey key;
    CRYPTO_TRY(forms.GetAs(KeyInfoRSAPrivate, key));
    // No arithmetic is spent on a key that the methods would refuse.
    CRYPTO_TRY(MethodStatusToCryptoStatus(CheckRsaKey(key.modulus, key.publicExponent)));

    ByteSpan blind;
    ByteSpan unblind;
    // Both values get the length of the modulus, which was kept without leading zeros: a 2048-bit
    // modulus gives two buffers of 256 bytes.
    CRYPTO_TRY(forms.Resources().TrackAllocation(key.modulus.size(), blind));
    CRYPTO_TRY(forms.Resources().TrackAllocation(key.modulus.size(), unblind));
    if (RsaPrecomputeBlinding(key.modulus, key.publicExponent, key.primes[0], key.primes[1], blind,
                              unblind) != BigNumStatus::Ok)
        return CryptoStatus::WrongKeyForm;
    value = RsaBlindingKey{key, blind, unblind};
    return CryptoStatus::Ok;
}

// Store and derive functions differ only in their first parameter, so one template over its type
// can fill either slot of a descriptor.
template <typename Owner>
CryptoStatus Refuse(Owner&, InfoValue&) {
    return CryptoStatus::WrongKeyForm;
}

}  // namespace

CryptoStatus KeepRsaKey(ResourceList& resources, RsaPublicKey& key) {
    CRYPTO_TRY(KeepInteger(resources, key.modulus));
    return KeepInteger(resources, key.publicExponent);
}

CryptoStatus KeepRsaKey(ResourceList& resources, RsaPrivateKey& key) {
    const size_t primes = key.primes.size();
    // The first prime has no coefficient, so n primes need n exponents and n - 1 coefficients:
    // three primes go with three and two. Code that reads primes[0] and primes[1] relies on the
    // lower bound.
    if (primes < 2 || key.exponents.size() != primes || key.coefficients.size() != primes - 1)
        return CryptoStatus::BadInfoParameter;
    for (ByteView* integer : {&key.modulus, &key.publicExponent, &key.privateExponent})
        CRYPTO_TRY(KeepInteger(resources, *integer));
    for (auto* integers : {&key.primes, &key.exponents, &key.coefficients})
        CRYPTO_TRY(KeepIntegers(resources, *integers));
    return CryptoStatus::Ok;
}

MethodStatus CheckRsaKey(ByteView modulus, ByteView publicExponent) {
    // The limit is 512 bytes and counts on leading zeros being gone: a 4096-bit modulus with a
    // zero byte in front would be 513 bytes long and be refused.
    if (modulus.size() > kLongestRsaModulus) return MethodStatus::ModulusTooLong;
    return modulus.empty() || publicExponent.empty() ? MethodStatus::BadData : MethodStatus::Ok;
}

constinit const InfoDescriptor KeyInfoRSAPrivate{
    .kind = InfoKind::Key, .store = Store<RsaPrivateKey>, .derive = Refuse};
constinit const InfoDescriptor KeyInfoRSAPublic{
    .kind = InfoKind::Key, .store = Store<RsaPublicKey>, .derive = DerivePublic};
constinit const InfoDescriptor KeyInfoRSABlinding{
    .kind = InfoKind::Key, .store = Refuse, .derive = DeriveBlinding};

constinit const InfoDescriptor KeyInfoRSAPrivateCRT{
    .kind = InfoKind::Key,
    .store = StoreCrt,
    .storedAs = &KeyInfoRSAPrivate,
    .derive = DeriveCrt,
};

}  // namespace crypto
