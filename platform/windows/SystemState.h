// Queries about the computer, its drives and the session. The component asks them only to seed its
// random generator, so a record's inner layout is left opaque where no field is set or read.
#pragma once

#include "platform/windows/Types.h"

struct SYSTEM_INFO {
    uint64_t fields[6];
};

struct MEMORYSTATUS {
    uint64_t fields[7];
};

struct OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize;
    DWORD fields[36];
};

struct POINT {
    LONG x = 0;
    LONG y = 0;
};

inline constexpr UINT QS_ALLINPUT = 0x4FF;
inline constexpr UINT DRIVE_FIXED = 3;
inline constexpr UINT SEM_FAILCRITICALERRORS = 1;

uint64_t GetTickCount64();
BOOL QueryPerformanceCounter(int64_t* count);
void GetSystemInfo(SYSTEM_INFO* info);
void GlobalMemoryStatus(MEMORYSTATUS* status);
BOOL GetVersionExA(OSVERSIONINFOA* version);

// `size` gives the buffer's room and receives the text's length.
BOOL GetComputerNameA(char* name, DWORD* size);
BOOL GetUserNameA(char* name, DWORD* size);

HANDLE GetProcessHeap();
HANDLE GetCurrentProcess();
DWORD GetCurrentProcessId();
BOOL GetCursorPos(POINT* position);
DWORD GetQueueStatus(UINT kinds);
HWND GetClipboardOwner();

// Terminated roots, one after the other, and a last terminator. Returns their length without it, or
// the room needed when that is more than `size`.
DWORD GetLogicalDriveStringsA(DWORD size, char* roots);
UINT GetDriveTypeA(const char* root);
BOOL GetVolumeInformationA(const char* root, char* volumeName, DWORD volumeNameSize, DWORD* serialNumber,
                           DWORD* maximumComponentLength, DWORD* fileSystemFlags, char* fileSystemName,
                           DWORD fileSystemNameSize);
BOOL GetDiskFreeSpaceA(const char* root, DWORD* sectorsPerCluster, DWORD* bytesPerSector, DWORD* freeClusters,
                       DWORD* totalClusters);

// Returns the mode that it replaced.
UINT SetErrorMode(UINT mode);
