/*
 * Implements modular addition, subtraction, multiplication and halving, greatest common divisors
 * and two ways to invert. One Euclid loop serves both divisor functions: it hands each quotient to
 * a callback, and the extended form uses that callback to carry a pair of cofactor rows along with
 * the remainders. Inversion takes a binary method built on exact halving when the modulus is odd
 * and goes through the extended Euclid when it is even. There is no state between calls; each
 * result is built in locals and in the caller's output object.
 */
#include "crypto/math/Modular.h"

namespace crypto {
namespace {

// Sums of reduced operands are below 2n, so one subtraction usually spares the division.
BigNumStatus Reduce(const BigNum& n, BigNum& a) {
    // With n = 7, a sum of 12 becomes 5 after the one subtraction. A value of 20, possible when
    // operands were not reduced, is still 13 after it and goes on to the division, which leaves 6.
    if (BigNumCompare(a, n) < 0) return BigNumStatus::Ok;
    CRYPTO_TRY(BigNumSubInPlace(n, a));
    if (BigNumCompare(a, n) < 0) return BigNumStatus::Ok;
    // The value moves to an object of its own, so the division does not read its input from the
    // object it writes.
    const BigNum unreduced = std::move(a);
    return BigNumMod(unreduced, n, a);
}

// The multiples of one operand that make up the last two remainders of Euclid's algorithm.
class Cofactors {
public:
    BigNumStatus Start(Limb previous, Limb current) {
        CRYPTO_TRY(BigNumSetWord(previous, m_previous.magnitude));
        return BigNumSetWord(current, m_current.magnitude);
    }

    // (previous, current) becomes (current, previous - quotient * current).
    BigNumStatus Advance(const BigNum& quotient) {
        CRYPTO_TRY(BigNumMul(quotient, m_current.magnitude, m_product));
        // A quotient has no sign, so the product carries the sign of the current cofactor.
        CRYPTO_TRY(BigNumSignedSub(m_previous.magnitude, m_previous.sign, m_product, m_current.sign,
                                   m_next.magnitude, m_next.sign));
        // Two swaps rotate the three buffers: current becomes previous, next becomes current, and
        // the old previous is left in m_next to be overwritten by the following step.
        std::swap(m_previous, m_current);
        std::swap(m_current, m_next);
        return BigNumStatus::Ok;
    }

    // The cofactor of the last remainder before zero, brought above zero modulo the other operand.
    BigNumStatus Finish(const BigNum& otherOperand, BigNum& result) const {
        // A zero marked as negative must stop here too, because otherOperand - 0 would return the
        // modulus itself instead of 0.
        if (m_previous.sign == Sign::Plus || m_previous.magnitude.IsZero())
            return BigNumCopy(m_previous.magnitude, result);
        // Adds the modulus to a negative cofactor. For a = 3 and b = 7 the quotients 0, 2, 3 take
        // the cofactor of a through 1, 0, 1, -2, 7; the one before last is -2, so x = 7 - 2 = 5,
        // and 3 * 5 = 15 = 1 (mod 7).
        return BigNumSub(otherOperand, m_previous.magnitude, result);
    }

private:
    struct Signed {
        BigNum magnitude;
        Sign sign = Sign::Plus;
    };

    Signed m_previous;
    Signed m_current;
    Signed m_next;
    BigNum m_product;
};

// Euclid's algorithm; `onStep` sees each quotient.
template <typename OnStep>
BigNumStatus Euclid(const BigNum& a, const BigNum& b, BigNum& gcd, OnStep onStep) {
    if (a.IsZero() && b.IsZero()) return BigNumStatus::GcdOfZeros;
    BigNum divisor, quotient, remainder;
    CRYPTO_TRY(BigNumCopy(a, gcd));
    // b is read after gcd has been written, so the two have to be different objects.
    CRYPTO_TRY(BigNumCopy(b, divisor));
    while (!divisor.IsZero()) {
        CRYPTO_TRY(BigNumDivide(gcd, divisor, quotient, remainder));
        CRYPTO_TRY(onStep(quotient));
        // The pair (gcd, divisor) becomes (divisor, remainder) by exchanging buffers. When a < b,
        // the first quotient is 0 and the step merely puts the operands in order: (12, 18) goes to
        // (18, 12), (12, 6) and (6, 0), giving 6.
        BigNumSwap(gcd, divisor);
        BigNumSwap(divisor, remainder);
    }
    return BigNumStatus::Ok;
}

// A row of the binary inversion of a modulo n. It keeps value = factor * a (mod n).
struct InversionRow {
    BigNum value;
    BigNum factor;

    // Divides value by two until it is odd and halves factor modulo n each time, which keeps the
    // row's relation. The value must not be zero, which can be halved forever; the loop in
    // BigNumModInverse sees to that.
    BigNumStatus MakeOdd(const BigNum& n) {
        while (BigNumIsEven(value)) {
            BigNumHalve(value);
            CRYPTO_TRY(BigNumModHalve(n, factor));
        }
        return BigNumStatus::Ok;
    }

    // Needs value >= other.value. When both values are odd the difference is even, so the next
    // MakeOdd halves at least once and the rows keep shrinking.
    BigNumStatus Subtract(const InversionRow& other, const BigNum& n) {
        CRYPTO_TRY(BigNumSubInPlace(other.value, value));
        // Adding n first keeps the factor from going below zero and does not change it modulo n.
        if (BigNumCompare(factor, other.factor) < 0) CRYPTO_TRY(BigNumAddInPlace(n, factor));
        return BigNumSubInPlace(other.factor, factor);
    }
};

}  // namespace

BigNumStatus BigNumModAdd(const BigNum& a, const BigNum& b, const BigNum& n, BigNum& result) {
    CRYPTO_TRY(BigNumAdd(a, b, result));
    return Reduce(n, result);
}

BigNumStatus BigNumModSub(const BigNum& a, const BigNum& b, const BigNum& n, BigNum& result) {
    Sign sign = Sign::Plus;
    CRYPTO_TRY(BigNumSignedSub(a, Sign::Plus, b, Sign::Plus, result, sign));
    CRYPTO_TRY(Reduce(n, result));
    // The result holds |a - b| reduced, so a negative difference still has to be taken from n: 2 -
    // 5 modulo 7 gives 3, then 7 - 3 = 4. A zero is left alone, as n - 0 would not be below n.
    if (sign == Sign::Plus || result.IsZero()) return BigNumStatus::Ok;

    // The limb subtraction runs over the whole length of n, and the reduced difference may be
    // shorter than that.
    CRYPTO_TRY(result.Grow(n.Size()));
    SubLimbs(result.Data(), n.Limbs().data(), result.Data(), n.Size());
    result.SetLength(n.Size());
    return BigNumStatus::Ok;
}

BigNumStatus BigNumModMul(const BigNum& a, const BigNum& b, const BigNum& n, BigNum& result) {
    BigNum product;
    CRYPTO_TRY(BigNumMul(a, b, product));
    return BigNumMod(product, n, result);
}

BigNumStatus BigNumModHalve(const BigNum& n, BigNum& a) {
    // For odd n, adding it to an odd a makes the sum even without changing the residue, so the
    // halving is exact: 3 modulo 7 becomes 10, then 5, and 2 * 5 = 10 = 3 (mod 7).
    if (!BigNumIsEven(a)) CRYPTO_TRY(BigNumAddInPlace(n, a));
    BigNumHalve(a);
    return BigNumStatus::Ok;
}

BigNumStatus BigNumGcd(const BigNum& a, const BigNum& b, BigNum& gcd) {
    return Euclid(a, b, gcd, [](const BigNum&) { return BigNumStatus::Ok; });
}

BigNumStatus BigNumExtendedGcd(const BigNum& a, const BigNum& b, BigNum& x, BigNum& y, BigNum& gcd) {
    Cofactors ofA, ofB;
    // The start values state a = 1 * a + 0 * b and b = 0 * a + 1 * b. Since both rows advance with
    // the same quotients as the remainders, each remainder stays equal to its two cofactors times
    // a and b.
    CRYPTO_TRY(ofA.Start(1, 0));
    CRYPTO_TRY(ofB.Start(0, 1));
    const auto advance = [&](const BigNum& quotient) {
        CRYPTO_TRY(ofA.Advance(quotient));
        return ofB.Advance(quotient);
    };
    CRYPTO_TRY(Euclid(a, b, gcd, advance));
    CRYPTO_TRY(ofA.Finish(b, x));
    return ofB.Finish(a, y);
}

BigNumStatus BigNumModInverse(const BigNum& a, const BigNum& n, BigNum& inverse) {
    // Halving modulo n works for an odd n only, so even moduli take the slower route.
    if (BigNumIsEven(n)) return BigNumModInverseEuclid(a, n, inverse);

    InversionRow u, v;
    CRYPTO_TRY(BigNumCopy(a, u.value));
    CRYPTO_TRY(BigNumSetWord(1, u.factor));
    CRYPTO_TRY(BigNumCopy(n, v.value));
    // Both rows are made odd and the smaller is taken from the larger until u reaches zero; v then
    // holds the common divisor. On equal values u is the one reduced, so v never becomes zero. For
    // a = 3, n = 7: v goes from (7, 0) to (4, 6) and by halving to (1, 5); u goes from (3, 1) to
    // (2, 3), (1, 5) and (0, 0), which leaves 5 as the inverse.
    while (!u.value.IsZero()) {
        CRYPTO_TRY(u.MakeOdd(n));
        CRYPTO_TRY(v.MakeOdd(n));
        CRYPTO_TRY(BigNumCompare(u.value, v.value) < 0 ? v.Subtract(u, n) : u.Subtract(v, n));
    }
    if (v.value.Equals(1)) return BigNumMod(v.factor, n, inverse);
    // The size of a matters only once no inverse was found; it picks the status, so an invertible
    // a above n has already succeeded.
    return BigNumCompare(a, n) >= 0 ? BigNumStatus::NotReduced : BigNumStatus::NoInverse;
}

BigNumStatus BigNumModInverseEuclid(const BigNum& a, const BigNum& n, BigNum& inverse) {
    if (n.IsZero()) return BigNumStatus::BadModulus;
    if (BigNumCompare(a, n) >= 0) return BigNumStatus::NotReduced;
    BigNum companion, gcd;
    // n is not zero here, so GcdOfZeros cannot come back. The inverse is written before the
    // divisor is checked, and after NoInverse it holds a cofactor that means nothing to the
    // caller.
    CRYPTO_TRY(BigNumExtendedGcd(a, n, inverse, companion, gcd));
    return gcd.Equals(1) ? BigNumStatus::Ok : BigNumStatus::NoInverse;
}

}  // namespace crypto
