// The state of the company's payment account, and of the user's part in it.
#include "platform/host/Commands.h"
#include "platform/host/Configuration.h"
#include "platform/host/Edition.h"
#include "platform/host/MultiUser.h"
#include "platform/host/Preferences.h"
#include "platform/host/ValueStores.h"
#include "platform/windows/OleDateTime.h"
#include "src/services/PaymentServicesCDS.h"

using Util::TString;
using Util::Variant;

namespace {

constexpr const char* kSpaStatusValue = "UserPref_UserSPAStatus";
constexpr const char* kFtuCompleteValue = "UserPref_FTUComplete";

// Empty when the company is not on the payment network.
TString ZorvatIdentity() {
    const PrefsTag* const preferences = PrefGetPrefHandle();
    if (!preferences) return {};
    // The company's address identifies it unless the feature is on and a single user is working;
    // then the user's own stored identity is taken.
    if (!PaafStatus::HasPaaf(preferences->GetPaafStatus()) || MultiUserMode())
        return preferences->GetZorvatEmail();
    TString identity;
    DBPreferences::GetUserDBPreference("VLD_USER_IDENTITY", identity);
    return identity;
}

// Empty when it cannot be read.
TString CompanyPreference(const TString& name) {
    TString text;
    return DBPreferences::GetCompanyDBPreference(name.c_str(), text).Succeeded() ? text : TString();
}

// A DATE counts in days, so 1 is 24 hours. A check 23:59:59.8 ago is already too old, because the
// added half second carries it past 1. Text that cannot be parsed gives false, and a time in the
// future gives true.
bool LessThanADayAgo(const TString& timeText) {
    constexpr DATE kHalfASecond = 0.5 / (24 * 60 * 60);  // Absorbs the rounding of a DATE.
    const std::optional<DATE> time = COleDateTime::ParseDateTime(timeText);
    return time && COleDateTime::GetCurrentTime() - *time + kHalfASecond < 1;
}

// Any failed read counts as "Unknown". Without a store the function returns before touching
// `value`, so the caller's preset survives.
void ReadUserValue(const char* name, Variant& value) {
    const CPersistentAggregateValueManager* const store = GetCurrentUser()->GetUsersAVM();
    if (!store) return;
    _variant_t stored;
    value = FAILED(store->GetValue(name, &stored)) ? Variant(TString("Unknown"))
                                                   : Util::ConvertVariantToUtilVariant(stored);
}

}  // namespace

void PaymentServicesCDS::QueryPaafStatus(int16_t& hasPaaf, int16_t& status) {
    const PrefsTag* const preferences = PrefGetPrefHandle();
    const bool offered = !CActiveSKU::IsCurrentStratum(Stratum::kTor) &&
                         !CActiveSKU::IsCurrentStratum(Stratum::kTallyhand) &&
                         LicenseUtility::GetSeatCount() == 1 && !MultiUserMode();
    // When the feature is not offered or there are no preferences, the status becomes kNone. The
    // flag is derived from the status, so the two outputs agree.
    status = offered && preferences ? preferences->GetPaafStatus() : PaafStatus::kNone;
    hasPaaf = PaafStatus::HasPaaf(status) ? 1 : 0;
}

// Only kNotEnabled opens the command. In multi-user mode QueryPaafStatus gives kNone, so the
// result is false and the caller carries on.
bool PaymentServicesCDS::ExecutePaafNotEnabledCommand(TString priorityCode) {
    int16_t hasPaaf = 0;
    int16_t status = 0;
    QueryPaafStatus(hasPaaf, status);
    if (status != PaafStatus::kNotEnabled) return false;
    ExecuteCommandInCurrentContext(CCommandAndArgs("zqw:zqpaaf_not_enabled?ipdprioritycode=" + priorityCode));
    return true;
}

// The answer is kept in two company preferences whose names end in the identity, so another
// identity gets its own check. Valid at 10:00 on Monday stores "1", which is served until about
// 10:00 on Tuesday; a negative answer is kept just as long. An unreadable time leads to a new
// check, an unreadable status within the day to 0.
int16_t PaymentServicesCDS::QueryZorvatStatus(bool force) {
    const TString identity = ZorvatIdentity();
    if (identity.IsEmpty()) return 0;

    const TString timeKey = "Zorvat.LastCheckDate_" + identity;
    const TString statusKey = "Zorvat.UserRxvStatus_" + identity;
    if (!force && LessThanADayAgo(CompanyPreference(timeKey)))
        return CompanyPreference(statusKey) == "1" ? 1 : 0;

    const bool valid = XSellZorvat::IsValidZorvatAccount();
    // If formatting fails, the placeholder is stored. It is no date, so the next query checks the
    // account again.
    const std::string now = COleDateTime::Format(COleDateTime::GetCurrentTime()).value_or("Invalid DateTime");
    DBPreferences::SetCompanyDBPreference(timeKey.c_str(), now);
    DBPreferences::SetCompanyDBPreference(statusKey.c_str(), valid ? "1" : "0");
    return valid ? 1 : 0;
}

void PaymentServicesCDS::QueryUserSPAStatus(Variant& value) {
    ReadUserValue(kSpaStatusValue, value);
}

void PaymentServicesCDS::QueryFTUCompleteStatus(Variant& value) {
    ReadUserValue(kFtuCompleteValue, value);
}

// Writes the value that QueryUserSPAStatus reads, so after "approved" UserHasSPA is true without
// any subscription. Without a store nothing is saved.
void PaymentServicesCDS::SetUserSPAStatus(const TString& status) {
    if (CPersistentAggregateValueManager* const store = GetCurrentUser()->GetUsersAVM())
        store->SetValue(kSpaStatusValue, _variant_t(status.c_str()));
}
