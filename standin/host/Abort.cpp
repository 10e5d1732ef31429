/*
 * Ends the process through std::abort, without unwinding the stack.
 */
#include "platform/host/Abort.h"

#include <cstdlib>

void MemFailAbort() {
    std::abort();
}
