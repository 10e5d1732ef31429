#include "src/services/ServiceStatusNotification.h"

#include <new>

#include "platform/host/Menus.h"
#include "platform/host/SystemEvents.h"
#include "src/commands/AccountLink.h"
#include "src/module/Notifications.h"
#include "src/services/ServiceCodes.h"
#include "src/services/ServiceMenus.h"
#include "src/support/Guarded.h"
#include "src/support/Log.h"
#include "src/support/ProcessState.h"

namespace {

constexpr std::array<const char*, ServiceStatusNotification::kWatchedServices> kServiceCodes = {
    ServiceCode::kCard,          ServiceCode::kTerminalDownload, ServiceCode::kOnlineBillPayment,
    ServiceCode::kOnlineBilling, ServiceCode::kKeyEnteredChecks, ServiceCode::kScannedChecks,
};

bool IsCardActivation(const char* name, const VARIANT& value) {
    return ServiceStatusName(ServiceCode::kCard).Equals(name, Util::kIgnoreCase) && value.vt == VT_BSTR &&
           Util::TString::TStringFromWide(value.bstrVal).Equals("active", Util::kIgnoreCase);
}

class ServicesSystemNotifyOpenSystemHandler final : public CNotify<CNotifyDataOpenSystem> {
public:
    void OnNotify(const CNotifyDataOpenSystem*) override {
        Guarded("ServicesSystemNotifyOpenSystemHandler::OnNotify", [] {
            if (auto* watcher = ServiceStatusNotification::GetInstance()) watcher->StartWatching();
            UpdateServiceMenus();
        });
    }
};

class ServicesSystemNotifySystemClosedHandler final : public CNotify<CNotifyDataSystemClosed> {
public:
    void OnNotify(const CNotifyDataSystemClosed*) override {
        Guarded("ServicesSystemNotifySystemClosedHandler::OnNotify", [] {
            if (auto* watcher = ServiceStatusNotification::s_pInstance) watcher->StopWatching();
        });
    }
};

ServicesSystemNotifyOpenSystemHandler s_openHandler;
ServicesSystemNotifySystemClosedHandler s_closedHandler;

}  // namespace

ServiceStatusNotification* ServiceStatusNotification::s_pInstance = nullptr;
namespace {
ProcessSingleton<ServiceStatusNotification, ServiceStatusNotification::s_pInstance,
                 &ServiceStatusNotification::EndInstance>
    s_watcherEnd;
}  // namespace

ServiceStatusNotification* ServiceStatusNotification::GetInstance() {
    if (!s_pInstance) s_pInstance = new (std::nothrow) ServiceStatusNotification;
    ZQ_VERIFY(s_pInstance);
    return s_pInstance;
}

void ServiceStatusNotification::EndInstance() {
    if (ServiceStatusNotification* watcher = s_pInstance) watcher->StopWatching();
    s_pInstance = nullptr;
}

void ServiceStatusNotification::StartWatching() {
    for (size_t i = 0; i < kWatchedServices; ++i) {
        if (m_cookies[i]) continue;
        int64_t cookie = 0;
        const Util::TString name = ServiceStatusName(kServiceCodes[i]);
        if (SUCCEEDED(CProfileManager::Create()->WatchValue(name.c_str(), this, &cookie)))
            m_cookies[i] = cookie;
    }
}

void ServiceStatusNotification::StopWatching() {
    // The watches may hold the only references.
    const ComPtr<INamedDataValueNotificationCpp> keepAlive(this);
    for (size_t i = 0; i < kWatchedServices; ++i) {
        if (!m_cookies[i]) continue;
        const Util::TString name = ServiceStatusName(kServiceCodes[i]);
        const auto cookie = static_cast<int32_t>(*m_cookies[i]);
        if (SUCCEEDED(CProfileManager::Create()->StopWatchingValue(name.c_str(), cookie)))
            m_cookies[i].reset();
    }
}

HRESULT ServiceStatusNotification::OnValueChanged(const char* name, VARIANT value) {
    return Guarded("ServiceStatusNotification::OnValueChanged", [&] {
        if (IsPciStreamlined() && IsCardActivation(name, value)) LinkMerchantAccountPostPciStreamlining(true);
        UpdateServiceMenus();

        CZQNavBar& navBar = CZQNavBar::GetMainFrameNavBar();
        navBar.ShowMerchantServiceReportsIfActive();
        navBar.ShowPaymentsList();
        CNotifyZqmsHunting().NotifyAll();
    });
}
