// The host's assertions with a formatted message. Neither aborts.
#pragma once

#include "platform/host/Ops.h"

// Returns the condition.
bool AssertWithMessage(Util::Ops::AssertFunctor&& functor, bool condition, const char* format, ...)
    ZQ_PRINTF(3, 4);
// Returns whether the pointer is not null.
bool AssertPointerWithMessage(Util::Ops::AssertFunctor&& functor, const void* pointer, const char* format,
                              ...) ZQ_PRINTF(3, 4);
