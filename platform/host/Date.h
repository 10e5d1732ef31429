// HostToolkit: calendar dates and the host's clock.
#pragma once

#include <compare>
#include <cstdint>
#include <ctime>

#include "platform/shared/TString.h"

// A date in 32 bits, ordered by date. A field holds what it was given, valid or not (one too large
// for its bits becomes the largest that fits), except that a year from 1 to 99 means 20yy.
class DateType32 {
public:
    enum TimeZone { kLocalTime = 0, kUtc = 1 };

    static const DateType32 TheNullDate;

    // The null date, 0/0/0.
    constexpr DateType32() = default;
    DateType32(int month, int day, int year) { Set(month, day, year); }

    void Set(int month, int day, int year);
    // The date of a time in seconds since 1970-01-01 UTC.
    void Set(int64_t time, TimeZone zone);
    void SetZero() { *this = DateType32(); }

    void Get(int& month, int& day, int& year) const;
    int GetMonth() const { return m_month; }
    int GetDay() const { return m_day; }
    int GetYear() const { return m_year; }

    bool IsZero() const { return *this == DateType32(); }
    // Whether the calendar has this day.
    bool ValidDate() const;

    auto operator<=>(const DateType32&) const = default;

private:
    uint16_t m_year = 0;
    uint8_t m_month = 0;
    uint8_t m_day = 0;
};

// Today in the computer's time zone.
DateType32 GetSystemDate();
// Seconds since 1970-01-01 UTC.
uint32_t GetZQSystemTime();

// `days` earlier; a date that is not valid stays as it is.
DateType32 DateSub(const DateType32& date, int days);
// Days from `earlier` to `later`; 0 unless both are valid.
int32_t DateMinusDate(const DateType32& later, const DateType32& earlier);

enum YearFormat { kFourDigitYear = 2 };

// "03/05/2021"; empty for the null date.
Util::TString DateToString(const DateType32& date, YearFormat format);
// Reads "3/5/2021" or "2021-03-05"; anything else gives the null date.
DateType32 StringToDate(const char* text);

struct SystemTimeAndTimeTConverter {
    static std::tm gmtime(int64_t time);
};
