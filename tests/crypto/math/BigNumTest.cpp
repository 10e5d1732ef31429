/*
 * Checks the big number arithmetic and the modular functions built on it against GMP. Each test
 * makes its operands as GMP integers, converts them for the call, and compares the status and the
 * number written with what GMP computes. ForEachPair supplies operand pairs over a grid of limb
 * counts to the broader tests, while the others use fixed values for carries, signs, byte buffers,
 * status codes and failed allocations.
 */
#include "crypto/math/BigNum.h"

#include "crypto/math/Modular.h"
#include "tests/crypto/math/Expectations.h"

namespace crypto {
namespace {

// Pairs of every combination of lengths that have kernels of their own or lie next to one.
template <typename Check>
void ForEachPair(int rounds, Check check) {
    static constexpr size_t kLengths[] = {0, 1, 2, 3, 4, 6, 8, 11, 16, 17, 32};
    Numbers numbers;
    for (const size_t aLength : kLengths) {
        for (const size_t bLength : kLengths) {
            // Checking for failure stops the run at the first bad pair, so that its operands are
            // not buried under thousands of further reports.
            for (int round = 0; round < rounds && !testing::Test::HasFailure(); ++round) {
                const mpz_class a = numbers.OfLimbs(aLength);
                const mpz_class b = numbers.OfLimbs(bLength);
                SCOPED_TRACE(a.get_str(16) + ", " + b.get_str(16));
                check(a, b);
            }
        }
    }
}

TEST(BigNum, ArithmeticAgreesWithGmp) {
    BigNum r, q;  // used again and again, so that stale limbs would show
    ForEachPair(30, [&](const mpz_class& a, const mpz_class& b) {
        // The comparison must return exactly -1, 0 or 1, as sgn does.
        EXPECT_EQ(BigNumCompare(Big(a), Big(b)), sgn(a - b));
        EXPECT_COMPUTES(BigNumMul(Big(a), Big(b), r), r, a * b);
        EXPECT_COMPUTES(BigNumAdd(Big(a), Big(b), r), r, a + b);
        // `r` still holds a + b from the addition above, so taking a away must leave b. The next
        // line then passes `r` as both operands, which doubles it. The order of these three lines
        // matters.
        EXPECT_COMPUTES(BigNumSubInPlace(Big(a), r), r, b);
        EXPECT_COMPUTES(BigNumAddInPlace(r, r), r, 2 * b);
        EXPECT_EQ(BigNumSub(Big(a), Big(b), r), a < b ? BigNumStatus::Negative : BigNumStatus::Ok);
        // Leaves only this pair's check. The other pairs still run.
        if (b == 0) return;
        EXPECT_COMPUTES(BigNumDivide(Big(a), Big(b), q, r), q, a / b);
        EXPECT_TRUE(Holds(r, a % b));
        // The largest remainder, where the estimate of the last quotient limb is most often too high.
        EXPECT_COMPUTES(BigNumDivide(Big(a * b + b - 1), Big(b), q, r), q, a);
        // With a = 3 and b = 5 the dividend is 15 + 4 = 19, giving quotient 3 and remainder 4.
        EXPECT_TRUE(Holds(r, b - 1));
    });
}

TEST(BigNum, CarriesAndBorrowsRunThroughEveryLimb) {
    for (size_t limbs = 1; limbs <= 9; ++limbs) {
        // With every bit set, adding 1 carries through all limbs into a new one, and subtracting 1
        // again borrows all the way back.
        const mpz_class ones = (mpz_class(1) << (64 * limbs)) - 1;
        // `sum` starts one limb shorter than `a`, so the addition has to enlarge its result.
        BigNum a = Big(ones), sum = Big(ones >> 64);
        EXPECT_COMPUTES(BigNumAdd(a, a, sum), sum, 2 * ones);
        EXPECT_COMPUTES(BigNumAddWord(1, a), a, ones + 1);
        EXPECT_COMPUTES(BigNumSubWord(1, a), a, ones);
        // Doubling over and over takes the sum across the end of every buffer it gets.
        for (unsigned doublings = 1; doublings <= 200; ++doublings)
            EXPECT_COMPUTES(BigNumAddInPlace(Big(Mpz(a)), a), a, ones << doublings);
    }
    BigNum zero = Big(0);
    EXPECT_EQ(BigNumSubWord(1, zero), BigNumStatus::Negative);
}

TEST(BigNum, SignedSubtractionKeepsTheSignApart) {
    for (const int a : {-7, -5, 5, 7}) {
        for (const int b : {-6, 6}) {
            BigNum magnitude;
            Sign sign{};
            // The operands go in as magnitude and sign. For -7 and -6 the result is magnitude 1
            // with Minus, and for 5 and 6 it is the same although both are positive. No pair is
            // equal, so the sign is settled in each case.
            EXPECT_COMPUTES(BigNumSignedSub(Big(std::abs(a)), Sign{a / std::abs(a)}, Big(6), Sign{b / 6},
                                            magnitude, sign),
                            magnitude, std::abs(a - b));
            EXPECT_EQ(sign, a > b ? Sign::Plus : Sign::Minus);
        }
    }
}

TEST(BigNum, ShiftsAndBitsAgreeWithGmp) {
    Numbers numbers;
    for (size_t limbs = 0; limbs <= 4; ++limbs) {
        // The counts lie on and beside limb boundaries, and 300 exceeds the four limbs (256 bits)
        // of the longest value, so a right shift by it must leave zero.
        for (const size_t bits : {0U, 1U, 63U, 64U, 65U, 128U, 255U, 256U, 300U}) {
            const mpz_class value = numbers.OfLimbs(limbs);
            // Both shifts work in place, so each needs its own copy.
            BigNum left = Big(value), right = Big(value);
            EXPECT_EQ(BigNumBitLength(left), BitsOf(value));
            EXPECT_EQ(BigNumTestBit(bits, left), mpz_tstbit(value.get_mpz_t(), bits) == 1);
            EXPECT_COMPUTES(BigNumShiftLeftBits(bits, left), left, value << bits);
            BigNumShiftRightBits(bits, right);
            EXPECT_TRUE(Holds(right, value >> bits));
        }
    }
}

TEST(BigNum, BytesAreBigEndian) {
    Numbers numbers;
    BigNum a;
    size_t length = 0;
    for (size_t size = 1; size <= 25; ++size) {
        // A number of 8 * size - 3 bits needs exactly `size` bytes: 13 bits for size 2. Size 1
        // stands for zero, which is still written as one byte.
        const mpz_class value = size == 1 ? 0 : numbers.OfBits(8 * size - 3);
        // Nine leading zero bytes, more than a whole limb, must not change the value.
        EXPECT_COMPUTES(BigNumFromBytes(BigEndian(value, size + 9), a), a, value);

        Bytes shortest(size, 0xEE), padded(size + 2, 0xEE);
        // With a buffer one byte short the call fails but still reports the length needed.
        EXPECT_EQ(BigNumToBytes(a, ByteSpan(shortest).subspan(1), length), BigNumStatus::BufferTooSmall);
        EXPECT_EQ(length, size);
        EXPECT_OK(BigNumToBytes(a, shortest, length));
        EXPECT_EQ(shortest, BigEndian(value));
        // The fixed form fills the front with zeros, which must replace both leading 0xEE bytes.
        EXPECT_OK(BigNumToBytesFixed(a, size + 2, padded));
        EXPECT_EQ(padded, BigEndian(value, size + 2));
        EXPECT_EQ(BigNumToBytesFixed(a, size - 1, padded), BigNumStatus::DoesNotFit);
        // The width asked for is one byte more than `padded` holds.
        EXPECT_EQ(BigNumToBytesFixed(a, size + 3, padded), BigNumStatus::DoesNotFit);
    }
    EXPECT_EQ(BigNumFromBytes({}, a), BigNumStatus::EmptyInput);
}

TEST(BigNum, AFreshNumberIsZero) {
    BigNum fresh, r;
    EXPECT_EQ(BigNumBitLength(fresh), 0U);
    EXPECT_EQ(BigNumCompare(fresh, Big(0)), 0);
    EXPECT_COMPUTES(BigNumMul(fresh, Big(5), r), r, 0);
    EXPECT_EQ(BigNumMod(Big(5), fresh, r), BigNumStatus::DivisionByZero);
    BigNumHalve(fresh);
    EXPECT_COMPUTES(BigNumAddWord(9, fresh), fresh, 9);
}

TEST(BigNum, StatusesTranslateForTheMethods) {
    // Several codes share one translation, such as 262 and 265, while 1 and 502 pass unchanged.
    const std::pair<int, int> rows[] = {{0, 0},   {1, 1},    {256, 16},  {262, 5},  {263, 7},
                                        {265, 5}, {268, 10}, {502, 502}, {1008, 10}};
    for (const auto& [code, expected] : rows)
        EXPECT_EQ(BigNumStatusToMethodStatus(BigNumStatus{code}), MethodStatus{expected}) << code;
}

TEST(Modular, OperandsOfAnySizeAreReduced) {
    Numbers numbers;
    BigNum r;
    ForEachPair(5, [&](const mpz_class& a, const mpz_class& b) {
        // The second modulus is just above a. The third makes a and b congruent: 3 and 10 give n =
        // 7, so their difference reduces to 0. Adding (a == b) keeps it from being zero.
        for (const mpz_class& n : {numbers.OfLimbs(3), mpz_class(a + 1), mpz_class(abs(a - b) + (a == b))}) {
            EXPECT_COMPUTES(BigNumModAdd(Big(a), Big(b), Big(n), r), r, Mod(a + b, n));
            EXPECT_COMPUTES(BigNumModSub(Big(a), Big(b), Big(n), r), r, Mod(a - b, n));
            EXPECT_COMPUTES(BigNumModMul(Big(a), Big(b), Big(n), r), r, Mod(a * b, n));
        }
    });
}

TEST(Modular, DivisorsAndInversesAgreeWithGmp) {
    BigNum r, x, y;
    ForEachPair(3, [&](const mpz_class& a, const mpz_class& b) {
        if (a == 0 && b == 0) return;
        const mpz_class divisor = gcd(a, b);
        EXPECT_COMPUTES(BigNumGcd(Big(a), Big(b), r), r, divisor);
        EXPECT_COMPUTES(BigNumExtendedGcd(Big(a), Big(b), x, y, r), r, divisor);
        // The coefficients and the inverse are checked only for 0 < a < b.
        if (a == 0 || b <= a) return;
        // The coefficient x has to satisfy a * x = gcd modulo b. For 3 and 7, x = 5 does, as 15 =
        // 2 * 7 + 1.
        EXPECT_TRUE(Mpz(x) < b && Mod(a * Mpz(x) - divisor, b) == 0);
        EXPECT_TRUE(Mod(b * Mpz(y) - divisor, a) == 0);
        if (divisor == 1)
            EXPECT_COMPUTES(BigNumModInverse(Big(a), Big(b), r), r, Power(a, -1, b));
        else
            EXPECT_EQ(BigNumModInverse(Big(a), Big(b), r), BigNumStatus::NoInverse);
    });
}

TEST(Modular, ImpossibleRequestsAreToldApart) {
    const std::tuple<int, int, BigNumStatus> inverses[] = {
        {2, 4, BigNumStatus::NoInverse},  {0, 7, BigNumStatus::NoInverse},  {7, 7, BigNumStatus::NotReduced},
        {9, 4, BigNumStatus::NotReduced}, {3, 0, BigNumStatus::BadModulus}, {10, 7, BigNumStatus::Ok},
    };
    BigNum r;
    for (const auto& [a, n, status] : inverses)
        EXPECT_EQ(BigNumModInverse(Big(a), Big(n), r), status) << a << " mod " << n;
    // The last row leaves its inverse in `r`: 10 * 5 = 50 = 7 * 7 + 1.
    EXPECT_TRUE(Holds(r, 5));
    EXPECT_EQ(BigNumGcd(Big(0), Big(0), r), BigNumStatus::GcdOfZeros);
}

TEST(Modular, EuclidSurvivesEveryFailedAllocation) {
    // The operands are built outside the callback, so that only allocations made while inverting
    // are put to the test.
    const BigNum a = Big((mpz_class(1) << 89) - 1), n = Big(Numbers().OfBits(200) * 2);
    EXPECT_GT(FailEachNumberAllocation([&] {
                  BigNum inverse;
                  return BigNumModInverse(a, n, inverse);
              }),
              0U);
}

}  // namespace
}  // namespace crypto
