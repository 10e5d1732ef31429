// What the engine asks about the open company.
#include <cmath>

#include "platform/host/Configuration.h"
#include "platform/windows/OleDateTime.h"
#include "src/lifecycle/migration/MigrationExports.h"
#include "src/lifecycle/migration/MigrationTrace.h"
#include "src/lifecycle/migration/PauMigration.h"
#include "src/support/PexUtils.h"

using Util::TString;

namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 86400;

// Before day 0 a DATE's days count backwards, while its time of day still counts forwards.
double ContinuousDays(DATE date) {
    constexpr double kHalfSecond = 0.5 / kSecondsPerDay;
    return date >= -kHalfSecond ? date : 2 * std::ceil(date) - date;
}

int64_t SecondsBetween(DATE start, DATE end) {
    return std::llround((ContinuousDays(end) - ContinuousDays(start)) * kSecondsPerDay);
}

// `read` fills in a text and tells whether there is one to hand out.
template <class Read>
BSTR HandOut(const char* step, Read read) {
    SPA_TRACE("%s: Entered", step);
    TString text;
    BSTR copy = nullptr;
    TryStep(Wording::kTerse, step, [&] {
        if (read(text)) copy = Util::AllocBSTRFromString(text.c_str());
    });
    SPA_TRACE("%s: Returned %s", step, text.c_str());
    return copy;
}

}  // namespace

BSTR GetCompanyFileAuthId() {
    return HandOut("GetCompanyFileAuthId", [](TString& authId) {
        const std::optional<Util::Status> status = PexUtils::ReadCompanyFileAuthId(authId);
        if (status && status->Failed())
            SPA_TRACE("GetCompanyFileAuthId: Failed to Get AuthId from Company File");
        return status.has_value();
    });
}

BSTR GetVLDEmail() {
    return HandOut("GetVLDEmail", [](TString& email) {
        const bool found = DBPreferences::GetUserDBPreference("VLD_USER_IDENTITY", email).Succeeded();
        if (!found) SPA_DETAIL("GetVLDEmail: Failed to GetVLDEmail from Company File");
        return found;
    });
}

void GetDurationFromStartOfSPAMigration(int* days, int* hours, int* minutes, int* seconds) {
    constexpr const char* kStep = "GetDurationFromStartOfSPAMigration";
    SPA_TRACE("%s: Entered", kStep);
    *days = *hours = *minutes = *seconds = 0;
    TryStep(Wording::kTerse, kStep, [&] {
        const DATE now = COleDateTime::GetCurrentTime();
        SPA_DETAIL("%s: Current Time Stamp as %s", kStep, COleDateTime::Format(now).value_or("").c_str());
        const TString start = PAUMigrationUtilsBase().GetMigrationStartTimeStamp();
        SPA_DETAIL("%s: DB Migration Start Time Stamp as %s", kStep, start.c_str());

        const int64_t elapsed = SecondsBetween(COleDateTime::ParseDateTime(start).value_or(0), now);
        *days = static_cast<int>(elapsed / kSecondsPerDay);
        *hours = static_cast<int>(elapsed % kSecondsPerDay / kSecondsPerHour);
        *minutes = static_cast<int>(elapsed % kSecondsPerHour / kSecondsPerMinute);
        *seconds = static_cast<int>(elapsed % kSecondsPerMinute);
        SPA_DETAIL(
            "%s: Elapsed duration from DB Migration Start Time is %d days, %d hours, %d minutes, %d seconds",
            kStep, *days, *hours, *minutes, *seconds);
        SPA_TRACE("%s: Returned", kStep);
    });
}
