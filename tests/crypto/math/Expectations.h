#pragma once

#include <gtest/gtest.h>

#include "tests/crypto/AllocationWatch.h"
#include "tests/crypto/TestSupport.h"
#include "tests/crypto/math/Reference.h"

namespace crypto {

// Whether `number` has the value and no zero limbs on top.
inline testing::AssertionResult Holds(const BigNum& number, const mpz_class& value) {
    if (Mpz(number) == value && number.Size() == Big(value).Size()) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << Mpz(number).get_str(16) << " in " << number.Size() << " limbs, expected " << value.get_str(16);
}

// FailEachAllocation for work that returns a code of the number-theoretic layer.
template <typename Work>
size_t FailEachNumberAllocation(Work work) {
    return FailEachAllocation([&] {
        return MethodStatusToCryptoStatus(BigNumStatusToMethodStatus(static_cast<BigNumStatus>(work())));
    });
}

}  // namespace crypto

// Expects that `call` succeeds and leaves `value` in `number`.
#define EXPECT_COMPUTES(call, number, value) \
    do {                                     \
        EXPECT_OK(call);                     \
        EXPECT_TRUE(Holds(number, value));   \
    } while (false)
