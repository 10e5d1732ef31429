// GMP as the independent answer to the library's own arithmetic. Values cross over limb by limb, so
// the bridge relies on none of the operations under test.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "crypto/math/BigNum.h"

namespace crypto {

inline BigNum Big(const mpz_class& value) {
    const size_t size = std::max<size_t>(mpz_size(value.get_mpz_t()), 1);
    BigNum number;
    if (number.Reserve(size) != BigNumStatus::Ok) std::abort();
    for (size_t i = 0; i < size; ++i)
        number.Data()[i] = mpz_getlimbn(value.get_mpz_t(), static_cast<mp_size_t>(i));
    number.SetLength(size);
    return number;
}

inline mpz_class Mpz(const BigNum& number) {
    mpz_class value;
    mpz_import(value.get_mpz_t(), number.Size(), -1, sizeof(Limb), 0, 0, number.Limbs().data());
    return value;
}

inline mpz_class Mpz(ByteView bigEndian) {
    mpz_class value;
    mpz_import(value.get_mpz_t(), bigEndian.size(), 1, 1, 0, 0, bigEndian.data());
    return value;
}

inline size_t BitsOf(const mpz_class& value) {
    return mpz_sizeinbase(value.get_mpz_t(), 2);
}

// In `length` bytes, or as few as it takes.
inline std::vector<uint8_t> BigEndian(const mpz_class& value, size_t length = 0) {
    const size_t significant = (BitsOf(value) + 7) / 8;
    std::vector<uint8_t> bytes(std::max(length, significant));
    mpz_export(&bytes[bytes.size() - significant], nullptr, 1, 1, 0, 0, value.get_mpz_t());
    return bytes;
}

// Never negative, unlike the operator.
inline mpz_class Mod(const mpz_class& a, const mpz_class& n) {
    mpz_class remainder;
    mpz_mod(remainder.get_mpz_t(), a.get_mpz_t(), n.get_mpz_t());
    return remainder;
}

// An exponent of -1 gives the inverse.
inline mpz_class Power(const mpz_class& a, const mpz_class& e, const mpz_class& n) {
    mpz_class power;
    mpz_powm(power.get_mpz_t(), a.get_mpz_t(), e.get_mpz_t(), n.get_mpz_t());
    return power;
}

// The same numbers on every run.
class Numbers {
public:
    mpz_class Below(const mpz_class& limit) { return m_source.get_z_range(limit); }
    mpz_class OfBits(size_t bits) { return m_source.get_z_bits(bits - 1) + (mpz_class(1) << (bits - 1)); }

    // Exactly `count` limbs, half of them values at which carries and quotient estimates go wrong.
    mpz_class OfLimbs(size_t count) {
        static constexpr Limb kEdges[] = {0, 1, ~Limb{0}, ~Limb{0}, ~Limb{1}, Limb{1} << 63, ~Limb{0} >> 1};
        mpz_class value;
        while (mpz_size(value.get_mpz_t()) < count) {
            const size_t choice = Below(2 * std::size(kEdges)).get_ui();
            value <<= kLimbBits;
            value += choice < std::size(kEdges) ? kEdges[choice] : Below(mpz_class(1) << kLimbBits).get_ui();
        }
        return value;
    }

private:
    gmp_randclass m_source{gmp_randinit_mt};
};

}  // namespace crypto
