// The profile values and their watchers. At first the company subscribes to nothing.
#pragma once

#include <map>
#include <string>

#include "platform/host/Profile.h"

namespace standin {

class Profile final : public CProfileManager {
public:
    // Sets "Services.<code>.Status" and tells its watchers.
    void Subscribe(const std::string& serviceCode, const char* status = "active");
    // Empty when it was never set.
    std::string ServiceStatus(const std::string& serviceCode) const;

    void Set(const std::string& name, const VARIANT& value, bool notifyWatchers = true);
    size_t Watches() const { return m_watches.size(); }

    HRESULT GetValue(const char* name, VARIANT* value) override;
    HRESULT WatchValue(const char* name, INamedDataValueNotificationCpp* watcher, int64_t* cookie) override;
    HRESULT StopWatchingValue(const char* name, int32_t cookie) override;

    void Shutdown() { m_watches.clear(); }

private:
    struct Watch {
        std::string name;
        ComPtr<INamedDataValueNotificationCpp> watcher;
    };

    std::map<std::string, _variant_t> m_values;
    std::map<int32_t, Watch> m_watches;  // By cookie.
    int32_t m_lastCookie = 0;
};

}  // namespace standin
