#include "crypto/Memory.h"

#include <string.h>

#include <cstdlib>

namespace crypto {
namespace {

// Stands in front of every block, so that freeing needs no length from the caller.
struct alignas(std::max_align_t) BlockHeader {
    size_t size;
};

}  // namespace

void* CryptoAlloc(size_t size) noexcept {
    if (size > kMaxAllocation) return nullptr;
    void* memory = std::calloc(1, sizeof(BlockHeader) + std::max<size_t>(size, 1));
    return memory ? new (memory) BlockHeader{size} + 1 : nullptr;
}

void CryptoFree(void* block) noexcept {
    if (!block) return;
    BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
    CryptoWipe(header, sizeof(BlockHeader) + header->size);
    std::free(header);
}

void CryptoWipe(void* bytes, size_t size) noexcept {
    if (size != 0) explicit_bzero(bytes, size);
}

}  // namespace crypto
