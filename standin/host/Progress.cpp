/*
 * Tracks a progress indicator in shared state: DoWorking starts afresh with nothing done, Percent
 * adds steps, and EndWorking hides it but keeps the counts.
 */
#include "standin/host/Progress.h"

#include "platform/host/Progress.h"
#include "standin/World.h"

using standin::Progress;
using standin::The;

void DoWorking(HINSTANCE /*module*/, int32_t steps, int16_t /*table*/, int16_t /*title*/, int16_t /*text*/) {
    The<Progress>() = {.showing = true, .total = steps};
}

void Percent(int32_t steps, bool /*mayCancel*/) {
    The<Progress>().done += steps;
}

void EndWorking() {
    The<Progress>().showing = false;
}
