/*
 * Serves the Windows time calls from one settable clock that counts milliseconds since 1970 in
 * UTC. Local time is not stored but worked out from the standard offset, plus an hour during
 * daylight time. Calendar fields are split off a count of seconds in one place, FieldsOf.
 */
#include "standin/windows/Clock.h"

#include "platform/windows/Time.h"
#include "standin/Faults.h"
#include "standin/World.h"

using namespace std::chrono;
using standin::Clock;
using standin::The;

namespace standin {

void Clock::SetUtc(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    const sys_days date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
    const milliseconds time = date.time_since_epoch() + hours(hour) + minutes(minute) + seconds(second);
    m_milliseconds = time.count();
}

// Only the time is atomic, so the zone must not change while another thread converts times.
void Clock::SetZone(minutes standardOffset, bool hasDaylightTime) {
    m_standardOffset = standardOffset;
    m_hasDaylightTime = hasDaylightTime;
}

bool Clock::IsDaylightTime(int64_t utcSeconds) const {
    // Both limits are compared in standard time, so the end, 2:00 by the daylight clock, appears
    // as 1:00. At an offset of -8 hours, daylight time in 2025 runs from 9 March 10:00 UTC to 2
    // November 09:00 UTC.
    const sys_seconds standard = sys_seconds(seconds(utcSeconds)) + m_standardOffset;
    const year thisYear = year_month_day(floor<days>(standard)).year();
    return m_hasDaylightTime && standard >= sys_days(thisYear / March / Sunday[2]) + 2h &&
           standard < sys_days(thisYear / November / Sunday[1]) + 1h;
}

int64_t Clock::ToLocal(int64_t utcSeconds) const {
    return utcSeconds + seconds(m_standardOffset + (IsDaylightTime(utcSeconds) ? 1h : 0h)).count();
}

}  // namespace standin

namespace {

SYSTEMTIME FieldsOf(int64_t sinceEpoch, WORD milliseconds) {
    const sys_seconds time{seconds(sinceEpoch)};
    // Rounds down, not towards zero, so times before 1970 work too: -1 is 23:59:59 on 31 December
    // 1969.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss<seconds> ofDay(time - midnight);
    return {static_cast<WORD>(int(date.year())),
            static_cast<WORD>(unsigned(date.month())),
            static_cast<WORD>(weekday(midnight).c_encoding()),
            static_cast<WORD>(unsigned(date.day())),
            static_cast<WORD>(ofDay.hours().count()),
            static_cast<WORD>(ofDay.minutes().count()),
            static_cast<WORD>(ofDay.seconds().count()),
            milliseconds};
}

}  // namespace

void GetSystemTime(SYSTEMTIME* now) {
    const int64_t time = The<Clock>().Milliseconds();
    *now = FieldsOf(time / 1000, static_cast<WORD>(time % 1000));
}

DWORD GetTickCount() {
    // Keeps the low 32 bits, which wrap about every 49.7 days. Unsigned subtraction still gives
    // the right span across one wrap.
    return static_cast<DWORD>(The<Clock>().Milliseconds());
}

int64_t _time64(int64_t* out) {
    const int64_t now = The<Clock>().Seconds();
    if (out) *out = now;
    return now;
}

DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* zone) {
    const Clock& clock = The<Clock>();
    // Windows counts the bias from local time to UTC, hence the sign: -8 hours becomes 480
    // minutes. Daylight time shows in the return value alone.
    zone->Bias = static_cast<LONG>(-clock.StandardOffset().count());
    return clock.IsDaylightTime(clock.Seconds()) ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
}

BOOL SystemTimeToTzSpecificLocalTime(const TIME_ZONE_INFORMATION* zone, const SYSTEMTIME* utc,
                                     SYSTEMTIME* local) {
    // A null zone means the computer's own, the one kind served here.
    if (zone || standin::Fails("SystemTimeToTzSpecificLocalTime")) return FALSE;
    // Large values are refused before the conversion because chrono's month and day are only
    // specified up to 255. Then ok() rejects zeros and dates such as 30 February.
    if (utc->wYear < 1601 || utc->wYear > 30827 || utc->wMonth > 12 || utc->wDay > 31) return FALSE;
    const year_month_day given = year(utc->wYear) / month(utc->wMonth) / day(utc->wDay);
    if (!given.ok() || utc->wHour > 23 || utc->wMinute > 59 || utc->wSecond > 59) return FALSE;

    const sys_seconds time =
        sys_days(given) + hours(utc->wHour) + minutes(utc->wMinute) + seconds(utc->wSecond);
    *local = FieldsOf(The<Clock>().ToLocal(time.time_since_epoch().count()), utc->wMilliseconds);
    return TRUE;
}
