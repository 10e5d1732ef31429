#pragma once

namespace crypto {

// Polled between the steps of long computations; a non-zero answer stops the call.
struct CancelCallback {
    int (*callback)(void* userData) = nullptr;
    void* userData = nullptr;
};

// True when the caller wants to stop. A null record or function never cancels.
inline bool CheckCancel(const CancelCallback* cancel) {
    return cancel && cancel->callback && cancel->callback(cancel->userData) != 0;
}

}  // namespace crypto
