#pragma once

#include "crypto/Bytes.h"
#include "crypto/Memory.h"
#include "crypto/Status.h"

namespace crypto {

// The memory of one algorithm object or key. What is made here stays where it is until the list is
// destroyed, and is then wiped and freed, newest first.
class ResourceList {
public:
    ResourceList() = default;
    ResourceList(const ResourceList&) = delete;
    ResourceList& operator=(const ResourceList&) = delete;
    ~ResourceList();

    // Null when out of memory.
    template <typename T, typename... Args>
    T* Make(Args&&... args) {
        Owned<Holder<T>> entry = MakeOwned<Holder<T>>(std::forward<Args>(args)...);
        if (!entry) return nullptr;
        T* value = &entry->value;
        entry->older = std::move(m_newest);
        m_newest = std::move(entry);
        return value;
    }

    template <typename T>
    CryptoStatus TrackAllocation(size_t count, std::span<T>& items) {
        auto* array = Make<SecureArray<T>>();
        if (!array || !array->Allocate(count)) return CryptoStatus::OutOfMemory;
        items = array->span();
        return CryptoStatus::Ok;
    }

    // Points `bytes` at a copy of what it pointed to.
    CryptoStatus TrackCopy(ByteView& bytes);

private:
    struct Entry {
        virtual ~Entry() = default;
        Owned<Entry> older;
    };

    template <typename T>
    struct Holder final : Entry {
        template <typename... Args>
        explicit Holder(Args&&... args) : value(std::forward<Args>(args)...) {}
        T value;
    };

    Owned<Entry> m_newest;
};

}  // namespace crypto
