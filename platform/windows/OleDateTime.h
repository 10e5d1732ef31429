// OLE Automation's local date and time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Days since 30 December 1899; the fraction is the time of day.
using DATE = double;

// Texts are in the user's locale, such as "3/12/2025 10:30:00 AM".
struct COleDateTime {
    static DATE GetCurrentTime();
    // Both give nothing for what is no valid date and time.
    static std::optional<DATE> ParseDateTime(std::string_view text);
    static std::optional<std::string> Format(DATE time);
};
