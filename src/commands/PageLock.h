#pragma once

#include "platform/host/MultiUser.h"

// The multi-user lock of a feature, which a command holds for as long as its page is open. The command
// acquires it before it opens the page and releases it when the page closes or fails to open.
class PageLock {
public:
    // Takes a LockedFeature.
    explicit PageLock(int32_t feature) : m_feature(feature) {}

    // Whether the page may open: the lock is held now, or the company does not lock features. When
    // someone else holds it, the user is told who.
    bool Acquire();
    // Does nothing unless the lock is held.
    void Release() { m_lock.Unlock(); }
    bool IsHeld() const { return m_lock.IsHeld(); }

private:
    int32_t m_feature;
    CFeatureLock m_lock;
};
