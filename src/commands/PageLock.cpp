/*
 * Takes the feature's lock at most once for each PageLock, letting repeated calls through, so a
 * single Release gives it up.
 */
#include "src/commands/PageLock.h"

#include "src/module/Module.h"

bool PageLock::Acquire() {
    if (!PessimisticLockingEnabled() || IsHeld()) return true;

    LockReturnInfoType info;
    if (m_lock.AcquireLock(&info, GetPEXInstance(), m_feature, 0)) return true;
    MU_FeatureLockMsg(info, m_feature).ShowMessage();
    return false;
}
