#include "secure/tools/RandomSource.h"

#include <string_view>

#include "crypto/Memory.h"
#include "platform/windows/SystemState.h"
#include "secure/tools/Digest.h"

namespace SCE {
namespace {

using namespace crypto;

// Both records are hashed whole and never read, so a query that fails only leaves zeros behind.
struct SystemSnapshot {
    uint64_t ticks[2];
    int64_t performanceCount;
    SYSTEM_INFO system;
    char computerName[16];
    DWORD computerNameSize = sizeof computerName;
    char userName[256];
    DWORD userNameSize = sizeof userName;
    MEMORYSTATUS memory;
    HANDLE heap;
    OSVERSIONINFOA version{sizeof version, {}};
    char driveRoots[256];
    POINT cursor;
    DWORD inputQueue;
    HWND clipboardOwner;
    HANDLE process;
    DWORD processId;
    DWORD driveRootsLength;
};

struct DriveSnapshot {
    char root[8];
    char volumeName[20];
    DWORD serialNumber;
    DWORD maximumComponentLength;
    DWORD fileSystemFlags;
    char fileSystemName[20];
    DWORD sectorsPerCluster;
    DWORD bytesPerSector;
    DWORD freeClusters;
    DWORD totalClusters;
};

static_assert(sizeof(SystemSnapshot) == 856 && sizeof(DriveSnapshot) == 76);

void QuerySystem(SystemSnapshot& snapshot) {
    for (uint64_t& tick : snapshot.ticks)
        tick = GetTickCount64();
    QueryPerformanceCounter(&snapshot.performanceCount);
    GetSystemInfo(&snapshot.system);
    GetComputerNameA(snapshot.computerName, &snapshot.computerNameSize);
    GetUserNameA(snapshot.userName, &snapshot.userNameSize);
    GlobalMemoryStatus(&snapshot.memory);
    snapshot.heap = GetProcessHeap();
    GetVersionExA(&snapshot.version);
    snapshot.driveRootsLength = GetLogicalDriveStringsA(sizeof snapshot.driveRoots, snapshot.driveRoots);
    GetCursorPos(&snapshot.cursor);
    snapshot.inputQueue = GetQueueStatus(QS_ALLINPUT);
    snapshot.clipboardOwner = GetClipboardOwner();
    snapshot.process = GetCurrentProcess();
    snapshot.processId = GetCurrentProcessId();
}

DriveSnapshot QueryDrive(const char* root) {
    DriveSnapshot drive{};
    std::string_view(root).copy(drive.root, sizeof drive.root);
    GetVolumeInformationA(root, drive.volumeName, sizeof drive.volumeName, &drive.serialNumber,
                          &drive.maximumComponentLength, &drive.fileSystemFlags, drive.fileSystemName,
                          sizeof drive.fileSystemName);
    GetDiskFreeSpaceA(root, &drive.sectorsPerCluster, &drive.bytesPerSector, &drive.freeClusters,
                      &drive.totalClusters);
    return drive;
}

void CollectFixedDrives(const SystemSnapshot& system, Digest& digest) {
    if (system.driveRootsLength >= sizeof system.driveRoots) return;
    // A drive that is not ready must not put a message box in front of the user.
    const UINT errorMode = SetErrorMode(SEM_FAILCRITICALERRORS);
    for (const char* root = system.driveRoots; *root != '\0'; root += std::strlen(root) + 1) {
        if (GetDriveTypeA(root) != DRIVE_FIXED) continue;
        DriveSnapshot drive = QueryDrive(root);
        digest.Update(RawBytes(drive));
    }
    SetErrorMode(errorMode);
}

std::optional<Buffer> CollectSystemState() {
    Digest digest(AlgInfoSHA1);
    Wiped<SystemSnapshot> system{};  // every key drawn follows from it
    QuerySystem(system);
    digest.Update(RawBytes<SystemSnapshot>(system));
    CollectFixedDrives(system, digest);
    int64_t performanceCount = 0;
    QueryPerformanceCounter(&performanceCount);
    digest.Update(RawBytes(performanceCount));
    return digest.Final();
}

}  // namespace

randgen::randgen() {
    if (Seed() != CryptoStatus::Ok) m_object.reset();
}

CryptoStatus randgen::Seed() {
    CRYPTO_TRY(MakeAlgorithm(AlgInfoRandomSHA1, {}, m_object));
    CRYPTO_TRY(CryptoRandomInit(m_object.get(), RandomMethodList));
    const std::optional<Buffer> seed = CollectSystemState();
    return seed ? CryptoRandomUpdate(m_object.get(), *seed) : CryptoStatus::Failed;
}

std::optional<Buffer> randgen::Generate(size_t length) {
    if (!IsReady()) return std::nullopt;
    Buffer bytes(length);
    if (CryptoGenerateRandomBytes(m_object.get(), bytes) != CryptoStatus::Ok) return std::nullopt;
    return bytes;
}

}  // namespace SCE
