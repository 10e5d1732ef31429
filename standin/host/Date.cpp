/*
 * Implements the host's calendar date on three small fields and does the arithmetic by converting
 * to std::chrono days and back. The current date and time come from the Clock object that The
 * gives. A date may hold impossible values, so the functions that calculate check ValidDate first.
 */
#include "platform/host/Date.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "standin/Texts.h"
#include "standin/World.h"
#include "standin/windows/Clock.h"

namespace chrono = std::chrono;
using standin::Clock;
using standin::The;

namespace {

// The result need not be a real date; convert it to sys_days only after ok() has held.
chrono::year_month_day ToCalendar(const DateType32& date) {
    return chrono::year(date.GetYear()) / chrono::month(date.GetMonth()) / chrono::day(date.GetDay());
}

DateType32 FromCalendar(const chrono::year_month_day& date) {
    return {static_cast<int>(unsigned(date.month())), static_cast<int>(unsigned(date.day())),
            int(date.year())};
}

}  // namespace

const DateType32 DateType32::TheNullDate;

void DateType32::Set(int month, int day, int year) {
    // Years 1 to 99 become 2001 to 2099. The clamps stop values from wrapping into valid ones:
    // month 257 would be 1 in eight bits, but is stored as 255 and stays invalid.
    m_year = static_cast<uint16_t>(year > 0 && year < 100 ? 2000 + year : std::clamp(year, 0, UINT16_MAX));
    m_month = static_cast<uint8_t>(std::clamp(month, 0, UINT8_MAX));
    m_day = static_cast<uint8_t>(std::clamp(day, 0, UINT8_MAX));
}

void DateType32::Set(int64_t time, TimeZone zone) {
    // Local time is made by shifting the seconds and reading them as UTC. Rounding down matters
    // before 1970: second -1 is 31 December 1969.
    const chrono::sys_seconds shifted{chrono::seconds(zone == kUtc ? time : The<Clock>().ToLocal(time))};
    *this = FromCalendar(chrono::floor<chrono::days>(shifted));
}

void DateType32::Get(int& month, int& day, int& year) const {
    month = m_month;
    day = m_day;
    year = m_year;
}

bool DateType32::ValidDate() const {
    return m_year > 0 && m_year <= 9999 && ToCalendar(*this).ok();
}

DateType32 GetSystemDate() {
    DateType32 today;
    today.Set(The<Clock>().Seconds(), DateType32::kLocalTime);
    return today;
}

uint32_t GetZQSystemTime() {
    return static_cast<uint32_t>(The<Clock>().Seconds());
}

DateType32 DateSub(const DateType32& date, int days) {
    // An invalid date comes back unchanged. One day before 03/01/2024 is 02/29/2024, and a
    // negative count moves forward.
    return date.ValidDate() ? FromCalendar(chrono::sys_days(ToCalendar(date)) - chrono::days(days)) : date;
}

int32_t DateMinusDate(const DateType32& later, const DateType32& earlier) {
    // The caller cannot tell this 0 from that of two equal dates. The result is negative when
    // `later` is the earlier one.
    if (!later.ValidDate() || !earlier.ValidDate()) return 0;
    return static_cast<int32_t>(
        (chrono::sys_days(ToCalendar(later)) - chrono::sys_days(ToCalendar(earlier))).count());
}

Util::TString DateToString(const DateType32& date, YearFormat /*format*/) {
    return date.IsZero() ? ""
                         : standin::Printf("%02d/%02d/%04d", date.GetMonth(), date.GetDay(), date.GetYear());
}

DateType32 StringToDate(const char* text) {
    int month = 0;
    int day = 0;
    int year = 0;
    // On "2024-03-05" the first form reads 20 and stops at the missing slash; the second then
    // overwrites all three fields. Text after the date is ignored.
    const bool read = std::sscanf(text, "%2d/%2d/%4d", &month, &day, &year) == 3 ||
                      std::sscanf(text, "%4d-%2d-%2d", &year, &month, &day) == 3;
    return read ? DateType32(month, day, year) : DateType32();
}

std::tm SystemTimeAndTimeTConverter::gmtime(int64_t time) {
    const std::time_t seconds = time;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}
