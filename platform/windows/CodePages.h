// Conversion between narrow and wide text. The host's own code page, CP_ACP, is 1252.
#pragma once

#include "platform/windows/Types.h"

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_UTF8 = 65001;

// A length of -1 means up to and including the NUL. Both return the units written, or the units
// needed when the capacity is 0, and 0 on failure. What cannot be converted becomes U+FFFD or "?".
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int length, WCHAR* out, int capacity);
int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* text, int length, char* out, int capacity,
                        const char* defaultChar, BOOL* usedDefaultChar);
