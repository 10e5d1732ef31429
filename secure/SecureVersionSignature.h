#pragma once

#include <array>
#include <cstdint>

#include "crypto/Bytes.h"

namespace SCE {

// What can head protected data: the version, then the scheme id, both little-endian.
struct SecureVersionSignature {
    static constexpr size_t kSize = 6;
    static constexpr size_t kArmouredSize = 8;
    using Stored = std::array<uint8_t, kSize>;

    // Bytes that are missing count as zero.
    static SecureVersionSignature Load(crypto::ByteView bytes) {
        Stored stored{};
        crypto::CopyBytes(stored, bytes.first(std::min(bytes.size(), kSize)));
        return {static_cast<uint16_t>(stored[0] | stored[1] << 8), crypto::LoadLE32(&stored[2])};
    }

    Stored Store() const {
        Stored stored{static_cast<uint8_t>(version), static_cast<uint8_t>(version >> 8)};
        crypto::StoreLE32(&stored[2], schemeId);
        return stored;
    }

    uint16_t version = 0;
    uint32_t schemeId = 0;
};

}  // namespace SCE
