// What the component, the bridge's migration engine and the host's main window agree on.
#pragma once

#include "platform/windows/Types.h"

// The engine's two answers. Any text may be null, and all stay the engine's.
struct SPAMigrationEligibility {
    const char* status;
    const char* zorvatlogin;
    const char* zqms;
    const char* zorvat;
};

struct SPAMigrationStatus {
    const char* authid;
    const char* emailaddress;
    const char* status;
    const char* orderId;
    const char* merchantAccountNumber;
};

// The main window passes both parameters of this message to ProcessSPANotificationOnMainThread.
inline constexpr UINT WM_SPA_NOTIFICATION = 0x4C4;

namespace HostFlags {

inline constexpr const char* kLibrary = "HostFlags.dll";

// Whether the migration has been switched off centrally.
using IsKillSwitchOn = bool();

}  // namespace HostFlags
