#include "src/module/Notifications.h"

ZQ_DEFINE_NOTIFICATION(CNotifyPaymentsIdentitySetup);
ZQ_DEFINE_NOTIFICATION(CNotifyZqmsHunting);

CNotifyPaymentsIdentitySetup::~CNotifyPaymentsIdentitySetup() = default;

void CNotifyPaymentsIdentitySetup::NotifyAll() const {
    CNotify<CNotifyPaymentsIdentitySetup>::NotifyAll(this);
}

CNotifyZqmsHunting::~CNotifyZqmsHunting() = default;

void CNotifyZqmsHunting::NotifyAll() const {
    CNotify<CNotifyZqmsHunting>::NotifyAll(this);
}
