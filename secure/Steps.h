// The glue between the steps of a pipeline.
#pragma once

#include <new>
#include <optional>

#include "crypto/Status.h"
#include "secure/SecureStatus.h"

namespace SCE {

// Moves a step's result into `target`; without one, gives `failure` and leaves `target` alone.
template <typename T, typename Target>
Status Take(std::optional<T> result, Target& target, Status failure) {
    if (!result) return failure;
    target = std::move(*result);
    return Status::Ok;
}

// For the entry points, from which exhausted memory leaves as a status.
template <typename Work>
Status CatchOutOfMemory(Work work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return Status::OutOfMemory;
    }
}

}  // namespace SCE
