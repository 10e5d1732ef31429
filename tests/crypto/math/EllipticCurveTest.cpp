/*
 * Checks elliptic curve point multiplication and the domain objects that carry curve parameters.
 * Products are compared with published values, with Nettle, and with AffineCurve, a plain GMP
 * model that also builds the precomputed tables the library can read. BaseTimes is the common path
 * into ECMultiplyPoint, and DomainOf fetches the domain from an algorithm handle. Further tests
 * cover tables that do not fit, error codes, failed allocations, and what a domain keeps of the
 * parameters it was given.
 */
#include <nettle/ecc-curve.h>
#include <nettle/ecc.h>

#include <optional>

#include "crypto/math/ECCurveContext.h"
#include "crypto/math/ECDomain.h"
#include "tests/crypto/math/Expectations.h"

namespace crypto {
namespace {

// Such a number finds a curve through ECNamedCurveLookup. Set alone in the `curve` member of
// ECDomainParameters, it names the curve when an algorithm object is made.
constexpr uint32_t kPrime192v1 = 4116;
constexpr uint32_t kPrime239v1 = 4119;
constexpr uint32_t kPrime256v1 = 4122;

// The textbook group law in affine coordinates, on GMP.
class AffineCurve {
public:
    using Point = std::optional<std::pair<mpz_class, mpz_class>>;

    explicit AffineCurve(const ECDomainParameters& curve)
        : m_p(Mpz(curve.field)), m_a(Mpz(curve.a)), m_bits(curve.fieldBits), m_length((m_bits + 7) / 8) {
        // The base point is one lead byte, then x, then y, each of m_length bytes. For 192 bits
        // that is 24 bytes each, 49 in all.
        m_base = {Mpz(curve.basePoint.subspan(1, m_length)), Mpz(curve.basePoint.last(m_length))};
    }

    // Gives the same encoding as the library's output, so the two can be compared byte for byte.
    Bytes Multiple(const mpz_class& k) const { return Join({Hex("04"), Coordinates(Times(k, m_base), 1)}); }

    // Builds a type byte, then for each window the first `pointsPerWindow` multiples of that
    // window's point, then one closing point. With 192 bits, windows of 4 and 5 points, there are
    // 48 * 5 + 1 = 241 points of 48 bytes, 11569 bytes with the type.
    Bytes Table(uint8_t type, size_t windowBits, size_t pointsPerWindow) const {
        // Every number up to 31 that is left out is twice one in the list: 2 = 2 * 1, 6 = 2 * 3,
        // 30 = 2 * 15. Each layout takes a prefix, so the order matters.
        static constexpr int kMultiples[] = {1,  3,  4,  5,  7,  9,  11, 12, 13, 15, 16,
                                             17, 19, 20, 21, 23, 25, 27, 28, 29, 31};
        // Table coordinates are stored in Montgomery form, multiplied by 2 to the power of 64
        // times the limb count, modulo p. A 192-bit prime gives 2^192, and a 239-bit one fills
        // four limbs and gives 2^256.
        const mpz_class radix = mpz_class(1) << (64 * mpz_size(m_p.get_mpz_t()));
        Bytes table{type};
        const auto append = [&](const Point& point) {
            std::ranges::copy(Coordinates(point, radix), std::back_inserter(table));
        };
        Point point = m_base;
        for (size_t bit = 0; bit < m_bits; bit += windowBits) {
            for (size_t i = 0; i < pointsPerWindow; ++i)
                append(Times(kMultiples[i], point));
            // Moves on to the next window's point: with windows of 4 bits, G, 16G, 256G and so on.
            point = Times(1 << windowBits, point);
        }
        // The closing point is the one that would start the next window, 2^192 times G for 192
        // bits in windows of 4.
        append(point);
        return table;
    }

private:
    // An empty optional is the point at infinity, the neutral element, so adding it returns the
    // other operand.
    Point Add(const Point& first, const Point& second) const {
        if (!first || !second) return first ? first : second;
        const auto& [x1, y1] = *first;
        const auto& [x2, y2] = *second;
        // Opposite points sum to infinity. Doubling a point with y = 0 is caught here too, so the
        // inversions below do not meet a zero denominator.
        if (x1 == x2 && Mod(y1 + y2, m_p) == 0) return std::nullopt;
        // Points with equal x that are not opposite are the same point, so the tangent's slope is
        // used. Otherwise it is the slope of the line through both.
        const mpz_class slope = x1 == x2 ? mpz_class((3 * x1 * x1 + m_a) * Power(2 * y1, -1, m_p))
                                         : mpz_class((y2 - y1) * Power(x2 - x1, -1, m_p));
        const mpz_class x = Mod(slope * slope - x1 - x2, m_p);
        return std::pair{x, Mod(slope * (x1 - x) - y1, m_p)};
    }

    // Double-and-add from the lowest bit: for k = 5, P is added, 2P is passed over, and 4P is
    // added. A k of 0 gives infinity, and k must not be negative.
    Point Times(mpz_class k, Point point) const {
        Point sum;
        for (; k != 0; k >>= 1, point = Add(point, point)) {
            if (k % 2 == 1) sum = Add(sum, point);
        }
        return sum;
    }

    Bytes Coordinates(const Point& point, const mpz_class& factor) const {
        // Infinity has no coordinates and is written as zeros, which is also what the tests expect
        // from the library.
        if (!point) return Bytes(2 * m_length);
        return Join({BigEndian(point->first * factor % m_p, m_length),
                     BigEndian(point->second * factor % m_p, m_length)});
    }

    mpz_class m_p, m_a;
    size_t m_bits, m_length;
    Point m_base;
};

// An empty `table` means multiplying without precomputed points.
Bytes BaseTimes(const ECDomainParameters& curve, const mpz_class& k, ByteView table = {}) {
    // The 0xEE filling makes any byte the call fails to write show up in the comparison.
    Bytes out(curve.basePoint.size(), 0xEE);
    size_t length = 0;
    EXPECT_OK(ECMultiplyPoint(BigEndian(k), curve.basePoint, table, out, length, curve));
    EXPECT_EQ(length, out.size());
    return out;
}

const ECDomain& DomainOf(const AlgorithmHandle& object) {
    InfoValue value;
    EXPECT_OK(GetAlgorithmInfo(object.get(), AlgInfoECParameters, value));
    // The info value holds a pointer to the domain, not a copy, so callers keep the object alive
    // while they use the reference.
    return *std::get<const ECDomain*>(value);
}

// RFC 5903, section 8.1: the initiator's public key and the shared secret.
TEST(EllipticCurve, GivesThePublishedKeyAgreementThroughItsHandle) {
    // Only the curve's number is given. The full parameters used below come from the domain.
    const ECDomainParameters named{.curve = kPrime256v1};
    const AlgorithmHandle object = Algorithm(AlgInfoECParameters, &named);
    const ECDomain& domain = DomainOf(object);
    const Bytes i = Hex("C88F01F5 10D9AC3F 70A292DA A2316DE5 44E9AAB8 AFE84049 C62A9C57 862D1433");
    const Bytes r = Hex("C6EF9C5D 78AE012A 011164AC B397CE20 88685D8F 06BF9BE0 B283AB46 476BEE53");

    Bytes gi(65), gir(65);
    size_t length = 0;
    ASSERT_OK(domain.multiply(i, domain.parameters.basePoint, {}, gi, length, domain.parameters));
    EXPECT_EQ(gi, Hex("04 DAD0B653 94221CF9 B051E1FE CA5787D0 98DFE637 FC90B9EF 945D0C37 72581180"
                      "5271A046 1CDB8252 D61F1C45 6FA3E59A B1F45B33 ACCF5F58 389E0577 B8990BB3"));
    // Multiplying the first result by r gives r * i * G, the secret both sides share.
    ASSERT_OK(domain.multiply(r, gi, {}, gir, length, domain.parameters));
    EXPECT_EQ(gir, Hex("04 D6840F6B 42F6EDAF D13116E0 E1256520 2FEF8E9E CE7DCE03 812464D0 4B9442DE"
                       "522BDE0A F0D8585B 8DEF9C18 3B5AE38F 50235206 A8674ECB 5D98EDB2 0EB153A2"));
}

TEST(EllipticCurve, AgreesWithNettleOnTheNistCurves) {
    const std::pair<uint32_t, const ecc_curve*> curves[] = {{kPrime192v1, nettle_get_secp_192r1()},
                                                            {4123, nettle_get_secp_224r1()},
                                                            {kPrime256v1, nettle_get_secp_256r1()},
                                                            {4124, nettle_get_secp_384r1()},
                                                            {4125, nettle_get_secp_521r1()}};
    for (const auto& [id, reference] : curves) {
        const ECDomainParameters& curve = *ECNamedCurveLookup(id);
        // Nettle expects a scalar smaller than the group order.
        const mpz_class k = Numbers().Below(Mpz(curve.order));
        ecc_scalar scalar;
        ecc_point point;
        mpz_class x, y;
        ecc_scalar_init(&scalar, reference);
        ecc_point_init(&point, reference);
        ecc_scalar_set(&scalar, k.get_mpz_t());
        ecc_point_mul_g(&point, &scalar);
        ecc_point_get(&point, x.get_mpz_t(), y.get_mpz_t());
        // The coordinates have already been copied into x and y, so the point and scalar can be
        // released before the comparison.
        ecc_point_clear(&point);
        ecc_scalar_clear(&scalar);

        // The size is odd because of the lead byte, and the division drops it: 49 / 2 = 24.
        const size_t length = curve.basePoint.size() / 2;
        EXPECT_EQ(BaseTimes(curve, k), Join({Hex("04"), BigEndian(x, length), BigEndian(y, length)})) << id;
    }
}

// Around the order, the additions meet equal and opposite points.
TEST(EllipticCurve, EveryNamedPrimeCurveHoldsItsBasePointAtItsOrder) {
    int primeCurves = 0;
    for (uint32_t id = kFirstNamedCurve; id <= kLastNamedCurve; ++id) {
        const ECDomainParameters& curve = *ECNamedCurveLookup(id);
        const size_t length = (curve.fieldBits + 7) / 8;
        ASSERT_EQ(curve.basePoint.size(), 1 + 2 * length) << id;
        // Curves over other fields have only their base point's length checked.
        if (curve.curve != kPrimeField) continue;
        ++primeCurves;

        const mpz_class x = Mpz(curve.basePoint.subspan(1, length)), y = Mpz(curve.basePoint.last(length));
        // The base point must satisfy y^2 = x^3 + ax + b modulo the field prime.
        EXPECT_TRUE(Mod(x * x * x + Mpz(curve.a) * x + Mpz(curve.b) - y * y, Mpz(curve.field)) == 0) << id;
        const mpz_class order = Mpz(curve.order);
        // The order times the base point is infinity, which the library writes as 04 followed by
        // zeros.
        EXPECT_EQ(BaseTimes(curve, order), Join({Hex("04"), Bytes(2 * length)})) << id;
        EXPECT_EQ(BaseTimes(curve, order - 2), AffineCurve(curve).Multiple(order - 2)) << id;
    }
    // A fixed count keeps the test from passing when curves are skipped by mistake.
    EXPECT_EQ(primeCurves, 15);
}

// Groups so small that the scalars go round them, with coordinates that are often short or zero.
TEST(EllipticCurve, EveryKindOfCoefficientDoublesRight) {
    using Kind = ECCurveContext::CoefficientKind;
    // The prime is 257, whose nine bits need two bytes, and the base point is (2, 5). No b is
    // given: for each a, the point itself determines it, as with a = 0 where b = 25 - 8 = 17.
    const Bytes prime = Hex("0101"), base = Hex("04 0002 0005");
    // 0xfe is 254 = 257 - 3 and must be recognised with or without a leading zero byte. 0xfd and
    // 0x100 lie on either side of the special values.
    const std::pair<const char*, Kind> coefficients[] = {{"0000", Kind::Zero},     {"01", Kind::One},
                                                         {"fe", Kind::MinusThree}, {"00fe", Kind::MinusThree},
                                                         {"00fd", Kind::Other},    {"0100", Kind::Other}};
    for (const auto& [digits, kind] : coefficients) {
        const Bytes a = Hex(digits);
        EXPECT_EQ(ECCurveContext(prime, a).Kind(), kind) << digits;
        const ECDomainParameters curve{.field = prime, .a = a, .basePoint = base, .fieldBits = 9};
        // A curve over a field of 257 elements has at most 290 points, so 299 goes past the order
        // of any base point.
        for (int k = 0; k < 300; ++k)
            ASSERT_EQ(BaseTimes(curve, k), AffineCurve(curve).Multiple(k)) << digits << ", " << k;
    }
}

TEST(EllipticCurve, TablesOfEveryTypeGiveTheSameProducts) {
    // Each row holds the type byte, the window width in bits, and the points per window.
    const std::tuple<uint8_t, size_t, size_t> layouts[] = {{4, 2, 2}, {16, 4, 5}, {32, 5, 11}, {64, 6, 21}};
    Numbers numbers;
    // None of the window widths divides 239, so on that curve the top window is only partly
    // filled. It also leaves part of its highest limb unused.
    for (const uint32_t id : {kPrime192v1, kPrime239v1}) {
        const ECDomainParameters& curve = *ECNamedCurveLookup(id);
        const AffineCurve reference(curve);
        const mpz_class order = Mpz(curve.order);
        // Every bit set gives the highest digit in each window, at the full length of the field.
        const mpz_class allOnes = (mpz_class(1) << curve.fieldBits) - 1;
        const mpz_class scalars[] = {1,
                                     2,
                                     order - 2,
                                     order,
                                     allOnes,
                                     numbers.Below(order),
                                     numbers.Below(order),
                                     numbers.OfBits(curve.fieldBits + 7)};
        for (const auto& [type, windowBits, points] : layouts) {
            const Bytes table = reference.Table(type, windowBits, points);
            for (const mpz_class& k : scalars)
                EXPECT_EQ(BaseTimes(curve, k, table), reference.Multiple(k)) << id << ", " << int{type};
        }
    }
}

TEST(EllipticCurve, OnlyATableThatFitsIsRead) {
    const ECDomainParameters& curve = *ECNamedCurveLookup(kPrime192v1);
    const Bytes expected = AffineCurve(curve).Multiple(3);
    // A wrong entry for 3P shows whether the table was used.
    Bytes table = AffineCurve(curve).Table(16, 4, 5);
    // Byte 0 is the type, bytes 1 to 48 hold P and bytes 49 to 96 hold 3P, so byte 60 lies in the
    // x coordinate of 3P.
    table[60] ^= 1;
    // Shows that the damaged entry does reach the result. Without this, the comparisons below
    // would prove nothing.
    ASSERT_NE(BaseTimes(curve, 3, table), expected);

    Bytes otherType = table, otherPoint = table;
    otherType[0] = 8;
    // Byte 48 is the last byte of P itself, so this table no longer matches the base point.
    otherPoint[48] ^= 1;
    // All four still carry the damaged 3P, so a correct product means the table was passed over.
    // The last two are one byte too short and one too long.
    for (const Bytes& unfit :
         {otherType, otherPoint, Bytes(table.begin(), table.end() - 1), Join({table, Hex("00")})})
        EXPECT_EQ(BaseTimes(curve, 3, unfit), expected);
}

TEST(EllipticCurve, BadInputsGetTheirCodes) {
    const auto multiply = [](const char* prime, const char* point, size_t room) {
        // The parameters hold views, so both buffers must be named variables that last through the
        // call.
        const Bytes field = Hex(prime), a = Hex("01");
        Bytes out(room);
        size_t length = 0;
        return static_cast<int>(ECMultiplyPoint(Hex("02"), Hex(point), {}, out, length,
                                                {.field = field, .a = a, .fieldBits = 5}));
    };
    // The prime is 23, so a point takes 3 bytes: the lead byte, x = 3 and y = 10. Each case below
    // changes one thing from this accepted one.
    EXPECT_EQ(multiply("17", "04 03 0a", 3), 0);
    EXPECT_EQ(multiply("17", "04 03", 3), 5);
    EXPECT_EQ(multiply("17", "04 03 0a", 2), 10);
    // The modulus 0x18 is even.
    EXPECT_EQ(multiply("18", "04 03 0a", 3), 263);
    // Here y equals the prime, so it is not a reduced coordinate.
    EXPECT_EQ(multiply("17", "04 03 17", 3), 264);
}

TEST(EllipticCurve, SurvivesEveryFailedAllocation) {
    const ECDomainParameters named{.curve = kPrime192v1};
    const ECDomainParameters& curve = *ECNamedCurveLookup(kPrime192v1);
    EXPECT_GT(FailEachAllocation([&] { return BindStatus(AlgInfoECParameters, &named); }), 0U);

    const Bytes scalar = Hex("0b2e");
    // The output is allocated outside the callback, so the multiplication is the only thing run
    // there.
    Bytes out(curve.basePoint.size());
    size_t length = 0;
    // Covers both the path without a table and the one that reads it.
    for (const Bytes& table : {Bytes{}, AffineCurve(curve).Table(16, 4, 5)}) {
        const auto multiply = [&] {
            return ECMultiplyPoint(scalar, curve.basePoint, table, out, length, curve);
        };
        EXPECT_GT(FailEachNumberAllocation(multiply), 0U);
    }
}

TEST(ECDomain, ExplicitParametersAreCopied) {
    // The last two kinds lie just outside the range of named curves, so their parameters are taken
    // as explicit ones.
    for (const uint32_t kind :
         {kPrimeField, kPolynomialBasisField, kFirstNamedCurve - 1, kLastNamedCurve + 1}) {
        Bytes bytes = Hex("01 02 03 04 05 06");
        const auto item = [&](size_t index) { return ByteView(bytes).subspan(index, 1); };
        const ECDomainParameters given{7, kind, item(0), item(1), item(2), item(3), item(4), item(5), 8, 9};
        const AlgorithmHandle object = Algorithm(AlgInfoECParameters, &given);
        // Clearing the source after the object is made would turn the values checked below to
        // zeros if it had kept views instead of copies.
        std::ranges::fill(bytes, 0);

        const ECDomain& domain = DomainOf(object);
        const ECDomainParameters& kept = domain.parameters;
        EXPECT_EQ(Join({kept.field, kept.a, kept.b, kept.basePoint, kept.order, kept.cofactor}),
                  Hex("01 02 03 04 05 06"));
        EXPECT_EQ(std::tie(kept.format, kept.curve, kept.flag, kept.fieldBits), std::tuple(7U, kind, 8U, 9U));
        EXPECT_EQ(domain.curveId, 12203U);
        // Only a prime field comes with a multiply function. For the other kinds it is null, so it
        // has to be tested before use.
        EXPECT_EQ(domain.multiply != nullptr, kind == kPrimeField);
    }
}

TEST(ECDomain, ANamedBinaryCurveIsStoredWithoutArithmetic) {
    const ECDomainParameters named{.curve = 4127};
    const AlgorithmHandle object = Algorithm(AlgInfoECParameters, &named);
    const ECDomain& domain = DomainOf(object);
    EXPECT_EQ(domain.curveId, 4127U);
    // The domain's `curve` now holds the kind of field, while the number that was asked for
    // survives in `curveId`.
    EXPECT_EQ(domain.parameters.curve, kNormalBasisField);
    EXPECT_EQ(ToBytes(domain.parameters.field), Hex("000000a3"));
    EXPECT_EQ(domain.multiply, nullptr);

    EXPECT_EQ(CryptoEncryptInit(object.get(), nullptr, EncryptMethodList), CryptoStatus::WrongKind);
    // The cast gives the null pointer its type, so that the InfoValue holds a parameters pointer
    // that is null.
    EXPECT_EQ(BindStatus(AlgInfoECParameters, static_cast<const ECDomainParameters*>(nullptr)),
              CryptoStatus::BadInfoParameter);
}

}  // namespace
}  // namespace crypto
