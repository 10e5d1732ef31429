// Views of bytes, and words read from or written to them in a stated byte order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

namespace crypto {

using ByteView = std::span<const uint8_t>;
using ByteSpan = std::span<uint8_t>;

// The bytes of a plain value.
template <typename T>
requires std::is_trivially_copyable_v<T> ByteSpan RawBytes(T& value) {
    return {reinterpret_cast<uint8_t*>(&value), sizeof value};
}

// The bytes of a text, without its terminator.
inline ByteView TextBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Equal length and bytes. Stops at the first difference.
inline bool ItemEquals(ByteView a, ByteView b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// A big-endian integer in its shortest form; zero is the empty view.
constexpr ByteView WithoutLeadingZeros(ByteView integer) {
    while (!integer.empty() && integer.front() == 0)
        integer = integer.subspan(1);
    return integer;
}

// Copies `from` to the front of `to`, which must be large enough, and returns the rest of `to`.
// The two may overlap.
inline ByteSpan CopyBytes(ByteSpan to, ByteView from) {
    if (!from.empty()) std::memmove(to.data(), from.data(), from.size());
    return to.subspan(from.size());
}

// XORs `mask` into the front of `target`, which must be at least as long.
constexpr void XorBytes(ByteSpan target, ByteView mask) {
    for (size_t i = 0; i < mask.size(); ++i)
        target[i] ^= mask[i];
}

// Compilers turn each of these into one load or store.
constexpr uint32_t LoadBE32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

constexpr uint32_t LoadLE32(const uint8_t* p) {
    return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}

constexpr void StoreBE32(uint8_t* p, uint32_t word) {
    p[0] = static_cast<uint8_t>(word >> 24);
    p[1] = static_cast<uint8_t>(word >> 16);
    p[2] = static_cast<uint8_t>(word >> 8);
    p[3] = static_cast<uint8_t>(word);
}

constexpr void StoreLE32(uint8_t* p, uint32_t word) {
    p[0] = static_cast<uint8_t>(word);
    p[1] = static_cast<uint8_t>(word >> 8);
    p[2] = static_cast<uint8_t>(word >> 16);
    p[3] = static_cast<uint8_t>(word >> 24);
}

}  // namespace crypto
