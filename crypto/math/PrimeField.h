#pragma once

#include "crypto/math/BigNum.h"

namespace crypto {

// Arithmetic modulo an odd prime, on elements in Montgomery form. A result may be one of the operands.
//
// So that formulas read as formulas, the operations return nothing: the first failure is kept in
// Status(), and from then on they do nothing and their results mean nothing.
class PrimeField {
public:
    explicit PrimeField(ByteView prime);

    BigNumStatus Status() const { return m_status; }
    const BigNum& One() const { return m_one; }

    // Conversions from and to plain big-endian integers. One that is not below the prime is NotReduced.
    void Decode(BigNum& result, ByteView bytes);
    void Encode(ByteSpan bytes, const BigNum& a);

    void Copy(BigNum& result, const BigNum& a);
    void Add(BigNum& result, const BigNum& a, const BigNum& b);
    void Sub(BigNum& result, const BigNum& a, const BigNum& b);
    void Mul(BigNum& result, const BigNum& a, const BigNum& b);
    void Square(BigNum& result, const BigNum& a);

    // In place.
    void Double(BigNum& a) { Add(a, a, a); }
    void Halve(BigNum& a);
    void Negate(BigNum& a);
    void Invert(BigNum& a);

private:
    template <typename Operation>
    void Compute(BigNum& result, Operation operation);

    BigNumStatus m_status = BigNumStatus::Ok;
    BigNum m_prime;
    Limb m_nPrime = 0;
    BigNum m_one;
    BigNum m_scratch;
};

}  // namespace crypto
