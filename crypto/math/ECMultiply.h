// Multiplication of a point by a scalar on a curve over a prime field. The time taken depends on
// the scalar.
#pragma once

#include <cstddef>
#include <cstdint>

#include "crypto/Bytes.h"
#include "crypto/math/ECParameters.h"

namespace crypto {

// Any other value is the BigNumStatus of the step that failed, such as BadModulus for an even prime
// or NotReduced for a coordinate that is not below it.
enum class [[nodiscard]] ECStatus : int32_t{
    Ok = 0,
    BadPointLength = 5,
    OutputTooSmall = 10,
};

// Writes scalar * point as 04, X, Y and sets outLength. Each coordinate has the field's byte length,
// and zeros in both stand for the point at infinity. The point's first byte is not read, and the
// point is not checked to lie on the curve. `out` must not overlap an input.
//
// `table` may hold multiples of the point, which make the work additions only:
//   - a type byte 4, 16, 32 or 64, for windows of w = 2, 4, 5 or 6 bits with s = 2, 5, 11 or 21 points;
//   - for each window i below W = ceil(field bits / w), the points m * 2^(w i) * P for the first s of
//     m = 1, 3, 4, 5, 7, 9, 11, 12, 13, 15, 16, 17, 19, 20, 21, 23, 25, 27, 28, 29, 31;
//   - the point 2^(w W) * P.
// Each is X and Y in Montgomery form. A table that is empty, has another type or length, starts with
// another point or does not reach the scalar's top bit is ignored.
ECStatus ECMultiplyPoint(ByteView scalar, ByteView point, ByteView table, ByteSpan out, size_t& outLength,
                         const ECDomainParameters& parameters);

}  // namespace crypto
