#include "secure/Buffer.h"

#include <utility>

namespace SCE {

Buffer::Buffer(size_t size) : m_memory(std::make_unique<uint8_t[]>(size)), m_capacity(size), m_size(size) {}

Buffer::Buffer(ByteView bytes) : Buffer(bytes.size()) {
    crypto::CopyBytes(*this, bytes);
}

Buffer& Buffer::operator=(Buffer&& other) noexcept {
    Buffer(std::move(other)).Swap(*this);
    return *this;
}

void Buffer::Swap(Buffer& other) noexcept {
    std::swap(m_memory, other.m_memory);
    std::swap(m_capacity, other.m_capacity);
    std::swap(m_size, other.m_size);
}

void Buffer::Wipe() {
    // Volatile, or the optimiser would drop stores to memory that is about to be freed.
    volatile uint8_t* bytes = m_memory.get();
    for (size_t i = 0; i < m_capacity; ++i)
        bytes[i] = 0xFF;
}

std::optional<Buffer> Buffer::Append(ByteView other) const {
    if (other.empty()) return std::nullopt;
    Buffer joined(m_size + other.size());
    crypto::CopyBytes(crypto::CopyBytes(joined, *this), other);
    return joined;
}

std::optional<Buffer::Parts> Buffer::Split(size_t size) const {
    if (size > m_size) return std::nullopt;
    const ByteView bytes = *this;
    return Parts{Buffer(bytes.first(size)), Buffer(bytes.subspan(size))};
}

}  // namespace SCE
