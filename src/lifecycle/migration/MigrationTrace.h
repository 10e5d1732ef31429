// The migration's lines in the host's log. Support staff search for them, so their wording stays, with
// all its irregularities.
#pragma once

#include "src/support/Log.h"

// Both take a literal format. A detail is indented under the step that it belongs to.
#define SPA_TRACE(...) ZQ_LOG_INFO("SPA Migration: " __VA_ARGS__)
#define SPA_DETAIL(...) ZQ_LOG_INFO("\tSPA Migration: " __VA_ARGS__)

// How a caught exception is traced.
enum class Wording {
    kPlain,     // With the text of a std::runtime_error.
    kIndented,  // The same, as a detail.
    kTerse,     // As a detail, without any text.
    kError,     // As a detail marked "Error", with the text of any std::exception.
};

// For a catch block.
void TraceCurrentException(Wording wording, const char* step) noexcept;

// Runs `work` and tells whether it got through. An exception is traced under the name of the step.
template <class Work>
bool TryStep(Wording wording, const char* step, Work&& work) noexcept {
    try {
        work();
        return true;
    } catch (...) {
        TraceCurrentException(wording, step);
        return false;
    }
}
