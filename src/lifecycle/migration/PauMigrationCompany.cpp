// The steps that read and write the company file and the host's preferences.
#include <array>

#include "platform/host/Configuration.h"
#include "platform/host/PreferenceComponents.h"
#include "platform/host/Preferences.h"
#include "platform/host/Store.h"
#include "platform/windows/OleDateTime.h"
#include "src/lifecycle/migration/MigrationExports.h"
#include "src/lifecycle/migration/MigrationTrace.h"
#include "src/lifecycle/migration/PauMigration.h"
#include "src/support/Components.h"

using DBMgr::IDBFileMgr;
using Util::TString;

namespace {

struct SignUp {
    const char* name;
    const char* destination;  // As the trace of a failure ends.
};

constexpr SignUp kSignUps[] = {
    {"pex.zqn", "into Company File"},
    {"velmar.zqn", "Company File"},
    {"scancheck.zqn", "into Company File"},
    {"keycheck.zqn", "into Company File"},
};

template <class Preferences>
bool SetValue(Preferences& preferences, std::string_view name, std::string_view value) {
    return SUCCEEDED(preferences.SetValue(_bstr_t(name).Get(), _bstr_t(value).Get()));
}

void SetFileId(const char* name, Util::Status (IDBFileMgr::*set)(const TString&), const TString& id) {
    SPA_TRACE("PAUMigrationUtilsBase::Set%s: Entered with %s", name, id.c_str());
    IDBFileMgr* const file = DBMgr::DBManager::GetActiveFileMgr();
    if (file && (file->*set)(id).Failed())
        SPA_DETAIL("PAUMigrationUtilsBase::Set%s: Failed to Set %s into Company File", name, name);
    SPA_TRACE("PAUMigrationUtilsBase::Set%s: Returned", name);
}

}  // namespace

void PAUMigrationUtilsBase::SetSignupStatus() {
    constexpr const char* kStep = "PAUMigrationUtilsBase::SetSignupStatus";
    SPA_TRACE("%s: Entered", kStep);
    if (const auto store = CreateComponent<IPreferencesStore>(CLSID_PreferencesStore)) {
        bool allSet = true;
        for (const SignUp& signUp : kSignUps) {
            if (SetValue(*store, signUp.name, "active")) continue;
            SPA_DETAIL("%s: Failed to update %s %s", kStep, signUp.name, signUp.destination);
            allSet = false;
        }
        if (allSet) SPA_DETAIL("%s: Successfully updated Signup Status", kStep);
    } else {
        SPA_DETAIL("%s: Failed to update Signup Status", kStep);
    }
    SPA_TRACE("%s: Returned", kStep);
}

void PAUMigrationUtilsBase::SetUserSPAStatus(const TString& status) {
    constexpr const char* kStep = "PAUMigrationUtilsBase::SetUserSPAStatus";
    SPA_TRACE("%s: Entered", kStep);
    ComPtr<IUnknown> component;
    TryCreateComponent(_bstr_t(kUserPreferencesProgId).Get(), component);
    const auto preferences = component.As<IUserPreferences>();
    if (!preferences)
        SPA_DETAIL("%s: Failed to update UserSPAStatus", kStep);
    else if (SetValue(*preferences, "UserSPAStatus", status))
        SPA_DETAIL("%s: Successfully updated UserSPAStatus into Company File", kStep);
    else
        SPA_DETAIL("%s: Failed to update UserSPAStatus into Company File", kStep);
    SPA_DETAIL("%s: Returned", kStep);
}

void PAUMigrationUtilsBase::SetRealmId(const TString& realmId) {
    SetFileId("RealmId", &IDBFileMgr::SetRealmId, realmId);
}

void PAUMigrationUtilsBase::SetAuthId(const TString& authId) {
    SetFileId("AuthId", &IDBFileMgr::SetAuthId, authId);
}

void PAUMigrationUtilsBase::SetMasterAccountId(const TString& accountId) {
    constexpr const char* kStep = "PAUMigrationUtilsBase::SetMasterAccountId";
    SPA_TRACE("%s: Entered with %s", kStep, accountId.c_str());
    if (DBPreferences::SetUserDBPreference("MASTERACCOUNTID", accountId).Failed())
        SPA_DETAIL("%s: Failed to write Master Account ID", kStep);
    SPA_TRACE("%s: Returned", kStep);
}

void PAUMigrationUtilsBase::SetMerchantOrderId(const TString& orderId) {
    constexpr const char* kStep = "PAUMigrationUtilsBase::SetMerchantOrderId";
    SPA_DETAIL("%s: Entered with %s", kStep, orderId.c_str());
    PrefsTag* const preferences = PrefGetPrefHandle();
    if (!preferences || preferences->WriteDBPreferences("PAAF.MERCHANTORDERID", orderId).Failed())
        SPA_DETAIL("%s: Failed to write Merchant Order ID ", kStep);
    SPA_DETAIL("%s: Returned", kStep);
}

void PAUMigrationUtilsBase::SetUserSPAMigrationStatus() {
    ZQ_LOG_INFO("SPA MIGRATION:PAUMigrationUtilsBase::SetUserSPAMigrationStatus");
}

void PAUMigrationUtilsBase::SetPaymentAccountMigrationStatus(const std::string& status) {
    if (PrefsTag* const preferences = PrefGetPrefHandle())
        preferences->SetpaymentAccountMigrationStatus(status);
}

TString PAUMigrationUtilsBase::GetPaymentAccountMigrationStatus() {
    const PrefsTag* const preferences = PrefGetPrefHandle();
    return preferences ? preferences->GetpaymentAccountMigrationStatus() : TString();
}

void PAUMigrationUtilsBase::RecordMigrationStartTimeStamp() {
    constexpr const char* kStep = "PAUMigrationUtilsBase::RecordMigrationStartTimeStamp";
    SPA_TRACE("%s: Entered", kStep);
    const TString now = COleDateTime::Format(COleDateTime::GetCurrentTime()).value_or("");
    SPA_DETAIL("%s: Migration Start Time Recorded as %s", kStep, now.c_str());
    if (DBPreferences::SetCompanyDBPreference(m_startTimePreference.c_str(), now).Failed())
        SPA_DETAIL("%s: Failed to Record Migration Start Time Stamp into Company File", kStep);
}

TString PAUMigrationUtilsBase::GetMigrationStartTimeStamp() {
    constexpr const char* kStep = "PAUMigrationUtilsBase::GetMigrationStartTimeStamp";
    SPA_TRACE("%s: Entered", kStep);
    TString start;
    if (DBPreferences::GetCompanyDBPreference(m_startTimePreference.c_str(), start).Failed())
        SPA_DETAIL("%s: Failed to Read Migration Start Time Stamp from Company File", kStep);
    SPA_DETAIL("%s: Migration Start Time Stamp retrieved as %s", kStep, start.c_str());
    return start;
}

TString PAUMigrationUtilsBase::GetRealmIdToBeUsed() {
    constexpr const char* kStep = "PAUMigrationUtilsBase::GetRealmIdToBeUsed";
    SPA_DETAIL("%s: Entered", kStep);
    TString realmId;
    if (IDBFileMgr* const file = DBMgr::DBManager::GetActiveFileMgr()) {
        std::array<char, 256> buffer{};
        if (file->GetFileProperty(IDBFileMgr::kRealmId, buffer).Succeeded())
            realmId = TString::TStringFromCStringN(buffer.data(), buffer.size());
        else
            SPA_DETAIL("%s: Failed to Get RealmId", kStep);
    }
    SPA_DETAIL("%s: Returned %s", kStep, realmId.c_str());
    return realmId;
}

BSTR PAUMigrationUtilsBase::GetCompanyFileAuthId() {
    return ::GetCompanyFileAuthId();
}
