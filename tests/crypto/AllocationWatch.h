#pragma once

#include <cstddef>
#include <functional>

#include "crypto/Status.h"

namespace crypto {

// Runs `work` with its first allocation failing, then with its second, and so on until a run meets no
// failure. Expects that the last run succeeds, that the others report a failure, and that every run
// has freed, and wiped first, all it allocated. Returns the number of allocations.
size_t FailEachAllocation(const std::function<CryptoStatus()>& work,
                          CryptoStatus alsoAccepted = CryptoStatus::OutOfMemory);

}  // namespace crypto
