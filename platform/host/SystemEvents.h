// HostKernel: the notifications of the host's start and of the company file's opening and closing,
// in the order in which they are sent.
#pragma once

#include "platform/shared/Notify.h"

struct ZQ_EXPORT CNotifyInitMod {};
struct ZQ_EXPORT CNotifyDataOpenSystem {
    bool justCreated = false;

    bool BrandNewSystem() const { return justCreated; }
};
struct ZQ_EXPORT CNotifyOpenSystemFinish {};
struct ZQ_EXPORT CNotifyDataAboutToCloseSystem {};
struct ZQ_EXPORT CNotifyDataCloseSystem {};
struct ZQ_EXPORT CNotifyDataSystemClosed {};

ZQ_DECLARE_NOTIFICATION(CNotifyInitMod);
ZQ_DECLARE_NOTIFICATION(CNotifyDataOpenSystem);
ZQ_DECLARE_NOTIFICATION(CNotifyOpenSystemFinish);
ZQ_DECLARE_NOTIFICATION(CNotifyDataAboutToCloseSystem);
ZQ_DECLARE_NOTIFICATION(CNotifyDataCloseSystem);
ZQ_DECLARE_NOTIFICATION(CNotifyDataSystemClosed);
