/*
 * Implements arithmetic on unsigned numbers stored as limbs, least significant first. Most
 * operations follow one pattern: make room with Reserve or Grow, write the limbs through Data(),
 * then call SetLength to strip zero limbs from the top. Comparison and length queries rely on that
 * stripping. Sums and differences share two span helpers, so a single word is handled as a number
 * of one limb, and division combines copying, shifting and a windowed quotient step. Allocation
 * failures are passed up as a status.
 */
#include "crypto/math/BigNum.h"

#include <algorithm>
#include <bit>

#include "crypto/math/Kernels.h"

namespace crypto {
namespace {

// Allocated beyond each request, so that a carry seldom needs a new buffer.
constexpr size_t kSpareLimbs = 1;

BigNumStatus AddSpan(std::span<const Limb> addend, BigNum& target) {
    // A sum is at most one limb longer than the longer operand. Grow fills the target with zeros
    // up to this size, so the addition can run over the limbs above its old value.
    const size_t size = std::max(addend.size(), target.Size()) + 1;
    CRYPTO_TRY(target.Grow(size));
    Limb* limbs = target.Data();
    const Limb carry = AddLimbs(limbs, limbs, addend.data(), addend.size());
    PropagateCarry(limbs + addend.size(), size - addend.size(), carry);
    target.SetLength(size);
    return BigNumStatus::Ok;
}

BigNumStatus SubSpan(std::span<const Limb> subtrahend, BigNum& target) {
    const size_t size = target.Size();
    // Numbers carry no zero limbs on top, so a longer subtrahend is certainly the larger one.
    if (subtrahend.size() > size) return BigNumStatus::Negative;
    // The size does not increase, but a fresh target has no buffer yet and gets one here.
    CRYPTO_TRY(target.Grow(size));
    Limb* limbs = target.Data();
    Limb borrow = SubLimbs(limbs, limbs, subtrahend.data(), subtrahend.size());
    borrow = PropagateBorrow(limbs + subtrahend.size(), size - subtrahend.size(), borrow);
    target.SetLength(size);
    // A borrow out of the top limb means the subtrahend was larger; the target then holds the
    // wrapped difference, not a usable result.
    return borrow == 0 ? BigNumStatus::Ok : BigNumStatus::Negative;
}

// One step of long division (Knuth, TAOCP 4.3.1, algorithm D): returns window / divisor and leaves
// the remainder in the window. The window is one limb longer than the divisor, whose top bit is
// set, and the quotient fits a limb; the estimate is then at most two too large.
Limb DivideWindow(Limb* window, std::span<const Limb> divisor) {
    const size_t size = divisor.size();
    Limb quotient = DivideWide(window[size], window[size - 1], divisor.back());
    // When the estimate was too large, the top limb wraps around and is left nonzero. With decimal
    // digits, 410 / 59 is estimated as 41 / 5 = 8, leaving 410 - 472 = -62. Adding 59 twice gives
    // -3 and then 56, and the quotient falls to 6.
    window[size] -= MulSubRow(window, divisor.data(), size, quotient);
    while (window[size] != 0) {
        window[size] += AddLimbs(window, window, divisor.data(), size);
        --quotient;
    }
    return quotient;
}

}  // namespace

BigNumStatus BigNum::Reserve(size_t limbs) {
    // The number is fresh from here until SetLength, so it reads as zero if the allocation fails.
    m_used = 0;
    const bool ready = limbs <= m_buffer.size() || m_buffer.Allocate(limbs + kSpareLimbs);
    return ready ? BigNumStatus::Ok : BigNumStatus::OutOfMemory;
}

BigNumStatus BigNum::Grow(size_t limbs) {
    if (limbs > m_buffer.size()) {
        // Moving the value out keeps the old limbs alive while Reserve provides a new buffer. If
        // that fails, this number stays fresh.
        const BigNum old = std::move(*this);
        CRYPTO_TRY(Reserve(limbs));
        std::ranges::copy(old.Limbs(), Data());
        m_used = old.m_used;
    }
    // Limbs above the used ones may hold leftovers of earlier values. The length itself is not
    // changed here, so Size() still gives the old one until SetLength is called.
    if (limbs > m_used) std::fill(Data() + m_used, Data() + limbs, 0);
    return BigNumStatus::Ok;
}

void BigNum::SetLength(size_t limbs) {
    // Stops at one limb, so zero keeps a single zero limb and does not turn into a fresh number.
    // Limbs 5, 0, 0 give length 1.
    while (limbs > 1 && m_buffer[limbs - 1] == 0)
        --limbs;
    m_used = limbs;
}

BigNumStatus BigNumCopy(const BigNum& source, BigNum& destination) {
    CRYPTO_TRY(destination.Reserve(source.Size()));
    std::ranges::copy(source.Limbs(), destination.Data());
    destination.SetLength(source.Size());
    return BigNumStatus::Ok;
}

BigNumStatus BigNumSetWord(Limb word, BigNum& a) {
    CRYPTO_TRY(a.Reserve(1));
    a.Data()[0] = word;
    a.SetLength(1);
    return BigNumStatus::Ok;
}

BigNumStatus BigNumFromBytes(ByteView bytes, BigNum& a) {
    if (bytes.empty()) return BigNumStatus::EmptyInput;
    const size_t size = (bytes.size() + kLimbBytes - 1) / kLimbBytes;
    CRYPTO_TRY(a.Reserve(size));
    // Reserve leaves the limbs unspecified, and the loop only ORs bytes into them.
    std::fill_n(a.Data(), size, 0);
    for (size_t i = 0; i < bytes.size(); ++i)
        a.Data()[i / kLimbBytes] |= Limb{bytes[bytes.size() - 1 - i]} << (8 * (i % kLimbBytes));
    a.SetLength(size);
    return BigNumStatus::Ok;
}

BigNumStatus BigNumToBytes(const BigNum& a, ByteSpan buffer, size_t& length) {
    if (a.Size() > 1 && a.Limbs().back() == 0) return BigNumStatus::NotNormalised;
    // A fresh number has byte length 0 but is still written as one zero byte.
    length = std::max<size_t>(BigNumByteLength(a), 1);
    if (buffer.size() < length) return BigNumStatus::BufferTooSmall;
    return BigNumToBytesFixed(a, length, buffer);
}

BigNumStatus BigNumToBytesFixed(const BigNum& a, size_t length, ByteSpan buffer) {
    const size_t significant = BigNumByteLength(a);
    // Zero that has been set counts as one byte, so a length of 0 is accepted only for a fresh
    // number.
    if (buffer.size() < length || length < significant) return BigNumStatus::DoesNotFit;
    std::ranges::fill(buffer.first(length - significant), 0);
    for (size_t i = 0; i < significant; ++i)
        buffer[length - 1 - i] = static_cast<uint8_t>(a.Limbs()[i / kLimbBytes] >> (8 * (i % kLimbBytes)));
    return BigNumStatus::Ok;
}

size_t BigNumBitLength(const BigNum& a) {
    if (a.IsFresh()) return 0;
    // The OR leaves the width of a nonzero limb unchanged and makes that of a zero limb 1.
    return kLimbBits * (a.Size() - 1) + static_cast<size_t>(std::bit_width(a.Limbs().back() | 1));
}

size_t BigNumByteLength(const BigNum& a) {
    return (BigNumBitLength(a) + 7) / 8;
}

bool BigNumTestBit(size_t index, const BigNum& a) {
    const size_t limb = index / kLimbBits;
    // Bits above the top limb read as zero, so any index is allowed.
    return limb < a.Size() && (a.Limbs()[limb] >> (index % kLimbBits) & 1) != 0;
}

bool BigNumIsEven(const BigNum& a) {
    return !BigNumTestBit(0, a);
}

int BigNumCompare(const BigNum& a, const BigNum& b) {
    // Without zero limbs on top, the longer number is the larger; only equal sizes need a look at
    // the limbs.
    if (a.Size() != b.Size()) return a.Size() < b.Size() ? -1 : 1;
    return CompareLimbs(a.Limbs().data(), b.Limbs().data(), a.Size());
}

BigNumStatus BigNumAdd(const BigNum& a, const BigNum& b, BigNum& sum) {
    CRYPTO_TRY(BigNumCopy(a, sum));
    return BigNumAddInPlace(b, sum);
}

BigNumStatus BigNumAddWord(Limb word, BigNum& target) {
    return AddSpan({&word, 1}, target);
}

BigNumStatus BigNumAddInPlace(const BigNum& addend, BigNum& target) {
    // Growing the target would move the addend too.
    if (&addend == &target) return BigNumShiftLeftBits(1, target);
    return AddSpan(addend.Limbs(), target);
}

BigNumStatus BigNumSub(const BigNum& a, const BigNum& b, BigNum& difference) {
    CRYPTO_TRY(BigNumCopy(a, difference));
    return BigNumSubInPlace(b, difference);
}

BigNumStatus BigNumSubWord(Limb word, BigNum& target) {
    return SubSpan({&word, 1}, target);
}

BigNumStatus BigNumSubInPlace(const BigNum& subtrahend, BigNum& target) {
    return SubSpan(subtrahend.Limbs(), target);
}

BigNumStatus BigNumSignedSub(const BigNum& a, Sign aSign, const BigNum& b, Sign bSign, BigNum& magnitude,
                             Sign& sign) {
    sign = aSign;
    // With different signs the magnitudes add up and the result keeps the sign of a: 3 - (-5) = 8
    // and -3 - 5 = -8.
    if (aSign != bSign) return BigNumAdd(a, b, magnitude);
    if (BigNumCompare(a, b) >= 0) return BigNumSub(a, b, magnitude);
    // The magnitude of b is larger, so the operands swap and the sign flips: 3 - 5 gives 2 with
    // Minus.
    sign = aSign == Sign::Plus ? Sign::Minus : Sign::Plus;
    return BigNumSub(b, a, magnitude);
}

BigNumStatus BigNumMul(const BigNum& a, const BigNum& b, BigNum& product) {
    // A product never needs more limbs than both factors together; SetLength removes the top one
    // when it stays zero.
    const size_t size = a.Size() + b.Size();
    CRYPTO_TRY(product.Reserve(size));
    if (const FixedKernels* kernels = a.Size() == b.Size() ? FindFixedKernels(a.Size()) : nullptr)
        kernels->multiply(product.Data(), a.Limbs().data(), b.Limbs().data());
    else
        MultiplyLimbs(product.Data(), a.Limbs().data(), a.Size(), b.Limbs().data(), b.Size());
    product.SetLength(size);
    return BigNumStatus::Ok;
}

BigNumStatus BigNumDivide(const BigNum& a, const BigNum& b, BigNum& quotient, BigNum& remainder) {
    if (b.IsZero()) return BigNumStatus::DivisionByZero;
    CRYPTO_TRY(BigNumCopy(a, remainder));
    // The remainder already holds a. Returning here also guarantees that a has at least as many
    // limbs as b, so the quotient size below cannot wrap.
    if (BigNumCompare(a, b) < 0) return BigNumSetWord(0, quotient);

    // Scaling both until the divisor's top bit is set keeps the estimates close.
    const auto scale = static_cast<size_t>(std::countl_zero(b.Limbs().back()));
    BigNum divisor;
    CRYPTO_TRY(BigNumCopy(b, divisor));
    CRYPTO_TRY(BigNumShiftLeftBits(scale, divisor));
    CRYPTO_TRY(BigNumShiftLeftBits(scale, remainder));
    // The shift may or may not have lengthened the remainder. The highest window reads limb
    // a.Size(), so that limb must exist and be zero if unused.
    CRYPTO_TRY(remainder.Grow(a.Size() + 1));

    const size_t quotientSize = a.Size() - b.Size() + 1;
    CRYPTO_TRY(quotient.Reserve(quotientSize));
    // Runs from the top down, since each step leaves a remainder below the divisor, which forms
    // the upper part of the next window.
    for (size_t i = quotientSize; i-- > 0;)
        quotient.Data()[i] = DivideWindow(remainder.Data() + i, divisor.Limbs());
    quotient.SetLength(quotientSize);
    remainder.SetLength(b.Size());
    // The remainder was scaled along with the operands and is scaled back; the quotient is the
    // same with or without scaling.
    BigNumShiftRightBits(scale, remainder);
    return BigNumStatus::Ok;
}

BigNumStatus BigNumMod(const BigNum& a, const BigNum& b, BigNum& remainder) {
    BigNum quotient;
    return BigNumDivide(a, b, quotient, remainder);
}

BigNumStatus BigNumShiftLeftLimbs(size_t limbs, BigNum& a) {
    if (limbs == 0) return BigNumStatus::Ok;
    const size_t size = a.Size() + limbs;
    CRYPTO_TRY(a.Grow(size));
    // Source and destination overlap, so the copy starts at the top limb. Grow has not changed
    // a.Size(), which is still the old length.
    std::copy_backward(a.Data(), a.Data() + a.Size(), a.Data() + size);
    std::fill_n(a.Data(), limbs, 0);
    a.SetLength(size);
    return BigNumStatus::Ok;
}

BigNumStatus BigNumShiftLeftBits(size_t bits, BigNum& a) {
    CRYPTO_TRY(BigNumShiftLeftLimbs(bits / kLimbBits, a));
    bits %= kLimbBits;
    // Besides saving work, this avoids a shift by the full limb width below, which is undefined.
    if (bits == 0) return BigNumStatus::Ok;
    const size_t size = a.Size() + 1;
    CRYPTO_TRY(a.Grow(size));
    Limb* limbs = a.Data();
    // Goes downwards because each limb takes bits from the one below it, which must not have been
    // shifted yet.
    for (size_t i = size - 1; i > 0; --i)
        limbs[i] = limbs[i] << bits | limbs[i - 1] >> (kLimbBits - bits);
    limbs[0] <<= bits;
    a.SetLength(size);
    return BigNumStatus::Ok;
}

void BigNumShiftRightLimbs(size_t limbs, BigNum& a) {
    // The zero test also catches a fresh number, which may have no buffer to write to.
    if (limbs == 0 || a.IsZero()) return;
    if (limbs >= a.Size()) {
        a.Data()[0] = 0;
        a.SetLength(1);
        return;
    }
    std::copy(a.Data() + limbs, a.Data() + a.Size(), a.Data());
    a.SetLength(a.Size() - limbs);
}

void BigNumShiftRightBits(size_t bits, BigNum& a) {
    BigNumShiftRightLimbs(bits / kLimbBits, a);
    bits %= kLimbBits;
    if (bits == 0 || a.IsZero()) return;
    const size_t size = a.Size();
    Limb* limbs = a.Data();
    // Goes upwards because each limb takes bits from the one above it before that one is shifted.
    for (size_t i = 0; i + 1 < size; ++i)
        limbs[i] = limbs[i] >> bits | limbs[i + 1] << (kLimbBits - bits);
    limbs[size - 1] >>= bits;
    a.SetLength(size);
}

void BigNumHalve(BigNum& a) {
    BigNumShiftRightBits(1, a);
}

}  // namespace crypto
