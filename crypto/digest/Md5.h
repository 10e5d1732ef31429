// MD5 (RFC 1321).
#pragma once

#include "crypto/digest/BlockHash.h"

namespace crypto {

struct Md5Core {
    using State = std::array<uint32_t, 4>;
    static constexpr State kInitialState{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    static constexpr std::endian kByteOrder = std::endian::little;
    // Updates state in place from count consecutive whole blocks; a count of zero leaves it
    // unchanged, and padding is not done here.
    static void Compress(State& state, const uint8_t* blocks, size_t count);
};

using Md5 = BlockHash<Md5Core>;

}  // namespace crypto
