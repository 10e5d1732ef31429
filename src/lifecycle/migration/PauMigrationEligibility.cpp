// The steps that decide whether the open company may migrate.
#include "platform/host/Configuration.h"
#include "platform/host/Edition.h"
#include "platform/host/Preferences.h"
#include "platform/host/Variant.h"
#include "platform/shared/Numbers.h"
#include "src/lifecycle/migration/MigrationTrace.h"
#include "src/lifecycle/migration/PauMigration.h"
#include "src/payments/CreditCardPayment.h"
#include "src/services/PaymentServicesCDS.h"

using Util::TString;

namespace {

constexpr const char* kRetryCountPreference = "SPAMigrationRetryCount";

struct Obstacle {
    bool (PAUMigrationUtilsBase::*ask)();
    bool answer;         // The one that stops the migration.
    const char* reason;  // Null when none is traced.
};

constexpr Obstacle kObstacles[] = {
    {&PAUMigrationUtilsBase::AlreadySPA, true, "AlreadySPA detected as true"},
    {&PAUMigrationUtilsBase::IsPaymentEnabled, false, "Payment Enabled detected as false"},
    {&PAUMigrationUtilsBase::IsKillSwitchOn, true, "KillSwitch detected as true"},
    {&PAUMigrationUtilsBase::IsSampleFile, true, nullptr},
    {&PAUMigrationUtilsBase::IsCurrentUserOwner, false, nullptr},
    {&PAUMigrationUtilsBase::HasTwoWeekCheckFailed, true, "Two week Check failed"},
};

const Obstacle* FirstObstacle(PAUMigrationUtilsBase& steps) {
    for (const Obstacle& obstacle : kObstacles)
        if ((steps.*obstacle.ask)() == obstacle.answer) return &obstacle;
    return nullptr;
}

}  // namespace

bool PAUMigrationUtilsBase::IsEligibleForSPAMigration() {
    SPA_TRACE("PAUMigrationUtilsBase::IsEligibleForSPAMigration Entered");
    const Obstacle* const obstacle = FirstObstacle(*this);
    if (obstacle && obstacle->reason)
        SPA_DETAIL("PAUMigrationUtilsBase::FileOpenAction: %s ", obstacle->reason);
    SPA_TRACE("PAUMigrationUtilsBase::FileOpenAction: Returned %d ", !obstacle);
    return !obstacle;
}

bool PAUMigrationUtilsBase::AlreadySPA() {
    constexpr const char* kStep = "PAUMigrationUtilsBase::AlreadySPA";
    SPA_TRACE("%s: Entered", kStep);
    TString statusText;
    bool migrated = false;
    TryStep(Wording::kError, kStep, [&] {
        Util::Variant status(0);
        PaymentServicesCDS::QueryUserSPAStatus(status);
        statusText = status.GetString();
        migrated = CreditCardPayment::UserHasSPA();
    });
    SPA_TRACE("%s: strUserSPAStatus status is %s", kStep, statusText.c_str());
    SPA_TRACE("%s: alreadySPA status is %d", kStep, migrated);
    return migrated;
}

bool PAUMigrationUtilsBase::IsPaymentEnabled() {
    return CreditCardPayment::UserHasPEX() || CreditCardPayment::UserHasKeyEnterCheckService() ||
           CreditCardPayment::UserHasCheckScanService() || IsZorvatEmailEnabledCompanyFile();
}

bool PAUMigrationUtilsBase::IsZorvatEmailEnabledCompanyFile() {
    constexpr const char* kStep = "PAUMigrationUtilsBase::IsZorvatEmailEnabledCompanyFile";
    SPA_TRACE("%s: Entered", kStep);
    bool hasEmail = false;
    TryStep(Wording::kError, kStep, [&] { hasEmail = !GetZorvatEmail().IsEmpty(); });
    SPA_TRACE("%s: Returned %d", kStep, hasEmail);
    return hasEmail;
}

TString PAUMigrationUtilsBase::GetZorvatEmail() {
    return XSellZorvat::GetZorvatEmailFromCompanyFile();
}

bool PAUMigrationUtilsBase::IsSampleFile() {
    const PrefsTag* const preferences = PrefGetPrefHandle();
    return preferences && preferences->GetCurrentFileIsSample();
}

bool PAUMigrationUtilsBase::IsCurrentUserOwner() {
    return GetCurrentUser()->IsOwner();
}

bool PAUMigrationUtilsBase::IsSPAMigrationEnabled() {
    return _UtilGetPrivateProfileInt("SPAMigration", "Enabled", 1, GetZQUserIniFileName()) != 0;
}

bool PAUMigrationUtilsBase::IsRetryCountExceeded() {
    return GetMigrationRetryCount() > GetMaxRetryCount();
}

int PAUMigrationUtilsBase::GetMigrationRetryCount() {
    TString count;
    return DBPreferences::GetUserDBPreference(kRetryCountPreference, count).Succeeded() ? LeadingInt(count)
                                                                                        : 0;
}

void PAUMigrationUtilsBase::SetMigrationRetryCount(int count) {
    DBPreferences::SetUserDBPreference(kRetryCountPreference, std::to_string(count));
}
