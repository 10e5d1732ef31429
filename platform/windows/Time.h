// The computer's clock and time zone.
#pragma once

#include "platform/windows/Types.h"

struct SYSTEMTIME {
    WORD wYear = 0;
    WORD wMonth = 0;
    WORD wDayOfWeek = 0;
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
};

struct TIME_ZONE_INFORMATION {
    LONG Bias = 0;  // UTC minus standard local time, in minutes.
};

inline constexpr DWORD TIME_ZONE_ID_STANDARD = 1;
inline constexpr DWORD TIME_ZONE_ID_DAYLIGHT = 2;

// Milliseconds; wraps round.
DWORD GetTickCount();
// Seconds since 1970-01-01 UTC.
int64_t _time64(int64_t* out);
// In UTC.
void GetSystemTime(SYSTEMTIME* now);
DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* zone);
// Only the computer's own zone (null) is supported. Fails for a time that does not exist.
BOOL SystemTimeToTzSpecificLocalTime(const TIME_ZONE_INFORMATION* zone, const SYSTEMTIME* utc,
                                     SYSTEMTIME* local);
