// HostToolkit: what keeps the users of one company file out of each other's way.
#pragma once

#include <cstdint>

#include "platform/shared/TString.h"
#include "platform/windows/Types.h"

bool MultiUserMode();
int32_t GetNumberOfLoggedOnUsers();
// Whether features are locked for as long as they are in use.
bool PessimisticLockingEnabled();

// What came of asking for a lock.
struct LockReturnInfoType {
    static constexpr int32_t kLocked = 1;
    static constexpr int32_t kRefused = 3;

    int32_t outcome = 0;
    int32_t holder = -1;  // The number of the user who stands in the way.
    const char* holderName = nullptr;
};

// Why a record's write lock, or a write that needs it, is refused.
inline constexpr HRESULT kRecordInUse = MakeHResult(0x80041020);
inline constexpr HRESULT kWriteLockNotHeld = MakeHResult(0x80041021);

namespace LockedFeature {
inline constexpr int32_t kMemorizedPayOptions = 16;
inline constexpr int32_t kTerminalDownload = 28;
inline constexpr int32_t kDepositsAndFees = 29;
inline constexpr int32_t kCheckScanning = 36;
}  // namespace LockedFeature

// Unlocks when it is destroyed.
class CLockBase {
public:
    CLockBase(const CLockBase&) = delete;
    CLockBase& operator=(const CLockBase&) = delete;

    bool IsHeld() const { return m_handle != 0; }
    // Does nothing unless the lock is held.
    void Unlock();

protected:
    CLockBase() = default;
    ~CLockBase() { Unlock(); }

    int32_t m_handle = 0;
};

// A feature has one holder at a time, even among the locks of one user.
class CFeatureLock : public CLockBase {
public:
    bool AcquireLock(LockReturnInfoType* info, HINSTANCE module, int32_t feature, int32_t reserved);
};

// Tells the user who holds a feature.
class MU_FeatureLockMsg {
public:
    MU_FeatureLockMsg(const LockReturnInfoType& info, int32_t feature) : m_info(info), m_feature(feature) {}
    void ShowMessage() const;

private:
    LockReturnInfoType m_info;
    int32_t m_feature;
};

// Says whether several users may work in a feature together, so that it needs no lock.
class MUFeatureConfig {
public:
    static MUFeatureConfig* GetFeatureConfigInstance();

    Util::TString CheckScanningKey() const;
    // Non-zero when the feature is shared.
    int32_t getValue(const Util::TString& key) const;
};

struct CZQSwitchToSingleUserModeWnd {
    static void TrackMURealtedActivities(const Util::TString& line, bool sendAtOnce);
};
