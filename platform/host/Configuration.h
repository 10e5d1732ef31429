// The host's stores of named settings: INI files, kill switches, remote configuration and the
// preferences kept in the company's database.
#pragma once

#include <string>

#include "platform/host/Status.h"
#include "platform/shared/TString.h"

const char* GetZQDataIniFileName();
const char* GetZQUserIniFileName();
// Sections and keys match without regard to case.
int32_t _UtilGetPrivateProfileInt(const char* section, const char* key, int32_t fallback, const char* file);
bool _UtilWritePrivateProfileString(const char* section, const char* key, const char* value,
                                    const char* file);

class KillSwitchHelper {
public:
    static KillSwitchHelper& getInstance();

    // A switch that was never set is on for the first of these and off for the second.
    bool IsFeatureEnabled(const std::string& section, const std::string& key) const;
    bool IsFeatureKeyExistAndEnabled(const std::string& section, const std::string& key) const;
};

namespace FileSystem {

// The remote configuration store. A value that is absent gives false and leaves `value` as it is.
struct Quorl {
    static bool GetValue(const char* group, Util::TString& value);
    static bool GetValue2(const char* group, const char* key, Util::TString& value);
    static bool GetValue3(const char* group, const char* section, const char* key, Util::TString& value);
};

}  // namespace FileSystem

namespace Ulmo {

// The remote address and feature-parameter service.
struct UlmoAccess {
    // Empty when the service has none.
    static Util::TString GetURLAddress(const char* key);
    // False when the service has none.
    static bool GetFeatureParamAsBool(const char* group, const char* key);
};

}  // namespace Ulmo

struct NudgeConfig {
    // A value that is absent gives false and leaves `value` as it is.
    static bool GetNudgeConfigValue(const std::string& section, const std::string& key, std::string& value);
};

// Reading a preference that was never written fails and leaves `value` as it is.
struct DBPreferences {
    static Util::Status GetCompanyDBPreference(const char* name, Util::TString& value);
    static Util::Status SetCompanyDBPreference(const char* name, const Util::TString& value);
    static Util::Status GetUserDBPreference(const char* name, Util::TString& value);
    static Util::Status SetUserDBPreference(const char* name, const Util::TString& value);
};
