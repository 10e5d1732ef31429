// SHA-1 (FIPS 180).
#pragma once

#include "crypto/digest/BlockHash.h"

namespace crypto {

struct Sha1Core {
    using State = std::array<uint32_t, 5>;
    static constexpr State kInitialState{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    static constexpr std::endian kByteOrder = std::endian::big;
    static void Compress(State& state, const uint8_t* blocks, size_t count);
};

using Sha1 = BlockHash<Sha1Core>;

// The G function of FIPS 186-2, appendix 3.3: one compression of `input` (at most 64 bytes) filled
// up with zeros, without length padding.
void Sha1GFunction(ByteView input, std::span<uint8_t, Sha1::kDigestSize> output,
                   Sha1Core::State chainingValue = Sha1Core::kInitialState);

}  // namespace crypto
