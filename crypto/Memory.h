// The library's memory: whatever it owns is overwritten with zeros before it is freed, and a failed
// allocation is a result, never an exception.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

namespace crypto {

inline constexpr size_t kMaxAllocation = std::numeric_limits<uint32_t>::max();

// Zero-filled memory, aligned for any type. Null on failure and above kMaxAllocation; a size of 0
// gives a valid block.
[[nodiscard]] void* CryptoAlloc(size_t size) noexcept;

// Wipes the block and frees it. Null is ignored.
void CryptoFree(void* block) noexcept;

// Writes zeros that the optimiser may not drop.
void CryptoWipe(void* bytes, size_t size) noexcept;

// A plain value, such as a key schedule or an array on the stack, that is wiped at the end of its life.
template <typename T>
requires std::is_trivially_destructible_v<T>
struct Wiped : T {
    ~Wiped() { CryptoWipe(static_cast<T*>(this), sizeof(T)); }
};

struct CryptoDelete {
    // Under single inheritance a pointer to a polymorphic base is the address of the whole block.
    template <typename T>
    void operator()(T* object) const noexcept {
        object->~T();
        CryptoFree(object);
    }
};

// One object in the library's memory.
template <typename T>
using Owned = std::unique_ptr<T, CryptoDelete>;

// Null when out of memory.
template <typename T, typename... Args>
[[nodiscard]] Owned<T> MakeOwned(Args&&... args) {
    void* block = CryptoAlloc(sizeof(T));
    return Owned<T>(block ? new (block) T(std::forward<Args>(args)...) : nullptr);
}

// An array in the library's memory. It is a contiguous range, so it converts to a span.
template <typename T>
class SecureArray {
public:
    SecureArray() = default;
    SecureArray(SecureArray&& other) noexcept : m_items(std::exchange(other.m_items, {})) {}
    SecureArray& operator=(SecureArray&& other) noexcept {
        SecureArray taken(std::move(other));
        std::swap(m_items, taken.m_items);
        return *this;
    }
    ~SecureArray() { Clear(); }

    // Replaces the contents with `count` value-initialised items. On failure the array is empty.
    [[nodiscard]] bool Allocate(size_t count) {
        Clear();
        if (count > kMaxAllocation / sizeof(T)) return false;
        auto* items = static_cast<T*>(CryptoAlloc(count * sizeof(T)));
        if (!items) return false;
        std::uninitialized_value_construct_n(items, count);
        m_items = {items, count};
        return true;
    }

    // Replaces the contents with a copy of `items`, which must lie outside this array.
    [[nodiscard]] bool Assign(std::span<const T> items) {
        if (!Allocate(items.size())) return false;
        std::copy(items.begin(), items.end(), begin());
        return true;
    }

    void Clear() noexcept {
        std::destroy(m_items.begin(), m_items.end());
        CryptoFree(m_items.data());
        m_items = {};
    }

    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    T* data() { return m_items.data(); }
    const T* data() const { return m_items.data(); }
    T* begin() { return data(); }
    const T* begin() const { return data(); }
    T* end() { return data() + size(); }
    const T* end() const { return data() + size(); }
    T& operator[](size_t index) { return m_items[index]; }
    const T& operator[](size_t index) const { return m_items[index]; }
    std::span<T> span() { return m_items; }
    std::span<const T> span() const { return m_items; }

private:
    std::span<T> m_items;
};

using SecureBytes = SecureArray<uint8_t>;

}  // namespace crypto
