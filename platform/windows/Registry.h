// The registry. Names match without regard to case; a null or empty value name means the key's
// default value. Data comes back as it was stored, so a text may lack its terminator.
#pragma once

#include "platform/windows/Errors.h"
#include "platform/windows/Types.h"

using HKEY = struct HKEY__*;
using LSTATUS = LONG;
using REGSAM = DWORD;

inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(uintptr_t{0x80000001});
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(uintptr_t{0x80000002});

inline constexpr REGSAM KEY_QUERY_VALUE = 0x1;
inline constexpr REGSAM KEY_SET_VALUE = 0x2;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x8;
inline constexpr REGSAM KEY_WOW64_32KEY = 0x200;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

LSTATUS RegOpenKeyExA(HKEY parent, const char* path, DWORD options, REGSAM access, HKEY* key);
LSTATUS RegCreateKeyExA(HKEY parent, const char* path, DWORD reserved, const char* className, DWORD options,
                        REGSAM access, const void* security, HKEY* key, DWORD* disposition);
LSTATUS RegDeleteKeyA(HKEY parent, const char* path);
LSTATUS RegCloseKey(HKEY key);

// `size` is the room on entry and the size of the data on return, also with ERROR_MORE_DATA.
LSTATUS RegQueryValueExA(HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LSTATUS RegSetValueExA(HKEY key, const char* name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LSTATUS RegDeleteValueA(HKEY key, const char* name);

// `length` is the room with the terminator on entry, and the name's length without it on return.
LSTATUS RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* length, DWORD* reserved, char* className,
                      DWORD* classLength, void* lastWriteTime);
LSTATUS RegEnumValueA(HKEY key, DWORD index, char* name, DWORD* length, DWORD* reserved, DWORD* type,
                      BYTE* data, DWORD* size);
