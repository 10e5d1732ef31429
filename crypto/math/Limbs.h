// Word-level loops under the big numbers. Arrays hold their least significant limb first, and
// an output may be the very array that is an input.
#pragma once

#include <cstddef>
#include <cstdint>

namespace crypto {

using Limb = std::uint64_t;
__extension__ using WideLimb = unsigned __int128;

inline constexpr unsigned kLimbBits = 64;
inline constexpr unsigned kLimbBytes = 8;

constexpr Limb Low(WideLimb value) {
    return static_cast<Limb>(value);
}

constexpr Limb High(WideLimb value) {
    return static_cast<Limb>(value >> kLimbBits);
}

constexpr WideLimb MulWide(Limb x, Limb y) {
    return static_cast<WideLimb>(x) * y;
}

// (high:low) / divisor for high <= divisor, saturating at the largest limb.
constexpr Limb DivideWide(Limb high, Limb low, Limb divisor) {
    if (high == divisor) return ~Limb{0};
    return Low((static_cast<WideLimb>(high) << kLimbBits | low) / divisor);
}

// -1, 0 or +1 as a is below, equal to or above b.
inline int CompareLimbs(const Limb* a, const Limb* b, std::size_t count) {
    for (std::size_t i = count; i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// out = a + b; returns the carry.
inline Limb AddLimbs(Limb* out, const Limb* a, const Limb* b, std::size_t count) {
    Limb carry = 0;
#pragma GCC unroll 4
    for (std::size_t i = 0; i < count; ++i) {
        const Limb partial = a[i] + b[i];
        const Limb sum = partial + carry;
        carry = Limb{partial < a[i]} + Limb{sum < partial};
        out[i] = sum;
    }
    return carry;
}

// out = a - b; returns the borrow.
inline Limb SubLimbs(Limb* out, const Limb* a, const Limb* b, std::size_t count) {
    Limb borrow = 0;
#pragma GCC unroll 4
    for (std::size_t i = 0; i < count; ++i) {
        const Limb partial = a[i] - b[i];
        const Limb difference = partial - borrow;
        borrow = Limb{a[i] < b[i]} + Limb{partial < borrow};
        out[i] = difference;
    }
    return borrow;
}

// r += word; returns what does not fit into `count` limbs.
inline Limb PropagateCarry(Limb* r, std::size_t count, Limb word) {
    for (std::size_t i = 0; word != 0 && i < count; ++i) {
        r[i] += word;
        word = r[i] < word;
    }
    return word;
}

// r -= word; returns what is still owed above `count` limbs.
inline Limb PropagateBorrow(Limb* r, std::size_t count, Limb word) {
    for (std::size_t i = 0; word != 0 && i < count; ++i) {
        const Limb before = r[i];
        r[i] -= word;
        word = before < word;
    }
    return word;
}

// r += a * word; returns the carry limb.
inline Limb MulAddRow(Limb* r, const Limb* a, std::size_t count, Limb word) {
    Limb carry = 0;
#pragma GCC unroll 4
    for (std::size_t i = 0; i < count; ++i) {
        const WideLimb sum = MulWide(a[i], word) + r[i] + carry;
        r[i] = Low(sum);
        carry = High(sum);
    }
    return carry;
}

// r -= a * word; returns the borrow limb.
inline Limb MulSubRow(Limb* r, const Limb* a, std::size_t count, Limb word) {
    Limb borrow = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const WideLimb product = MulWide(a[i], word) + borrow;
        borrow = High(product) + (r[i] < Low(product));
        r[i] -= Low(product);
    }
    return borrow;
}

}  // namespace crypto
