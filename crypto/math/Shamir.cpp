/*
 * Splits a secret into shares and joins them again, byte by byte, in a field of 256 elements where
 * addition is XOR. Each secret byte is the constant term of its own polynomial, and a share holds
 * the values of these polynomials at one x, followed by x itself. ShareSplitInit must come first,
 * then each ShareSplit call makes one share. ShareCombine interpolates the polynomials at zero.
 */
#include "crypto/math/Shamir.h"

#include <array>

namespace crypto {
namespace {

// x^8 + x^4 + x^3 + x^2 + 1, with generator 2. Stored shares depend on it: it is not the field of AES.
constexpr unsigned kFieldPolynomial = 0x11D;
constexpr unsigned kGroupOrder = 255;

// Two periods, so that a sum of two logarithms needs no reduction.
constexpr auto GfExpTable = [] {
    std::array<uint8_t, 2 * kGroupOrder> table{};
    unsigned power = 1;
    for (uint8_t& entry : table) {
        entry = static_cast<uint8_t>(power);
        power <<= 1;
        // Brings the power back to eight bits: 128 doubles to 0x100, which becomes 0x1D, so entry
        // 8 is 29.
        if (power > 0xFF) power ^= kFieldPolynomial;
    }
    return table;
}();

constexpr auto GfLogTable = [] {
    // Zero has no logarithm and its entry just stays 0, the same as that of 1, so callers must
    // handle zero themselves.
    std::array<uint8_t, kGroupOrder + 1> table{};
    for (unsigned i = 0; i < kGroupOrder; ++i)
        table[GfExpTable[i]] = static_cast<uint8_t>(i);
    return table;
}();

// For 2 * 128 the logarithms are 1 and 7, and entry 8 gives 29. The largest index is 254 + 254 =
// 508, within the 510 entries.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
    return a == 0 || b == 0 ? 0 : GfExpTable[GfLogTable[a] + GfLogTable[b]];
}

// For 1 the index is 255, the start of the second period, which gives 1 again. Zero would also
// give 1, hence the precondition.
constexpr uint8_t Inverse(uint8_t nonZero) {
    return GfExpTable[kGroupOrder - GfLogTable[nonZero]];
}

// constant + coefficients[0] * x + coefficients[1] * x^2 + ..., by Horner's rule.
uint8_t Evaluate(uint8_t constant, ByteView coefficients, uint8_t x) {
    uint8_t sum = 0;
    for (size_t i = coefficients.size(); i-- > 0;)
        sum = Multiply(sum ^ coefficients[i], x);
    return sum ^ constant;
}

}  // namespace

MethodStatus ShareSplitInit(ShareSplitState& state, uint32_t threshold, ByteView coefficients) {
    if (threshold < kMinShareThreshold || threshold > kMaxShareCount) return MethodStatus::BadParameter;
    // Only a view of the coefficients is kept, so their bytes must stay alive and unchanged until
    // the last share is made.
    state = {.coefficients = coefficients, .threshold = threshold};
    return MethodStatus::Ok;
}

MethodStatus ShareSplit(ShareSplitState& state, ByteSpan share, ByteView secret) {
    if (state.nextX > kMaxShareCount) return MethodStatus::NoMoreShares;
    const size_t degree = state.threshold - 1;
    // Threshold 3 and a 16-byte secret need 2 * 16 = 32 coefficients and 17 bytes of share.
    if (share.size() <= secret.size() || state.coefficients.size() < degree * secret.size())
        return MethodStatus::BadLength;

    // Advanced only after the checks, so a refused call uses up no x.
    const auto x = static_cast<uint8_t>(state.nextX++);
    for (size_t i = 0; i < secret.size(); ++i)
        share[i] = Evaluate(secret[i], state.coefficients.subspan(i * degree, degree), x);
    share[secret.size()] = x;
    return MethodStatus::Ok;
}

// The threshold is not part of a share, so too few shares still give Ok, but with wrong bytes.
MethodStatus ShareCombine(ByteSpan secret, ByteView shares, size_t shareLength) {
    if (shareLength == 0 || shares.size() % shareLength != 0 || secret.size() < shareLength - 1)
        return MethodStatus::BadLength;
    const size_t secretLength = shareLength - 1;
    const size_t count = shares.size() / shareLength;
    // Empty input passes the division test above and is caught here.
    if (count == 0 || count > kMaxShareCount) return MethodStatus::BadData;

    std::array<uint8_t, kMaxShareCount> xs{}, weights{};
    for (size_t i = 0; i < count; ++i)
        xs[i] = shares[i * shareLength + secretLength];
    // The weights depend only on the x values, so one set serves all positions. Bad x values are
    // found before `secret` is written.
    CRYPTO_TRY(LagrangeWeightsAtZero(ByteView(xs).first(count), weights));

    for (size_t position = 0; position < secretLength; ++position) {
        uint8_t sum = 0;
        for (size_t i = 0; i < count; ++i)
            sum ^= Multiply(weights[i], shares[i * shareLength + position]);
        secret[position] = sum;
    }
    return MethodStatus::Ok;
}

// Weight i is the product of x_j / (x_j - x_i) over the other shares, with XOR as the subtraction.
// For xs 1 and 2 the weights are 2/3 and 1/3, whose XOR is 3/3 = 1, so a constant polynomial comes
// back unchanged.
MethodStatus LagrangeWeightsAtZero(ByteView xs, ByteSpan weights) {
    for (size_t i = 0; i < xs.size(); ++i) {
        uint8_t numerator = 1;
        uint8_t denominator = 1;
        for (size_t j = 0; j < xs.size(); ++j) {
            if (j == i) continue;
            numerator = Multiply(numerator, xs[j]);
            denominator = Multiply(denominator, xs[j] ^ xs[i]);
        }
        // Zero means that two shares have the same x.
        if (denominator == 0) return MethodStatus::BadData;
        weights[i] = Multiply(numerator, Inverse(denominator));
    }
    return MethodStatus::Ok;
}

}  // namespace crypto
