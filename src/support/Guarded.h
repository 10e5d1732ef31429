// The barrier that keeps exceptions from reaching the host.
#pragma once

#include <type_traits>

#include "platform/windows/Types.h"

// For a catch block: logs the exception under the name of the entry and gives the result that stands for it.
HRESULT ReportCurrentException(const char* entry) noexcept;

// Runs `work`, which gives an HRESULT or nothing. An exception is logged and becomes a failure.
template <class Work>
HRESULT Guarded(const char* entry, Work&& work) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            return S_OK;
        } else {
            return work();
        }
    } catch (...) {
        return ReportCurrentException(entry);
    }
}
