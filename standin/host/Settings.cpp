/*
 * Answers the host's reads and writes of named settings from the maps of the one shared Settings
 * object. The parts of a key are joined with a slash, and a lookup ignores case. What is written
 * through the ini and preference calls is seen by later reads of the same store. Some calls ask
 * Fails for their own name before they touch a map; the others depend on the map alone.
 */
#include "standin/host/Settings.h"

#include <cstdlib>
#include <cstring>

#include "platform/host/Configuration.h"
#include "standin/Faults.h"
#include "standin/World.h"

using standin::Fails;
using standin::Settings;
using standin::The;
using Util::Status;
using Util::TString;

namespace {

std::string Path(const std::string& head, const std::string& tail) {
    return head + '/' + tail;
}

// Assigns to out only on a hit, so whatever the caller put there survives a miss.
template <class Value, class Out>
bool Read(const Settings::Store<Value>& store, const std::string& key, Out& out) {
    const auto found = store.find(key);
    if (found != store.end()) out = found->second;
    return found != store.end();
}

// The by-value fallback doubles as the result: Read overwrites it on a hit and leaves it on a
// miss.
template <class Value>
Value ReadOr(const Settings::Store<Value>& store, const std::string& key, Value fallback) {
    Read(store, key, fallback);
    return fallback;
}

// Any name but that of the user file, compared with case, selects the data file's store.
Settings::Store<std::string>& IniFile(const char* file) {
    return std::strcmp(file, GetZQUserIniFileName()) == 0 ? The<Settings>().userIni : The<Settings>().dataIni;
}

// A fault and an absent name give the same status, and in both cases value keeps its old content.
Status ReadPreference(const char* call, const Settings::Store<std::string>& store, const char* name,
                      TString& value) {
    return !Fails(call) && Read(store, name, value) ? Status() : Status(-1, "Preference not read");
}

Status WritePreference(const char* call, Settings::Store<std::string>& store, const char* name,
                       const TString& value) {
    if (Fails(call)) return {-1, "Preference not written"};
    store[name] = value.view();
    return {};
}

}  // namespace

const char* GetZQDataIniFileName() {
    return "zqdata.ini";
}
const char* GetZQUserIniFileName() {
    return "zquser.ini";
}

int32_t _UtilGetPrivateProfileInt(const char* section, const char* key, int32_t fallback, const char* file) {
    std::string text;
    // The fallback is for an absent key only. A stored text is read up to its first non-digit, so
    // "12abc" gives 12 and "abc" gives 0.
    return Read(IniFile(file), Path(section, key), text)
               ? static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10))
               : fallback;
}

bool _UtilWritePrivateProfileString(const char* section, const char* key, const char* value,
                                    const char* file) {
    if (Fails("_UtilWritePrivateProfileString")) return false;
    IniFile(file)[Path(section, key)] = value;
    return true;
}

KillSwitchHelper& KillSwitchHelper::getInstance() {
    static KillSwitchHelper instance;
    return instance;
}

// A switch without an entry counts as on here but as off in IsFeatureKeyExistAndEnabled, so the
// two differ only for absent keys.
bool KillSwitchHelper::IsFeatureEnabled(const std::string& section, const std::string& key) const {
    return ReadOr(The<Settings>().killSwitches, Path(section, key), true);
}

bool KillSwitchHelper::IsFeatureKeyExistAndEnabled(const std::string& section, const std::string& key) const {
    return ReadOr(The<Settings>().killSwitches, Path(section, key), false);
}

bool FileSystem::Quorl::GetValue(const char* group, TString& value) {
    return !Fails("FileSystem::Quorl::GetValue") && Read(The<Settings>().remoteConfiguration, group, value);
}

bool FileSystem::Quorl::GetValue2(const char* group, const char* key, TString& value) {
    return GetValue(Path(group, key).c_str(), value);
}

// The parts are folded from the left: "A", "B", "C" becomes GetValue2 with "A/B" and "C", then
// GetValue with "A/B/C". A fault on GetValue therefore stops all three forms.
bool FileSystem::Quorl::GetValue3(const char* group, const char* section, const char* key, TString& value) {
    return GetValue2(Path(group, section).c_str(), key, value);
}

TString Ulmo::UlmoAccess::GetURLAddress(const char* key) {
    // A fault gives an empty address, unlike a key without an entry, which still gets the default
    // one.
    if (Fails("Ulmo::UlmoAccess::GetURLAddress")) return {};
    return ReadOr(The<Settings>().remoteUrls, key, standin::Printf("https://service.invalid/%s/", key));
}

bool Ulmo::UlmoAccess::GetFeatureParamAsBool(const char* group, const char* key) {
    return ReadOr(The<Settings>().featureParameters, std::string(group) + "/" + key, false);
}

bool NudgeConfig::GetNudgeConfigValue(const std::string& section, const std::string& key,
                                      std::string& value) {
    return Read(The<Settings>().nudges, Path(section, key), value);
}

Status DBPreferences::GetCompanyDBPreference(const char* name, TString& value) {
    return ReadPreference("DBPreferences::GetCompanyDBPreference", The<Settings>().companyPreferences, name,
                          value);
}

// Reading and writing have separate fault names, for the company and for the user, so a write can
// fail while reads still work.
Status DBPreferences::SetCompanyDBPreference(const char* name, const TString& value) {
    return WritePreference("DBPreferences::SetCompanyDBPreference", The<Settings>().companyPreferences, name,
                           value);
}

Status DBPreferences::GetUserDBPreference(const char* name, TString& value) {
    return ReadPreference("DBPreferences::GetUserDBPreference", The<Settings>().userPreferences, name, value);
}

Status DBPreferences::SetUserDBPreference(const char* name, const TString& value) {
    return WritePreference("DBPreferences::SetUserDBPreference", The<Settings>().userPreferences, name,
                           value);
}
