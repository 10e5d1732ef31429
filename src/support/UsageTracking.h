// Usage events. When the host's tracking library cannot be bound, both functions throw as
// Util::BasicProxyWithDeferredFactory does.
#pragma once

#include "platform/host/Usage.h"

namespace UsageEvent {
inline constexpr uint32_t kPaymentServicesData = 205;
inline constexpr uint32_t kECheck = 239;
inline constexpr uint32_t kPayments = 241;
}  // namespace UsageEvent

// Null when the host tracks nothing.
IUsageTracker* GetUsageTracker();

// Does nothing without a tracker.
void TrackUsageEvent(uint32_t eventId, const char* text);
