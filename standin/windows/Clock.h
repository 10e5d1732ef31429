// The settable clock and the computer's time zone.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace standin {

// Stands still until it is moved. Starts on 12 March 2025 at 10:30 in US Pacific time. The time may be
// read from any thread.
class Clock {
public:
    Clock() { SetUtc(2025, 3, 12, 17, 30); }

    void SetUtc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0);
    void Advance(std::chrono::milliseconds span) { m_milliseconds += span.count(); }
    // A zone with daylight time keeps it on the dates of the United States.
    void SetZone(std::chrono::minutes standardOffset, bool hasDaylightTime);

    // Since 1970-01-01 UTC.
    int64_t Milliseconds() const { return m_milliseconds; }
    int64_t Seconds() const { return m_milliseconds / 1000; }

    std::chrono::minutes StandardOffset() const { return m_standardOffset; }
    bool IsDaylightTime(int64_t utcSeconds) const;
    int64_t ToLocal(int64_t utcSeconds) const;

private:
    std::atomic<int64_t> m_milliseconds;
    std::chrono::minutes m_standardOffset = std::chrono::hours(-8);
    bool m_hasDaylightTime = true;
};

}  // namespace standin
