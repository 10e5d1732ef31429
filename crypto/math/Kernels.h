// Multiplication, squaring and Montgomery reduction on bare limb arrays: loops for any length,
// and straight-line code for the lengths that RSA moduli and their primes usually have.
// An output never overlaps an input.
#pragma once

#include <cstddef>

#include "crypto/math/Limbs.h"

namespace crypto {

// out (aCount + bCount limbs) = a * b.
void MultiplyLimbs(Limb* out, const Limb* a, std::size_t aCount, const Limb* b, std::size_t bCount);

// out (2 * count limbs) = a * a.
void SquareLimbs(Limb* out, const Limb* a, std::size_t count);

// out (count limbs) = t / 2^(64 count) mod n, for t (2 * count limbs, destroyed) below
// n * 2^(64 count) and nPrime = -1/n mod 2^64.
void MontReduceLimbs(Limb* out, Limb* t, const Limb* n, std::size_t count, Limb nPrime);

// The same three operations with every length fixed at `limbs`.
struct FixedKernels {
    std::size_t limbs;
    void (*multiply)(Limb* out, const Limb* a, const Limb* b);
    void (*square)(Limb* out, const Limb* a);
    void (*reduce)(Limb* out, Limb* t, const Limb* n, Limb nPrime);
};

// Null unless `limbs` is 2, 4, 6, 8, 11, 16 or 32.
const FixedKernels* FindFixedKernels(std::size_t limbs);

}  // namespace crypto
