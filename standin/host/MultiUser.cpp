/*
 * Answers the host's questions about shared use from the MultiUser state and keeps its feature
 * locks. A locked feature is in one of two sets, ours or the second user's, and not in both. Lock
 * messages and usage lines go to the Journal.
 */
#include "standin/host/MultiUser.h"

#include <utility>

#include "standin/Faults.h"
#include "standin/Journal.h"
#include "standin/Texts.h"
#include "standin/World.h"

using standin::Journal;
using standin::MultiUser;
using standin::The;

bool MultiUserMode() {
    return The<MultiUser>().multiUserMode;
}

int32_t GetNumberOfLoggedOnUsers() {
    return The<MultiUser>().loggedOnUsers;
}

bool PessimisticLockingEnabled() {
    return The<MultiUser>().pessimisticLocking;
}

// The handle of a feature lock is the feature's number.
bool CFeatureLock::AcquireLock(LockReturnInfoType* info, HINSTANCE /*module*/, int32_t feature,
                               int32_t /*reserved*/) {
    if (standin::Fails("CFeatureLock::AcquireLock")) return false;
    MultiUser& users = The<MultiUser>();
    if (users.m_theirs.contains(feature)) {
        info->holder = MultiUser::kSecondUser;
        info->holderName = MultiUser::kSecondUserName;
        return false;
    }
    // A feature that this process already holds is refused too, but without naming a holder;
    // ShowMessage says "another window" when the name is null.
    if (!users.m_ours.insert(feature).second) return false;
    m_handle = feature;
    info->outcome = LockReturnInfoType::kLocked;
    return true;
}

void CLockBase::Unlock() {
    // The handle becomes 0 in the same step that frees the feature, so this object no longer
    // refers to a lock that others may take.
    if (IsHeld()) The<MultiUser>().m_ours.erase(std::exchange(m_handle, 0));
}

void MU_FeatureLockMsg::ShowMessage() const {
    const char* holder = m_info.holderName ? m_info.holderName : "another window";
    The<Journal>().Add({Journal::kShown, standin::Printf("Feature %d is in use by %s.", m_feature, holder)});
}

MUFeatureConfig* MUFeatureConfig::GetFeatureConfigInstance() {
    return &The<MUFeatureConfig>();
}

Util::TString MUFeatureConfig::CheckScanningKey() const {
    return "ScanChecks";
}

int32_t MUFeatureConfig::getValue(const Util::TString& key) const {
    // The truth value becomes 1 or 0; an unknown key gives 0.
    return key == CheckScanningKey() && The<MultiUser>().checkScanningIsShared;
}

void CZQSwitchToSingleUserModeWnd::TrackMURealtedActivities(const Util::TString& line, bool /*sendAtOnce*/) {
    The<Journal>().Add({Journal::kUsage, line.str()});
}
