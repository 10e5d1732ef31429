// Multiplication without division, modulo an odd n of L limbs. The Montgomery form of x is
// x * R mod n with R = 2^(64 L). Operands must be below n; the rules of BigNum.h apply.
#pragma once

#include "crypto/math/BigNum.h"

namespace crypto {

// nPrime = -1/n mod 2^64. An even n gives BadModulus.
BigNumStatus BigNumMontConstant(const BigNum& n, Limb& nPrime);

// a * R mod n. An a that is not below n gives NotReduced.
BigNumStatus BigNumToMont(const BigNum& a, const BigNum& n, BigNum& result);

// a / R mod n.
BigNumStatus BigNumFromMont(const BigNum& a, const BigNum& n, Limb nPrime, BigNum& result);

// a * b / R mod n and a * a / R mod n, by the fixed kernels where n has one of their lengths.
// One object given as both factors is squared, which is faster.
BigNumStatus BigNumMontMul(const BigNum& a, const BigNum& b, const BigNum& n, Limb nPrime, BigNum& result);
BigNumStatus BigNumMontSquare(const BigNum& a, const BigNum& n, Limb nPrime, BigNum& result);

// The same by loops, whatever the length.
BigNumStatus BigNumMontMulGeneric(const BigNum& a, const BigNum& b, const BigNum& n, Limb nPrime,
                                  BigNum& result);
BigNumStatus BigNumMontSquareGeneric(const BigNum& a, const BigNum& n, Limb nPrime, BigNum& result);

}  // namespace crypto
