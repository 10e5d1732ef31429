// The linker sends the library's calls of calloc and free here (see tests/CMakeLists.txt).
#include "tests/crypto/AllocationWatch.h"

#include <map>

#include "tests/crypto/TestSupport.h"

namespace {

// Record of one run of the work; failing is the zero-based index of the allocation to refuse.
struct Watch {
    size_t failing;
    size_t allocations = 0;
    size_t freedUnwiped = 0;
    std::map<void*, size_t> live;
};

// Null outside a run, and then both wrappers pass straight through.
Watch* g_watch = nullptr;

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

void* __real_calloc(size_t count, size_t size);
void __real_free(void* block);

void* __wrap_calloc(size_t count, size_t size) {
    // The refused call is counted too, so allocations exceeds failing exactly when the failure was
    // met.
    if (g_watch && g_watch->allocations++ == g_watch->failing) return nullptr;
    void* block = __real_calloc(count, size);
    if (g_watch) g_watch->live[block] = count * size;
    return block;
}

void __wrap_free(void* block) {
    // Blocks from before the run, and null, have no entry and are not checked.
    if (auto entry = g_watch ? g_watch->live.extract(block) : decltype(Watch::live)::node_type()) {
        // Nothing is left after stripping zeros only if the whole block was wiped; this must be
        // read before the block is freed.
        if (!crypto::WithoutLeadingZeros({static_cast<uint8_t*>(block), entry.mapped()}).empty())
            ++g_watch->freedUnwiped;
    }
    __real_free(block);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace crypto {

size_t FailEachAllocation(const std::function<CryptoStatus()>& work, CryptoStatus alsoAccepted) {
    for (size_t failing = 0;; ++failing) {
        SCOPED_TRACE("failing allocation " + std::to_string(failing));
        Watch watch{failing};
        g_watch = &watch;
        const CryptoStatus status = work();
        g_watch = nullptr;

        EXPECT_EQ(watch.live.size(), 0U);
        EXPECT_EQ(watch.freedUnwiped, 0U);
        // With three allocations, runs 0 to 2 fail and run 3 counts 3, meets no failure and
        // returns 3.
        if (watch.allocations <= failing) {
            EXPECT_OK(status);
            return watch.allocations;
        }
        if (status != alsoAccepted) {
            EXPECT_EQ(status, CryptoStatus::OutOfMemory);
        }
    }
}

}  // namespace crypto
