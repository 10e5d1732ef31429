/*
 * Raises a to the power e modulo n. Exponents up to 3 take a few plain modular operations; larger
 * ones go through Montgomery form with sliding windows. The window schedule is walked twice from
 * the same start: a dry run finds the largest odd power needed, so that the table is filled no
 * further, and a second run does the squarings and multiplications. Cancellation is polled between
 * steps and ends the work like a failure.
 */
#include "crypto/math/ModExp.h"

#include <algorithm>
#include <array>

#include "crypto/math/Modular.h"
#include "crypto/math/Montgomery.h"

namespace crypto {
namespace {

// Also sizes OddPowers: six bits reach the odd power 63, so the table has 32 entries.
constexpr unsigned kMaxWindowBits = 6;

// Wider windows save multiplications, and pay for their larger table only on longer exponents.
constexpr unsigned WindowBits(size_t exponentBits) {
    if (exponentBits < 19) return 2;
    if (exponentBits < 80) return 3;
    if (exponentBits < 382) return 4;
    if (exponentBits < 1020) return 5;
    return kMaxWindowBits;
}

// Cuts the bits below an exponent's leading one into sliding windows, from the top.
class ExpWindowSchedule {
public:
    struct Step {
        size_t squarings = 0;
        unsigned power = 0;  // the odd power of the base to multiply by afterwards; 0 for none
    };

    // The exponent must not be zero, or the bit count would wrap. Copies of a schedule share the
    // exponent by reference but advance separately.
    explicit ExpWindowSchedule(const BigNum& exponent)
        : m_exponent(exponent),
          m_bitsLeft(BigNumBitLength(exponent) - 1),
          m_width(WindowBits(m_bitsLeft + 1)) {}

    bool Done() const { return m_bitsLeft == 0; }

    // With e = 20 (binary 10100) and a width of 2, the first call skips a zero, reads 10 and gives
    // its last zero back: 2 squarings, then power 1, which makes a^5. The second finds only zeros:
    // 2 squarings and no power, which makes a^20.
    Step Next() {
        const size_t start = m_bitsLeft;
        while (!Done() && !BigNumTestBit(m_bitsLeft - 1, m_exponent))
            --m_bitsLeft;
        unsigned power = 0;
        for (unsigned taken = 0; taken < m_width && !Done(); ++taken)
            power = 2 * power + BigNumTestBit(--m_bitsLeft, m_exponent);
        // Zeros at the end of the window are left for the next step.
        for (; power != 0 && power % 2 == 0; power /= 2)
            ++m_bitsLeft;
        return {start - m_bitsLeft, power};
    }

private:
    const BigNum& m_exponent;
    size_t m_bitsLeft;
    unsigned m_width;
};

unsigned LargestPower(ExpWindowSchedule schedule) {
    unsigned largest = 1;
    while (!schedule.Done())
        largest = std::max(largest, schedule.Next().power);
    return largest;
}

BigNumStatus Poll(const CancelCallback* cancel) {
    return CheckCancel(cancel) ? BigNumStatus::Cancelled : BigNumStatus::Ok;
}

// Entry i is a^(2i + 1) in Montgomery form.
using OddPowers = std::array<BigNum, 1 << (kMaxWindowBits - 1)>;

BigNumStatus FillOddPowers(const BigNum& a, unsigned largest, const BigNum& n, Limb nPrime, OddPowers& powers,
                           const CancelCallback* cancel) {
    CRYPTO_TRY(BigNumToMont(a, n, powers[0]));
    if (largest == 1) return BigNumStatus::Ok;
    BigNum square;
    CRYPTO_TRY(BigNumMontSquare(powers[0], n, nPrime, square));
    CRYPTO_TRY(Poll(cancel));
    // Each entry is the one before times a^2; for a largest power of 7 this fills a^3, a^5 and
    // a^7.
    for (unsigned i = 1; i <= largest / 2; ++i)
        CRYPTO_TRY(BigNumMontMul(powers[i - 1], square, n, nPrime, powers[i]));
    return BigNumStatus::Ok;
}

BigNumStatus ExpRunSchedule(ExpWindowSchedule schedule, const OddPowers& powers, const BigNum& n, Limb nPrime,
                            BigNum& result, const CancelCallback* cancel) {
    // The running value alternates between two registers, so it is never copied.
    std::array<BigNum, 2> registers;
    // Starting from a itself accounts for the exponent's leading one, which the schedule leaves
    // out.
    const BigNum* value = &powers[0];
    const auto multiplyBy = [&](const BigNum& factor) {
        BigNum& spare = registers[value == &registers[0] ? 1 : 0];
        // `spare` is chosen before `value` moves to it, so the output is never an operand. In a
        // squaring, `factor` still refers to the old value.
        return BigNumMontMul(*std::exchange(value, &spare), factor, n, nPrime, spare);
    };
    while (!schedule.Done()) {
        CRYPTO_TRY(Poll(cancel));
        const auto [squarings, power] = schedule.Next();
        for (size_t i = 0; i < squarings; ++i)
            CRYPTO_TRY(multiplyBy(*value));
        if (power != 0) CRYPTO_TRY(multiplyBy(powers[power / 2]));
    }
    return BigNumFromMont(*value, n, nPrime, result);
}

BigNumStatus ExpMontgomery(const BigNum& a, const BigNum& e, const BigNum& n, BigNum& result,
                           const CancelCallback* cancel) {
    Limb nPrime = 0;
    CRYPTO_TRY(BigNumMontConstant(n, nPrime));
    const ExpWindowSchedule schedule(e);
    OddPowers powers;
    CRYPTO_TRY(FillOddPowers(a, LargestPower(schedule), n, nPrime, powers, cancel));
    return ExpRunSchedule(schedule, powers, n, nPrime, result, cancel);
}

}  // namespace

BigNumStatus BigNumModExp(const BigNum& a, const BigNum& e, const BigNum& n, BigNum& result,
                          const CancelCallback* cancel) {
    CRYPTO_TRY(Poll(cancel));
    // This also refuses a zero modulus, since no a is below it.
    if (BigNumCompare(a, n) >= 0) return BigNumStatus::NotReduced;
    if (e.IsZero()) return BigNumSetWord(1, result);
    if (e.Equals(1)) return BigNumCopy(a, result);
    if (e.Equals(2)) return BigNumModMul(a, a, n, result);
    if (e.Equals(3)) return BigNumModCube(a, n, result, cancel);
    // Here e is at least 4, so the schedule has a leading one and at least two bits below it.
    return ExpMontgomery(a, e, n, result, cancel);
}

BigNumStatus BigNumModCube(const BigNum& a, const BigNum& n, BigNum& result, const CancelCallback* cancel) {
    BigNum square;
    CRYPTO_TRY(BigNumModMul(a, a, n, square));
    CRYPTO_TRY(Poll(cancel));
    return BigNumModMul(a, square, n, result);
}

}  // namespace crypto
