// Folders, reading files, and the error of the last failed call. Paths may use "\" or "/".
#pragma once

#include "platform/windows/Types.h"

inline constexpr size_t MAX_PATH = 260;  // with the terminator

BOOL CreateDirectoryA(const char* path, void* securityAttributes);

inline constexpr DWORD GENERIC_READ = 0x80000000;
inline constexpr DWORD FILE_SHARE_READ = 1;
inline constexpr DWORD FILE_SHARE_WRITE = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;
inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(intptr_t{-1});

// Only opens an existing file for reading.
HANDLE CreateFileA(const char* path, DWORD access, DWORD shareMode, void* securityAttributes,
                   DWORD disposition, DWORD attributes, HANDLE templateFile);
DWORD GetFileSize(HANDLE file, DWORD* sizeHigh);
BOOL ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read, void* overlapped);
BOOL CloseHandle(HANDLE file);

struct _stat64 {
    int64_t st_size = 0;
};

// 0, or -1 for a file that cannot be examined.
int _stat64(const char* path, struct _stat64* status);

// Of the calling thread.
DWORD GetLastError();
