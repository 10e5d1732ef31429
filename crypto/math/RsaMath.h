// The number theory of the RSA private-key operation. The rules of BigNum.h apply.
#pragma once

#include <span>

#include "crypto/Cancel.h"
#include "crypto/math/BigNum.h"

namespace crypto {

// c^d mod pq by the Chinese remainder theorem, with dP = d mod (p - 1), dQ = d mod (q - 1) and
// qInverse = 1/q mod p.
BigNumStatus RsaCrtTwoPrime(const BigNum& c, const BigNum& p, const BigNum& q, const BigNum& dP,
                            const BigNum& dQ, const BigNum& qInverse, BigNum& result,
                            const CancelCallback* cancel = nullptr);

// The same for a key of k >= 2 primes, with its k exponents and k - 1 coefficients in the order of
// PKCS #1. Fewer than that give EmptyInput.
BigNumStatus RsaCrtMultiPrime(const BigNum& c, std::span<const BigNum> primes,
                              std::span<const BigNum> exponents, std::span<const BigNum> coefficients,
                              BigNum& result, const CancelCallback* cancel = nullptr);

// blind = r^e mod n and unblind = 1/r mod n, for an r derived from the key's first two primes and
// `input`, which may be empty. A modulus of one byte leaves no room for an r and gives NoInverse.
BigNumStatus RsaBlindingPair(const BigNum& p, const BigNum& q, ByteView input, const BigNum& e,
                             const BigNum& n, BigNum& blind, BigNum& unblind);

// The key's own pair, that of the empty input. Integers are big-endian, and each output is filled
// to its length.
BigNumStatus RsaPrecomputeBlinding(ByteView modulus, ByteView publicExponent, ByteView firstPrime,
                                   ByteView secondPrime, ByteSpan blind, ByteSpan unblind);

}  // namespace crypto
