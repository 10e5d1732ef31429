/*
 * Checks Montgomery arithmetic and modular exponentiation, for the most part against values that
 * GMP works out from the same operands. Operands start as mpz_class and cross into BigNum through
 * Big; EXPECT_COMPUTES then looks at the status, the value and the limb count of the result.
 * Further cases settle which moduli and bases are refused and at which polls a cancellation takes
 * effect.
 */
#include "crypto/math/ModExp.h"

#include "crypto/math/Montgomery.h"
#include "tests/crypto/math/Expectations.h"

namespace crypto {
namespace {

TEST(Montgomery, KernelsAndLoopsAgreeWithGmpAtEveryLength) {
    Numbers numbers;
    BigNum r;
    for (size_t limbs = 1; limbs <= 33 && !HasFailure(); ++limbs) {
        const mpz_class radix = mpz_class(1) << (64 * limbs);
        for (int round = 0; round < 20; ++round) {
            // Round 0 takes the modulus with every bit set. The others OR in 3, which makes n odd,
            // as the inverse of radix needs, and keeps it above 1.
            const mpz_class n = round == 0 ? mpz_class(radix - 1) : mpz_class(numbers.OfLimbs(limbs) | 3);
            const mpz_class a = round < 2 ? mpz_class(n - 1) : mpz_class(numbers.OfLimbs(limbs) % n);
            // Odd rounds from 3 on draw b one limb shorter than the modulus; at a length of one
            // limb that makes b zero.
            const mpz_class b = round < 2 ? a : mpz_class(numbers.OfLimbs(limbs - round % 2) % n);
            const mpz_class unit = Power(radix, -1, n);
            SCOPED_TRACE(a.get_str(16) + ", " + b.get_str(16) + " mod " + n.get_str(16));

            Limb nPrime = 0;
            ASSERT_OK(BigNumMontConstant(Big(n), nPrime));
            EXPECT_COMPUTES(BigNumToMont(Big(a), Big(n), r), r, a * radix % n);
            EXPECT_COMPUTES(BigNumFromMont(Big(a), Big(n), nPrime, r), r, a * unit % n);
            for (const auto multiply : {BigNumMontMul, BigNumMontMulGeneric})
                EXPECT_COMPUTES(multiply(Big(a), Big(b), Big(n), nPrime, r), r, a * b * unit % n);
            for (const auto square : {BigNumMontSquare, BigNumMontSquareGeneric})
                EXPECT_COMPUTES(square(Big(b), Big(n), nPrime, r), r, b * b * unit % n);
        }
    }
}

// Such a product reduces to n itself, which must still be taken for zero.
TEST(Montgomery, AMultipleOfTheModulusIsZero) {
    for (const size_t bits : {96U, 128U}) {
        const mpz_class root = Numbers().OfBits(bits) | 1;
        Limb nPrime = 0;
        BigNum r;
        ASSERT_OK(BigNumMontConstant(Big(root * root), nPrime));
        // With n = root * root the reduction gives (n + (radix - 1) * n) / radix = n, so a final
        // subtraction made only above n would leave n instead of 0.
        EXPECT_COMPUTES(BigNumMontSquare(Big(root), Big(root * root), nPrime, r), r, 0);
    }
}

TEST(ModExp, AgreesWithGmpOnBothSidesOfEachWindowSize) {
    Numbers numbers;
    BigNum r;
    for (const size_t limbs : {1U, 2U, 5U, 16U}) {
        const mpz_class n = numbers.OfLimbs(limbs) | 3;
        for (const size_t bits : {3U, 18U, 19U, 79U, 80U, 381U, 382U, 1019U, 1020U}) {
            // For 3 bits the exponents are 4, 5, 7 and a random one from 4 to 7.
            const mpz_class lowest = mpz_class(1) << (bits - 1);
            for (const mpz_class& e :
                 {lowest, mpz_class(lowest + 1), mpz_class(2 * lowest - 1), numbers.OfBits(bits)}) {
                const mpz_class a = numbers.Below(n);
                EXPECT_COMPUTES(BigNumModExp(Big(a), Big(e), Big(n), r), r, Power(a, e, n));
            }
        }
    }
}

TEST(ModExp, OnlyExponentsUpToThreeAcceptAnEvenModulus) {
    BigNum r;
    for (const auto& [e, power] : {std::pair{0, 1}, {1, 17}, {2, 89}, {3, 13}})
        EXPECT_COMPUTES(BigNumModExp(Big(17), Big(e), Big(100), r), r, power);
    EXPECT_EQ(BigNumModExp(Big(17), Big(4), Big(100), r), BigNumStatus::BadModulus);
    EXPECT_EQ(BigNumModExp(Big(101), Big(5), Big(101), r), BigNumStatus::NotReduced);
    EXPECT_COMPUTES(BigNumModExp(Big(0), Big(5), Big(101), r), r, 0);
}

TEST(ModExp, StopsAtWhicheverPollSaysSo) {
    int pollsLeft = 0;
    // Returns 1 only at the poll that finds the count at zero. Later polls get 0 again, so a
    // cancellation that is not passed on at once shows up as Ok.
    const CancelCallback cancel{[](void* left) { return int{(*static_cast<int*>(left))-- == 0}; },
                                &pollsLeft};
    // 255 is polled at the start, for the table, and for four windows: 1 11 11 11 1.
    for (const auto& [e, polls] : {std::pair{1, 1}, {3, 2}, {255, 6}}) {
        // The last round allows exactly the expected number of polls and must end in Ok; a single
        // poll more would cancel it.
        for (int allowed = 0; allowed <= polls; ++allowed) {
            pollsLeft = allowed;
            BigNum r;
            EXPECT_EQ(BigNumModExp(Big(2), Big(e), Big(1001), r, &cancel),
                      allowed < polls ? BigNumStatus::Cancelled : BigNumStatus::Ok);
        }
    }
}

}  // namespace
}  // namespace crypto
