// HostUsage: usage tracking. The tracker may be called from any thread.
#pragma once

#include <cstdint>

class IUsageTracker {
public:
    virtual bool IsEventEnabled(uint32_t eventId) = 0;
    virtual void TrackManualEvent(int32_t first, int32_t second, int32_t reserved) = 0;
    virtual void TrackEvent(uint32_t eventId, const char* text, int32_t reserved) = 0;
    virtual uint32_t GetTrackingId() = 0;

protected:
    ~IUsageTracker() = default;
};

class Tracking_FunctionsInterface {
public:
    static constexpr const char* kName = "Tracking_FunctionsInterface";
    static constexpr const char16_t* kFactoryKey =
        u"Tracking_Functions::CTOR()::80be2cd9-2de3-42ad-ac54-cc6b9970df17";
    static constexpr const char16_t* kLibrary = u"HostUsage.dll";

    // Null when the host tracks nothing.
    virtual IUsageTracker* GetUsageTracker() = 0;

protected:
    ~Tracking_FunctionsInterface() = default;
};
