// Arithmetic modulo n, common divisors and inverses. The rules of BigNum.h apply.
#pragma once

#include "crypto/math/BigNum.h"

namespace crypto {

// The operands may be of any size; the result is below n.
BigNumStatus BigNumModAdd(const BigNum& a, const BigNum& b, const BigNum& n, BigNum& result);
BigNumStatus BigNumModSub(const BigNum& a, const BigNum& b, const BigNum& n, BigNum& result);
BigNumStatus BigNumModMul(const BigNum& a, const BigNum& b, const BigNum& n, BigNum& result);

// In place, a = a / 2 mod n, for an odd n.
BigNumStatus BigNumModHalve(const BigNum& n, BigNum& a);

// Two zeros give GcdOfZeros.
BigNumStatus BigNumGcd(const BigNum& a, const BigNum& b, BigNum& gcd);

// Also finds x and y with a * x = gcd (mod b) and b * y = gcd (mod a).
BigNumStatus BigNumExtendedGcd(const BigNum& a, const BigNum& b, BigNum& x, BigNum& y, BigNum& gcd);

// 1 / a mod n. Fails like BigNumModInverseEuclid, except that under an odd modulus an a above n is
// accepted when it has an inverse.
BigNumStatus BigNumModInverse(const BigNum& a, const BigNum& n, BigNum& inverse);

// BadModulus for n = 0, NotReduced for a >= n, NoInverse when the two share a factor.
BigNumStatus BigNumModInverseEuclid(const BigNum& a, const BigNum& n, BigNum& inverse);

}  // namespace crypto
