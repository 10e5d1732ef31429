// These answers are all the entropy the component's generator gets. So they come from the real clock,
// never from the World's, and every byte that carries no meaning is random.
#include "platform/windows/SystemState.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string_view>

#include "standin/windows/Entropy.h"

using standin::FillAtRandom;

namespace {

template <class Unit>
int64_t RealTime() {
    return std::chrono::duration_cast<Unit>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class... Values>
BOOL Scramble(Values*... values) {
    (FillAtRandom(values, sizeof *values), ...);
    return TRUE;
}

// Writes the text and its terminator when they fit, and returns the text's length.
DWORD PutText(std::string_view text, char* buffer, DWORD room) {
    FillAtRandom(buffer, room);
    if (text.size() < room) buffer[text.copy(buffer, room)] = '\0';
    return static_cast<DWORD>(text.size());
}

BOOL PutName(std::string_view name, char* buffer, DWORD* size) {
    const DWORD room = *size;
    *size = PutText(name, buffer, room);
    return *size < room;
}

}  // namespace

uint64_t GetTickCount64() {
    return static_cast<uint64_t>(RealTime<std::chrono::milliseconds>());
}

BOOL QueryPerformanceCounter(int64_t* count) {
    *count = RealTime<std::chrono::nanoseconds>();
    return TRUE;
}

void GetSystemInfo(SYSTEM_INFO* info) {
    Scramble(info);
}
void GlobalMemoryStatus(MEMORYSTATUS* status) {
    Scramble(status);
}
BOOL GetVersionExA(OSVERSIONINFOA* version) {
    return Scramble(&version->fields);
}
BOOL GetComputerNameA(char* name, DWORD* size) {
    return PutName("STANDIN", name, size);
}
BOOL GetUserNameA(char* name, DWORD* size) {
    return PutName("user", name, size);
}
HANDLE GetProcessHeap() {
    return sbrk(0);
}
HANDLE GetCurrentProcess() {
    return reinterpret_cast<HANDLE>(intptr_t{-1});
}
DWORD GetCurrentProcessId() {
    return static_cast<DWORD>(getpid());
}
BOOL GetCursorPos(POINT* position) {
    return Scramble(position);
}
DWORD GetQueueStatus(UINT) {
    return 0;
}
HWND GetClipboardOwner() {
    return nullptr;
}

DWORD GetLogicalDriveStringsA(DWORD size, char* roots) {
    using namespace std::string_view_literals;
    return PutText("C:\\\0"sv, roots, size);
}

UINT GetDriveTypeA(const char*) {
    return DRIVE_FIXED;
}

BOOL GetVolumeInformationA(const char*, char* volumeName, DWORD volumeNameSize, DWORD* serialNumber,
                           DWORD* maximumComponentLength, DWORD* fileSystemFlags, char* fileSystemName,
                           DWORD fileSystemNameSize) {
    PutText("", volumeName, volumeNameSize);
    PutText("NTFS", fileSystemName, fileSystemNameSize);
    return Scramble(serialNumber, maximumComponentLength, fileSystemFlags);
}

BOOL GetDiskFreeSpaceA(const char*, DWORD* sectorsPerCluster, DWORD* bytesPerSector, DWORD* freeClusters,
                       DWORD* totalClusters) {
    return Scramble(sectorsPerCluster, bytesPerSector, freeClusters, totalClusters);
}

UINT SetErrorMode(UINT mode) {
    static std::atomic<UINT> current = 0;  // the process's, as on Windows
    return current.exchange(mode);
}
