#include "src/support/UsageTracking.h"

#include "platform/shared/DeferredProxy.h"

namespace {

class Tracking_Functions final : public Tracking_FunctionsInterface {
public:
    static Tracking_Functions& Instance() {
        static Tracking_Functions instance;
        return instance;
    }

    IUsageTracker* GetUsageTracker() override { return m_proxy.GetImplementation().GetUsageTracker(); }

private:
    Util::BasicProxyWithDeferredFactory<Tracking_FunctionsInterface> m_proxy;
};

}  // namespace

IUsageTracker* GetUsageTracker() { return Tracking_Functions::Instance().GetUsageTracker(); }

void TrackUsageEvent(uint32_t eventId, const char* text) {
    if (IUsageTracker* tracker = GetUsageTracker()) tracker->TrackEvent(eventId, text, 0);
}
