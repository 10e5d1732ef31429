// Folders, and the error of the last failed call. Paths may use "\" or "/".
#pragma once

#include "platform/windows/Types.h"

BOOL CreateDirectoryA(const char* path, void* securityAttributes);

// Of the calling thread.
DWORD GetLastError();
