// SHA-256 (FIPS 180).
#pragma once

#include "crypto/digest/BlockHash.h"

namespace crypto {

struct Sha256Core {
    using State = std::array<uint32_t, 8>;
    // Defined in Sha256.cpp, where it is computed at compile time from the square roots of the
    // first eight primes.
    static const State kInitialState;
    static constexpr std::endian kByteOrder = std::endian::big;
    static void Compress(State& state, const uint8_t* blocks, size_t count);
};

using Sha256 = BlockHash<Sha256Core>;

}  // namespace crypto
