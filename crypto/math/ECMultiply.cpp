#include "crypto/math/ECMultiply.h"

#include <algorithm>
#include <array>
#include <optional>

#include "crypto/math/ECCurveContext.h"

namespace crypto {
namespace {

constexpr uint8_t kUncompressedPoint = 0x04;

constexpr size_t DivideRoundingUp(size_t a, size_t b) {
    return (a + b - 1) / b;
}

// IEEE 1363, A.10.3: the bits in which 3k and k differ are k's signed digits.
BigNumStatus ECScalarMultiply(ECCurveContext& curve, const BigNum& k, const JacobianPoint& point,
                              JacobianPoint& result) {
    BigNum tripled;
    CRYPTO_TRY(BigNumAdd(k, k, tripled));
    CRYPTO_TRY(BigNumAddInPlace(k, tripled));
    JacobianPoint negated;
    curve.Copy(negated, point);
    curve.Field().Negate(negated.y);

    curve.Copy(result, point);
    for (size_t i = BigNumBitLength(tripled) - 2; i >= 1; --i) {
        curve.ECDoubleJacobian(result);
        const bool bit = BigNumTestBit(i, tripled);
        if (bit != BigNumTestBit(i, k)) curve.ECAddJacobian(result, bit ? point : negated);
    }
    return curve.Status();
}

// A view of a caller's table of multiples, laid out as the header describes.
class FixedBaseTable {
public:
    // Nothing unless the bytes have a known type and exactly its length.
    static std::optional<FixedBaseTable> Open(ByteView bytes, size_t fieldBits) {
        for (const ECPrecomputedLayout& layout : kLayouts) {
            const size_t windows = DivideRoundingUp(fieldBits, layout.windowBits);
            const size_t coordinateLength = DivideRoundingUp(fieldBits, 8);
            const size_t points = windows * layout.pointsPerWindow + 1;
            if (bytes.size() == 1 + points * 2 * coordinateLength && bytes[0] == layout.type)
                return FixedBaseTable(layout, windows, coordinateLength, bytes.subspan(1));
        }
        return std::nullopt;
    }

    // Whether the table was made for this point and has a window for every bit of k.
    BigNumStatus Serves(ECCurveContext& curve, const BigNum& k, const JacobianPoint& point,
                        bool& serves) const {
        JacobianPoint first;
        CRYPTO_TRY(Load(curve, 0, 0, first));
        serves = BigNumBitLength(k) <= m_windows * m_layout.windowBits &&
                 BigNumCompare(first.x, point.x) == 0 && BigNumCompare(first.y, point.y) == 0;
        return BigNumStatus::Ok;
    }

    // Every digit is a stored multiple or twice one. With A the sum over the second kind of their
    // halves and B the sum over the first, k * P = A + B + A.
    BigNumStatus ECScalarMultiplyFixedBase(ECCurveContext& curve, const BigNum& k,
                                           JacobianPoint& result) const {
        JacobianPoint halves;
        CRYPTO_TRY(AddDigits(curve, k, ECDigitPass::Halves, halves));
        CRYPTO_TRY(AddDigits(curve, k, ECDigitPass::Stored, result));
        curve.ECAddJacobian(result, halves);
        curve.ECAddJacobian(result, halves);
        return curve.Status();
    }

private:
    struct ECPrecomputedLayout {
        uint8_t type;
        unsigned windowBits;
        size_t pointsPerWindow;
    };
    enum class ECDigitPass { Halves, Stored };

    static constexpr ECPrecomputedLayout kLayouts[] = {{4, 2, 2}, {16, 4, 5}, {32, 5, 11}, {64, 6, 21}};
    static constexpr std::array<unsigned, 21> kMultiples = {1,  3,  4,  5,  7,  9,  11, 12, 13, 15, 16,
                                                            17, 19, 20, 21, 23, 25, 27, 28, 29, 31};

    FixedBaseTable(ECPrecomputedLayout layout, size_t windows, size_t coordinateLength, ByteView points)
        : m_layout(layout), m_windows(windows), m_coordinateLength(coordinateLength), m_points(points) {}

    // The place in a window of the point that `digit` needs, if it needs one in this pass.
    static std::optional<size_t> ECDigitPointIndex(unsigned digit, ECDigitPass pass) {
        const bool stored = std::ranges::binary_search(kMultiples, digit);
        if (digit == 0 || stored != (pass == ECDigitPass::Stored)) return std::nullopt;
        return std::ranges::lower_bound(kMultiples, stored ? digit : digit / 2) - kMultiples.begin();
    }

    BigNumStatus Load(ECCurveContext& curve, size_t window, size_t index, JacobianPoint& point) const {
        const size_t offset = (window * m_layout.pointsPerWindow + index) * 2 * m_coordinateLength;
        CRYPTO_TRY(BigNumFromBytes(m_points.subspan(offset, m_coordinateLength), point.x));
        CRYPTO_TRY(
            BigNumFromBytes(m_points.subspan(offset + m_coordinateLength, m_coordinateLength), point.y));
        return BigNumCopy(curve.Field().One(), point.z);
    }

    // Reads k in signed digits of at most half the radix. The window past the last holds only the
    // final carry, for which the table has its one extra point.
    BigNumStatus AddDigits(ECCurveContext& curve, const BigNum& k, ECDigitPass pass,
                           JacobianPoint& sum) const {
        const unsigned radix = 1U << m_layout.windowBits;
        JacobianPoint term;
        bool negative = false;
        for (size_t window = 0; window <= m_windows; ++window) {
            unsigned value = negative ? 1 : 0;
            for (unsigned bit = 0; bit < m_layout.windowBits; ++bit)
                value += unsigned{BigNumTestBit(window * m_layout.windowBits + bit, k)} << bit;
            negative = value > radix / 2;

            const std::optional<size_t> index = ECDigitPointIndex(negative ? radix - value : value, pass);
            if (!index) continue;
            CRYPTO_TRY(Load(curve, window, *index, term));
            if (negative) curve.Field().Negate(term.y);
            curve.ECAddJacobian(sum, term);
        }
        return curve.Status();
    }

    ECPrecomputedLayout m_layout;
    size_t m_windows;
    size_t m_coordinateLength;
    ByteView m_points;
};

// Leaves `product` alone when the result is the point at infinity.
BigNumStatus Multiply(ByteView scalar, ByteView coordinates, ByteView tableBytes, ByteSpan product,
                      const ECDomainParameters& parameters) {
    ECCurveContext curve(parameters.field, parameters.a);
    JacobianPoint point;
    curve.ECSetupPoint(point, coordinates);
    CRYPTO_TRY(curve.Status());
    BigNum k;
    CRYPTO_TRY(BigNumFromBytes(scalar, k));

    const std::optional<FixedBaseTable> table = FixedBaseTable::Open(tableBytes, parameters.fieldBits);
    bool useTable = false;
    if (table) CRYPTO_TRY(table->Serves(curve, k, point, useTable));
    JacobianPoint result;
    CRYPTO_TRY(useTable ? table->ECScalarMultiplyFixedBase(curve, k, result)
                        : ECScalarMultiply(curve, k, point, result));

    if (result.IsFinite()) curve.ECToAffine(product, result);
    return curve.Status();
}

}  // namespace

ECStatus ECMultiplyPoint(ByteView scalar, ByteView point, ByteView table, ByteSpan out, size_t& outLength,
                         const ECDomainParameters& parameters) {
    const size_t pointLength = 1 + 2 * DivideRoundingUp(parameters.fieldBits, 8);
    if (point.size() != pointLength) return ECStatus::BadPointLength;
    if (out.size() < pointLength) return ECStatus::OutputTooSmall;

    const ByteView coordinates = point.subspan(1);
    const ByteSpan product = out.subspan(1, coordinates.size());
    outLength = pointLength;
    out[0] = kUncompressedPoint;
    std::ranges::fill(product, 0);
    if (WithoutLeadingZeros(coordinates).empty() || WithoutLeadingZeros(scalar).empty()) return ECStatus::Ok;
    return static_cast<ECStatus>(Multiply(scalar, coordinates, table, product, parameters));
}

}  // namespace crypto
