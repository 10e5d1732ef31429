#include "src/support/UsageTracking.h"

#include "platform/shared/DeferredProxy.h"

namespace {

Tracking_FunctionsInterface& Tracking_Functions() {
    static Util::BasicProxyWithDeferredFactory<Tracking_FunctionsInterface> proxy;
    return proxy.GetImplementation();
}

}  // namespace

IUsageTracker* GetUsageTracker() {
    return Tracking_Functions().GetUsageTracker();
}

void TrackUsageEvent(uint32_t eventId, const char* text) {
    if (IUsageTracker* tracker = GetUsageTracker()) tracker->TrackEvent(eventId, text, 0);
}
