/*
 * Computes RSA private-key powers prime by prime and derives the blinding values that go with
 * them. The CRT functions raise the input modulo one prime, then let JoinPrime widen the result by
 * one further prime at a time. Blinding hashes the primes into a seed, draws candidates from a
 * generator and keeps the first that is invertible. Failures return at once, and outputs may then
 * be partly written.
 */
#include "crypto/math/RsaMath.h"

#include <algorithm>

#include "crypto/digest/Md5.h"
#include "crypto/math/ModExp.h"
#include "crypto/math/Modular.h"
#include "crypto/random/DigestRandom.h"

namespace crypto {
namespace {

BigNumStatus PowerModuloPrime(const BigNum& c, const BigNum& exponent, const BigNum& prime, BigNum& result,
                              const CancelCallback* cancel) {
    BigNum residue;
    CRYPTO_TRY(BigNumMod(c, prime, residue));
    return BigNumModExp(residue, exponent, prime, result, cancel);
}

// One step of Garner's method: m = c^d modulo `product` becomes c^d modulo product * prime.
// The coefficient is 1/product mod prime.
BigNumStatus JoinPrime(const BigNum& c, const BigNum& prime, const BigNum& exponent,
                       const BigNum& coefficient, const BigNum& product, BigNum& m,
                       const CancelCallback* cancel) {
    BigNum residue, difference, multiple, correction;
    // With product 7, prime 5, coefficient 3 (7 * 3 = 21 = 1 mod 5), m = 4 and residue 2: the
    // difference is 3, the multiple 3 * 3 mod 5 = 4, the correction 28, and m becomes 32, which is
    // 4 mod 7 and 2 mod 5.
    CRYPTO_TRY(PowerModuloPrime(c, exponent, prime, residue, cancel));
    CRYPTO_TRY(BigNumModSub(residue, m, prime, difference));
    CRYPTO_TRY(BigNumModMul(difference, coefficient, prime, multiple));
    CRYPTO_TRY(BigNumMul(product, multiple, correction));
    // No reduction is needed: m is below product and multiple is at most prime - 1, so the sum
    // stays below product * prime.
    return BigNumAddInPlace(correction, m);
}

// digest = MD5 of the prime, filled up with zeros on the right to the size of `work`, then `tail`.
BigNumStatus DigestPrime(const BigNum& prime, ByteView tail, ByteSpan work, Md5::Digest& digest) {
    // The buffer is reused and hashed whole, so bytes left from an earlier use would change the
    // digest.
    std::ranges::fill(work, 0);
    size_t length = 0;
    CRYPTO_TRY(BigNumToBytes(prime, work, length));
    Md5 hash;
    hash.Update(work);
    hash.Update(tail);
    hash.Final(digest);
    return BigNumStatus::Ok;
}

}  // namespace

BigNumStatus RsaCrtTwoPrime(const BigNum& c, const BigNum& p, const BigNum& q, const BigNum& dP,
                            const BigNum& dQ, const BigNum& qInverse, BigNum& result,
                            const CancelCallback* cancel) {
    if (CheckCancel(cancel)) return BigNumStatus::Cancelled;
    // `result` holds the power modulo q while `c` is still needed for p, so the two must be
    // different objects.
    CRYPTO_TRY(PowerModuloPrime(c, dQ, q, result, cancel));
    return JoinPrime(c, p, dP, qInverse, q, result, cancel);
}

BigNumStatus RsaCrtMultiPrime(const BigNum& c, std::span<const BigNum> primes,
                              std::span<const BigNum> exponents, std::span<const BigNum> coefficients,
                              BigNum& result, const CancelCallback* cancel) {
    // The size of `primes` is tested first, so that the subtraction of 1 cannot wrap.
    if (primes.size() < 2 || exponents.size() < primes.size() || coefficients.size() < primes.size() - 1)
        return BigNumStatus::EmptyInput;
    CRYPTO_TRY(
        RsaCrtTwoPrime(c, primes[0], primes[1], exponents[0], exponents[1], coefficients[0], result, cancel));

    BigNum product;
    for (size_t i = 2; i < primes.size(); ++i) {
        // Moving the old product out lets BigNumMul read it while writing the new one. At i = 2
        // there is none yet and the product is primes[0] * primes[1]; at i = 3 it is that times
        // primes[2].
        const BigNum earlier = std::move(product);
        CRYPTO_TRY(BigNumMul(i == 2 ? primes[0] : earlier, primes[i - 1], product));
        CRYPTO_TRY(JoinPrime(c, primes[i], exponents[i], coefficients[i - 1], product, result, cancel));
    }
    return BigNumStatus::Ok;
}

// Multiplying the input by blind makes the private-key result carry a factor r, since r^(ed) = r
// mod n, and multiplying by unblind removes it. The same primes, input and modulus give the same
// pair.
BigNumStatus RsaBlindingPair(const BigNum& p, const BigNum& q, ByteView input, const BigNum& e,
                             const BigNum& n, BigNum& blind, BigNum& unblind) {
    const size_t length = BigNumByteLength(n);
    // With a single byte, r would be zero in each round and the loop below would never find an
    // inverse.
    if (length < 2) return BigNumStatus::NoInverse;
    SecureBytes work;
    if (!work.Allocate(length)) return BigNumStatus::OutOfMemory;

    Wiped<Md5::Digest> inner{}, seed{};
    CRYPTO_TRY(DigestPrime(q, input, work.span(), inner));
    CRYPTO_TRY(DigestPrime(p, inner, work.span(), seed));
    Md5Random random;
    random.Seed(seed);

    BigNum r;
    BigNumStatus status = BigNumStatus::NoInverse;
    // An r that shares a factor with n has no inverse, so another is drawn and both outputs are
    // overwritten. Another failure ends the loop and is returned.
    while (status == BigNumStatus::NoInverse) {
        random.Generate(work.span());
        work[0] = 0;  // keeps r below n
        CRYPTO_TRY(BigNumFromBytes(work.span(), r));
        CRYPTO_TRY(BigNumModExp(r, e, n, blind));
        status = BigNumModInverse(r, n, unblind);
    }
    return status;
}

BigNumStatus RsaPrecomputeBlinding(ByteView modulus, ByteView publicExponent, ByteView firstPrime,
                                   ByteView secondPrime, ByteSpan blind, ByteSpan unblind) {
    BigNum n, e, p, q, blindValue, unblindValue;
    CRYPTO_TRY(BigNumFromBytes(modulus, n));
    CRYPTO_TRY(BigNumFromBytes(publicExponent, e));
    CRYPTO_TRY(BigNumFromBytes(firstPrime, p));
    CRYPTO_TRY(BigNumFromBytes(secondPrime, q));
    CRYPTO_TRY(RsaBlindingPair(p, q, {}, e, n, blindValue, unblindValue));
    // `blind` is already written if the conversion of `unblind` fails, so use neither unless the
    // status is Ok.
    CRYPTO_TRY(BigNumToBytesFixed(blindValue, blind.size(), blind));
    return BigNumToBytesFixed(unblindValue, unblind.size(), unblind);
}

}  // namespace crypto
