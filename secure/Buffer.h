#pragma once

#include <memory>
#include <optional>

#include "crypto/Bytes.h"

namespace SCE {

using crypto::ByteSpan;
using crypto::ByteView;

// Owned bytes that are overwritten with 0xFF before they are freed. A contiguous range, so it converts
// to a view. Making one throws std::bad_alloc when memory is exhausted.
class Buffer {
public:
    struct Parts;

    Buffer() = default;
    // That many zeros. Data() is not null, even for none.
    explicit Buffer(size_t size);
    explicit Buffer(ByteView bytes);
    Buffer(Buffer&& other) noexcept { Swap(other); }
    Buffer& operator=(Buffer&& other) noexcept;
    ~Buffer() { Wipe(); }

    size_t Size() const { return m_size; }
    bool IsEmpty() const { return m_size == 0; }
    uint8_t* Data() { return m_memory.get(); }
    const uint8_t* Data() const { return m_memory.get(); }
    uint8_t* begin() { return Data(); }
    const uint8_t* begin() const { return Data(); }
    uint8_t* end() { return Data() + m_size; }
    const uint8_t* end() const { return Data() + m_size; }

    // Never beyond the size it was made with.
    void SetSize(size_t size) { m_size = std::min(size, m_capacity); }
    // Overwrites all the storage, also what SetSize cut off.
    void Wipe();

    bool Equals(ByteView other) const { return crypto::ItemEquals(*this, other); }
    // These bytes and then `other`. Nothing when `other` is empty.
    std::optional<Buffer> Append(ByteView other) const;
    // The first `size` bytes and the rest, either of which may be empty. Nothing past the end.
    std::optional<Parts> Split(size_t size) const;

private:
    void Swap(Buffer& other) noexcept;

    std::unique_ptr<uint8_t[]> m_memory;
    size_t m_capacity = 0;
    size_t m_size = 0;
};

struct Buffer::Parts {
    Buffer head;
    Buffer tail;
};

}  // namespace SCE
