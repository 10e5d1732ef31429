// Base64 of whole buffers.
#pragma once

#include "secure/Buffer.h"

namespace SCE {

constexpr size_t EncodedSize(size_t bytes) {
    return (bytes + 2) / 3 * 4;
}

// Nothing when the conversion fails or yields no bytes.
std::optional<Buffer> Encode(ByteView bytes);
std::optional<Buffer> Decode(ByteView text);

}  // namespace SCE
