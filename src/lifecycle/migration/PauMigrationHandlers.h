// The listeners that start the migration when a company has opened, and cancel it before it closes.
#pragma once

#include "platform/windows/Types.h"

// Where the engine's answers go. Null until an eligible company has opened, and when the bridge named no
// window. May be called from any thread.
HWND GetMigrationMainWindow();
