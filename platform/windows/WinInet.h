// Web addresses.
#pragma once

#include "platform/windows/Types.h"

// Percent-encodes what may not stand in an address. `length` gives the size of the buffer, NUL included,
// and receives the length of the result. Fails when that does not fit.
BOOL InternetCanonicalizeUrlA(const char* url, char* buffer, DWORD* length, DWORD flags);
