#include "src/lifecycle/migration/MigrationTrace.h"

#include <stdexcept>

namespace {

// Null when the wording shows no text for the exception being handled.
const char* TextOfCurrentException(Wording wording) {
    try {
        throw;
    } catch (const std::runtime_error& error) {
        return wording == Wording::kTerse ? nullptr : error.what();
    } catch (const std::exception& error) {
        return wording == Wording::kError ? error.what() : nullptr;
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

void TraceCurrentException(Wording wording, const char* step) noexcept {
    const bool isError = wording == Wording::kError;
    const char* const indent = wording == Wording::kPlain ? "" : "\t";
    const char* const mark = isError ? "Error: " : "";
    if (const char* const text = TextOfCurrentException(wording))
        ZQ_LOG_INFO("%sSPA Migration: %s%s: Encountered Exception %s", indent, mark, step, text);
    else
        ZQ_LOG_INFO("%sSPA Migration: %s%s: Encountered %sException", indent, mark, step,
                    isError ? "a general " : "");
}
