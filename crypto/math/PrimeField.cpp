/*
 * Holds one prime modulus and its Montgomery constant, and lets callers chain field operations
 * without checking each one. Decode brings big-endian bytes into Montgomery form, the arithmetic
 * stays in that form, and Encode leaves it again. The operations share one status and one scratch
 * register, so an object can run only one of them at a time.
 */
#include "crypto/math/PrimeField.h"

#include "crypto/math/Modular.h"
#include "crypto/math/Montgomery.h"

namespace crypto {

// The operation writes to the scratch register, which then trades buffers with the result.
template <typename Operation>
void PrimeField::Compute(BigNum& result, Operation operation) {
    if (m_status != BigNumStatus::Ok) return;
    m_status = operation(m_scratch);
    // Operands are read before this swap, which is why `result` may be one of them. A failed
    // operation swaps too, so the old value of `result` is lost.
    BigNumSwap(result, m_scratch);
}

PrimeField::PrimeField(ByteView prime) {
    m_status = BigNumFromBytes(prime, m_prime);
    if (m_status == BigNumStatus::Ok) m_status = BigNumMontConstant(m_prime, m_nPrime);
    static constexpr uint8_t kOne[] = {1};
    Decode(m_one, kOne);
}

void PrimeField::Decode(BigNum& result, ByteView bytes) {
    Compute(result, [&](BigNum& out) { return BigNumFromBytes(bytes, out); });
    Compute(result, [&](BigNum& out) { return BigNumToMont(result, m_prime, out); });
}

void PrimeField::Encode(ByteSpan bytes, const BigNum& a) {
    if (m_status == BigNumStatus::Ok) m_status = BigNumFromMont(a, m_prime, m_nPrime, m_scratch);
    if (m_status == BigNumStatus::Ok) m_status = BigNumToBytesFixed(m_scratch, bytes.size(), bytes);
}

void PrimeField::Copy(BigNum& result, const BigNum& a) {
    Compute(result, [&](BigNum& out) { return BigNumCopy(a, out); });
}

void PrimeField::Add(BigNum& result, const BigNum& a, const BigNum& b) {
    Compute(result, [&](BigNum& out) { return BigNumModAdd(a, b, m_prime, out); });
}

void PrimeField::Sub(BigNum& result, const BigNum& a, const BigNum& b) {
    Compute(result, [&](BigNum& out) { return BigNumModSub(a, b, m_prime, out); });
}

void PrimeField::Mul(BigNum& result, const BigNum& a, const BigNum& b) {
    Compute(result, [&](BigNum& out) { return BigNumMontMulGeneric(a, b, m_prime, m_nPrime, out); });
}

void PrimeField::Square(BigNum& result, const BigNum& a) {
    Compute(result, [&](BigNum& out) { return BigNumMontSquareGeneric(a, m_prime, m_nPrime, out); });
}

// Halving needs no conversion, as half of aR is (a/2)R. Modulo 7, half of 3 is (3 + 7) / 2 = 5.
void PrimeField::Halve(BigNum& a) {
    if (m_status == BigNumStatus::Ok) m_status = BigNumModHalve(m_prime, a);
}

void PrimeField::Negate(BigNum& a) {
    Sub(a, BigNum(), a);
}

// Inverting aR directly would give 1/(aR), so the value leaves Montgomery form first and returns
// to it afterwards.
void PrimeField::Invert(BigNum& a) {
    Compute(a, [&](BigNum& out) { return BigNumFromMont(a, m_prime, m_nPrime, out); });
    Compute(a, [&](BigNum& out) { return BigNumModInverse(a, m_prime, out); });
    Compute(a, [&](BigNum& out) { return BigNumToMont(a, m_prime, out); });
}

}  // namespace crypto
