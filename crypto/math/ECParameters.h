// Domain parameters of elliptic curves, and the curves known by id.
#pragma once

#include <cstdint>

#include "crypto/Bytes.h"

namespace crypto {

// Kinds of field. Only prime fields have arithmetic.
inline constexpr uint32_t kPrimeField = 0;
inline constexpr uint32_t kNormalBasisField = 1;      // binary; `field` is the degree in four bytes
inline constexpr uint32_t kPolynomialBasisField = 2;  // binary; `field` is the reduction polynomial

inline constexpr uint32_t kFirstNamedCurve = 4096;
inline constexpr uint32_t kLastNamedCurve = 4150;

// Integers are big-endian. The record owns nothing.
struct ECDomainParameters {
    uint32_t format = 1;           // kept, not interpreted
    uint32_t curve = kPrimeField;  // the kind of field, or a named curve's id in place of all the rest
    ByteView field{};
    ByteView a{};
    ByteView b{};
    ByteView basePoint{};  // 04 (uncompressed) or 06/07 (hybrid), then X and Y
    ByteView order{};
    ByteView cofactor{};
    uint32_t flag = 0;  // kept, not interpreted; 1 in the named curves whose base point is hybrid
    uint32_t fieldBits = 0;
};

// The constant record of a named curve, with the kind of its field in `curve`; null for any other id.
const ECDomainParameters* ECNamedCurveLookup(uint32_t id);

}  // namespace crypto
