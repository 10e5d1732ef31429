// The user's locale is that of the United States.
#include "platform/windows/OleDateTime.h"

#include <cmath>
#include <ctime>

#include "standin/Faults.h"
#include "standin/Texts.h"
#include "standin/World.h"
#include "standin/windows/Clock.h"

using namespace standin;

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr DATE kStartOf1970 = 25569;
constexpr DATE kStartOf10000 = 2958466;

DATE FromSeconds(int64_t localSeconds) {
    return kStartOf1970 + static_cast<double>(localSeconds) / kSecondsPerDay;
}

}  // namespace

DATE COleDateTime::GetCurrentTime() {
    const Clock& clock = The<Clock>();
    return FromSeconds(clock.ToLocal(clock.Seconds()));
}

std::optional<DATE> COleDateTime::ParseDateTime(std::string_view text) {
    const std::string terminated(text);
    std::tm parts{};
    const char* rest = strptime(terminated.c_str(), "%m/%d/%Y %I:%M:%S %p", &parts);
    if (!rest || *rest != '\0') return std::nullopt;
    return FromSeconds(timegm(&parts));
}

std::optional<std::string> COleDateTime::Format(DATE time) {
    if (Fails("COleDateTime::Format") || !(time >= 0 && time < kStartOf10000)) return std::nullopt;
    const std::time_t seconds = std::llround((time - kStartOf1970) * kSecondsPerDay);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return Printf("%d/%d/%d %d:%02d:%02d %s", parts.tm_mon + 1, parts.tm_mday, parts.tm_year + 1900,
                  (parts.tm_hour + 11) % 12 + 1, parts.tm_min, parts.tm_sec,
                  parts.tm_hour < 12 ? "AM" : "PM");
}
