// The users of the company file, and the features that they have locked.
#pragma once

#include <set>

#include "platform/host/MultiUser.h"

namespace standin {

class MultiUser {
public:
    static constexpr int32_t kSecondUser = 2;
    static constexpr const char* kSecondUserName = "Second User";

    bool multiUserMode = false;
    int32_t loggedOnUsers = 1;
    bool pessimisticLocking = true;
    bool checkScanningIsShared = false;

    // Whether this process holds the LockedFeature.
    bool Holds(int32_t feature) const { return m_ours.contains(feature); }
    // A user at another computer asks for the feature; false when it is taken.
    bool SecondUserEnters(int32_t feature) { return !Holds(feature) && m_theirs.insert(feature).second; }
    void SecondUserLeaves(int32_t feature) { m_theirs.erase(feature); }

private:
    friend class ::CLockBase;
    friend class ::CFeatureLock;

    std::set<int32_t> m_ours;
    std::set<int32_t> m_theirs;
};

}  // namespace standin
