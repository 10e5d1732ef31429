// Unsigned integers of any size.
//
// An operation's result comes last and must be another object than its operands, unless the
// operation works in place. After a failure the result holds some value and can be used again.
// Running times depend on the values.
#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include "crypto/Bytes.h"
#include "crypto/Memory.h"
#include "crypto/math/BigNumStatus.h"
#include "crypto/math/Limbs.h"

namespace crypto {

// Owns its limbs and wipes them when it lets them go. A fresh one has no buffer and reads as zero.
// Copying can fail, so it is spelt BigNumCopy.
class BigNum {
public:
    BigNum() = default;
    BigNum(BigNum&& other) noexcept
        : m_buffer(std::move(other.m_buffer)), m_used(std::exchange(other.m_used, 0)) {}
    BigNum& operator=(BigNum&& other) noexcept {
        m_buffer = std::move(other.m_buffer);
        m_used = std::exchange(other.m_used, 0);
        return *this;
    }

    // Least significant first and never empty; the top limb is zero only in the value zero.
    std::span<const Limb> Limbs() const { return {IsFresh() ? &kZero : m_buffer.data(), Size()}; }
    size_t Size() const { return IsFresh() ? 1 : m_used; }

    bool IsFresh() const { return m_used == 0; }
    bool Equals(Limb word) const { return Size() == 1 && Limbs()[0] == word; }
    bool IsZero() const { return Equals(0); }

    // To compute a value: make room with Reserve or Grow, write to Data(), finish with SetLength.
    // The buffer never shrinks; when it cannot grow, the number becomes fresh.

    // Discards the value; the limbs are unspecified.
    BigNumStatus Reserve(size_t limbs);
    // Keeps the value, and pads it with zeros up to `limbs`.
    BigNumStatus Grow(size_t limbs);
    Limb* Data() { return m_buffer.data(); }
    // The value is now the first `limbs` limbs (at least one), less the zeros on top.
    void SetLength(size_t limbs);

private:
    static constexpr Limb kZero = 0;

    SecureArray<Limb> m_buffer;
    size_t m_used = 0;
};

inline void BigNumSwap(BigNum& a, BigNum& b) noexcept {
    std::swap(a, b);
}
BigNumStatus BigNumCopy(const BigNum& source, BigNum& destination);
BigNumStatus BigNumSetWord(Limb word, BigNum& a);

// Byte strings are big-endian.

// Leading zeros are accepted; no bytes at all give EmptyInput.
BigNumStatus BigNumFromBytes(ByteView bytes, BigNum& a);
// The shortest form, one byte for zero. `length` is also set when the answer is BufferTooSmall.
BigNumStatus BigNumToBytes(const BigNum& a, ByteSpan buffer, size_t& length);
// Exactly `length` bytes, zeros in front. DoesNotFit when the value or the buffer forbids that.
BigNumStatus BigNumToBytesFixed(const BigNum& a, size_t length, ByteSpan buffer);

// Zero counts as one bit and one byte; a fresh number has none.
size_t BigNumBitLength(const BigNum& a);
size_t BigNumByteLength(const BigNum& a);
bool BigNumTestBit(size_t index, const BigNum& a);
bool BigNumIsEven(const BigNum& a);
// -1, 0 or +1 as a is below, equal to or above b.
int BigNumCompare(const BigNum& a, const BigNum& b);

BigNumStatus BigNumAdd(const BigNum& a, const BigNum& b, BigNum& sum);
BigNumStatus BigNumAddWord(Limb word, BigNum& target);
BigNumStatus BigNumAddInPlace(const BigNum& addend, BigNum& target);

// A difference below zero gives Negative.
BigNumStatus BigNumSub(const BigNum& a, const BigNum& b, BigNum& difference);
BigNumStatus BigNumSubWord(Limb word, BigNum& target);
BigNumStatus BigNumSubInPlace(const BigNum& subtrahend, BigNum& target);

enum class Sign { Minus = -1, Plus = 1 };

// The difference of two signed values, as magnitude and sign. A zero result has the sign of a.
BigNumStatus BigNumSignedSub(const BigNum& a, Sign aSign, const BigNum& b, Sign bSign, BigNum& magnitude,
                             Sign& sign);

BigNumStatus BigNumMul(const BigNum& a, const BigNum& b, BigNum& product);
BigNumStatus BigNumDivide(const BigNum& a, const BigNum& b, BigNum& quotient, BigNum& remainder);
BigNumStatus BigNumMod(const BigNum& a, const BigNum& b, BigNum& remainder);

// Shifts work in place.
BigNumStatus BigNumShiftLeftLimbs(size_t limbs, BigNum& a);
BigNumStatus BigNumShiftLeftBits(size_t bits, BigNum& a);
void BigNumShiftRightLimbs(size_t limbs, BigNum& a);
void BigNumShiftRightBits(size_t bits, BigNum& a);
void BigNumHalve(BigNum& a);

}  // namespace crypto
