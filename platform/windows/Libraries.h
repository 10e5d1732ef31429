// Loading libraries by name, and the entry point that a library gives the loader.
#pragma once

#include "platform/windows/Types.h"

using FARPROC = void (*)();

// Names match without regard to case. Both give null for what is not there.
HMODULE LoadLibraryA(const char* path);
FARPROC GetProcAddress(HMODULE library, const char* name);
BOOL FreeLibrary(HMODULE library);

inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;

using LibraryEntry = BOOL (*)(HINSTANCE instance, DWORD reason, void* reserved);

BOOL DisableThreadLibraryCalls(HMODULE library);
