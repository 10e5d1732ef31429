#pragma once

#include <cstdint>

#include "crypto/Status.h"

namespace crypto {

// What the number-theoretic layer returns.
enum class [[nodiscard]] BigNumStatus : int32_t{
    Ok = 0,
    Cancelled = 1,
    OutOfMemory = 256,
    EmptyInput = 258,
    NotNormalised = 260,
    BufferTooSmall = 261,
    DivisionByZero = 262,
    BadModulus = 263,  // even where it must be odd, or zero
    NotReduced = 264,  // an operand is not below the modulus
    Negative = 265,
    GcdOfZeros = 266,
    NoInverse = 267,
    DoesNotFit = 268,
};

// A value without a counterpart passes through unchanged.
MethodStatus BigNumStatusToMethodStatus(BigNumStatus status);

}  // namespace crypto
