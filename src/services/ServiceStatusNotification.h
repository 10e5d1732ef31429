#pragma once

#include <array>
#include <optional>

#include "platform/host/Profile.h"

// Watches the company's subscriptions while its file is open. There is one at most, and it lives for as
// long as the host holds a reference to it.
class ServiceStatusNotification final : public CBaseNamedDataValueNotificationCpp {
public:
    static constexpr size_t kWatchedServices = 6;

    // Null while there is none.
    static ServiceStatusNotification* s_pInstance;
    // Makes the watcher when there is none; null when that fails.
    static ServiceStatusNotification* GetInstance();
    // At the detach: stops the watches and forgets the watcher, which lives on while anyone holds it.
    static void EndInstance();

    // Watches whichever subscriptions are not watched at present.
    void StartWatching();
    // May be the end of this object.
    void StopWatching();

    HRESULT OnValueChanged(const char* name, VARIANT value) override;

private:
    ServiceStatusNotification() = default;
    ~ServiceStatusNotification() override {
        if (s_pInstance == this) s_pInstance = nullptr;
    }

    std::array<std::optional<int64_t>, kWatchedServices> m_cookies;
};
