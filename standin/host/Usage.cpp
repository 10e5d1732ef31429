/*
 * Turns the host's usage calls into Journal entries. One static object is both the functions
 * interface and the tracker it hands out, and it reads the Usage settings at each call, so changes
 * to them take effect at once.
 */
#include "standin/host/Usage.h"

#include "platform/host/Usage.h"
#include "standin/Journal.h"
#include "standin/Texts.h"
#include "standin/World.h"
#include "standin/host/Factories.h"

namespace standin {
namespace {

class Tracker final : public Tracking_FunctionsInterface, public IUsageTracker {
public:
    // Callers must expect null, which stands for a host without a tracker.
    IUsageTracker* GetUsageTracker() override { return The<Usage>().hasTracker ? this : nullptr; }

    bool IsEventEnabled(uint32_t eventId) override { return !The<Usage>().disabledEvents.contains(eventId); }
    void TrackManualEvent(int32_t first, int32_t second, int32_t /*reserved*/) override {
        The<Journal>().Add({Journal::kUsage, Printf("manual %d %d", first, second)});
    }
    void TrackEvent(uint32_t eventId, const char* text, int32_t /*reserved*/) override {
        The<Journal>().Add({Journal::kUsage, text, static_cast<int>(eventId)});
    }
    uint32_t GetTrackingId() override { return The<Usage>().trackingId; }
};

Tracker s_tracker;
// The cast picks one of the two bases, whose addresses within the object differ.
RegisteredFactory s_factory(static_cast<Tracking_FunctionsInterface*>(&s_tracker));

}  // namespace
}  // namespace standin
