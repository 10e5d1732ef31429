#include "src/module/Notifications.h"

#include <new>

ZQ_DEFINE_NOTIFICATION(CNotifyPaymentsIdentitySetup);
ZQ_DEFINE_NOTIFICATION(CNotifyZqmsHunting);

CNotifyPaymentsIdentitySetup::~CNotifyPaymentsIdentitySetup() = default;

void CNotifyPaymentsIdentitySetup::NotifyAll() const {
    CNotify<CNotifyPaymentsIdentitySetup>::NotifyAll(this);
}

void PaymentsIdentitySetupSequencedAppMsg::Queue(const char* eventText) {
    new (std::nothrow) PaymentsIdentitySetupSequencedAppMsg(eventText);  // The host deletes it.
}

void PaymentsIdentitySetupSequencedAppMsg::Run() {
    CNotifyPaymentsIdentitySetup(m_eventText).NotifyAll();
}

CNotifyZqmsHunting::~CNotifyZqmsHunting() = default;

void CNotifyZqmsHunting::NotifyAll() const {
    CNotify<CNotifyZqmsHunting>::NotifyAll(this);
}
