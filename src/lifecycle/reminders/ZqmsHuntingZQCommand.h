#pragma once

#include "platform/host/Commands.h"
#include "src/module/Notifications.h"

// Has the host refresh its reminders about payments that wait to be downloaded.
class ZqmsHuntingZQCommand : public ZQCommand {
public:
    ZqmsHuntingZQCommand()
        : ZQCommand("zqw:refresh_hunting_UI", "Refresh ZQMS Hunting UI", "No parameters") {}

    HRESULT Execute(const CArguments&, const ZQCommandMap*) const override {
        CNotifyZqmsHunting().NotifyAll();
        return S_OK;
    }
};
