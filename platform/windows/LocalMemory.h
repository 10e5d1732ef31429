// The heap of buffers that one library allocates and another frees.
#pragma once

#include "platform/windows/Types.h"

inline constexpr UINT LPTR = 0x40;  // Fixed and zero-filled.

// Null when memory is exhausted.
void* LocalAlloc(UINT flags, size_t size);
void* LocalFree(void* block);
