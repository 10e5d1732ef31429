#pragma once

#include <sys/random.h>

#include <cstddef>
#include <cstdlib>

namespace standin {

// Real random bytes. Aborts rather than let a key be made from anything less.
inline void FillAtRandom(void* bytes, size_t size) {
    for (auto* next = static_cast<char*>(bytes); size != 0;) {
        const ssize_t filled = getrandom(next, size, 0);
        if (filled < 0) std::abort();
        next += filled;
        size -= static_cast<size_t>(filled);
    }
}

}  // namespace standin
