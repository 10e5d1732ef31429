// What the edition and the current user are refused. Everything else is allowed.
#pragma once

#include <set>
#include <utility>

#include "platform/host/Permissions.h"

namespace standin {

struct Permissions {
    std::set<int32_t> unapprovedFeatures;
    std::set<std::pair<int32_t, int32_t>> deniedRights;      // User feature and action.
    std::set<std::pair<int32_t, int32_t>> deniedListRights;  // List type and action.
    PermissionErrorMode errorMode = kShowPermissionErrors;
};

}  // namespace standin
