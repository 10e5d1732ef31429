// What the bridge's migration engine and the host's main window call. No exception leaves any of them.
#pragma once

#include "platform/host/Migration.h"
#include "platform/windows/Automation.h"

extern "C" {

// For the engine's thread. Each copies the answer into a message and posts that to the main window.
ZQ_EXPORT void PostSPAEligibilityStatusToMainThread(SPAMigrationEligibility answer);
ZQ_EXPORT void PostSPAMigrationStatusToMainThread(SPAMigrationStatus answer);
// For the user-interface thread. Processes and deletes a message that was posted.
ZQ_EXPORT void ProcessSPANotificationOnMainThread(WPARAM kind, LPARAM message);

// The caller frees both texts with SysFreeString. The first is null without an open company and empty when
// it cannot be read; the second is null when it cannot be read.
ZQ_EXPORT BSTR GetCompanyFileAuthId();
ZQ_EXPORT BSTR GetVLDEmail();

// The time since the user left the migration page. All four are negative or zero when that lies in the
// future. A start that was never recorded counts as 30 December 1899.
ZQ_EXPORT void GetDurationFromStartOfSPAMigration(int* days, int* hours, int* minutes, int* seconds);
}
