#include "src/support/UsageTracking.h"

#include "platform/shared/DeferredProxy.h"
#include "src/support/ProcessState.h"

namespace {

Tracking_FunctionsInterface& Tracking_Functions() {
    static ProcessState<Util::BasicProxyWithDeferredFactory<Tracking_FunctionsInterface>> proxy;
    return proxy->GetImplementation();
}

}  // namespace

IUsageTracker* GetUsageTracker() {
    return Tracking_Functions().GetUsageTracker();
}

void TrackUsageEvent(uint32_t eventId, const char* text) {
    if (IUsageTracker* tracker = GetUsageTracker()) tracker->TrackEvent(eventId, text, 0);
}
