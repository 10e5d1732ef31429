// The listeners that start the migration when a company has opened, and cancel it before it closes.
#pragma once

#include <cstdint>

#include "platform/windows/Types.h"

// Where the engine's answers go. Null until an eligible company has opened, and when the bridge named no
// window. May be called from any thread.
HWND GetMigrationMainWindow();

// Remembers the company that is open when it is made, which may be on any thread. The engine's answers name
// no company, and one that waits in the queue while the user changes files must not reach the next file.
class CompanyWatch {
public:
    CompanyWatch();

    // False once the company has begun to close, whatever has been opened since. User-interface thread only.
    bool IsStillOpen() const;

private:
    uint32_t m_changesSeen;
};
