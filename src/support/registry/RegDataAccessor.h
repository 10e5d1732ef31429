#pragma once

#include "platform/windows/Registry.h"
#include "src/support/registry/RegistryTypes.h"

// Says where in the registry each branch of the settings tree lies.
class CZQRegDataAccessor {
public:
    // Both give null for a value that is not a branch.
    static HKEY GetRootKey(RegBranch branch);
    static const char* GetBranchPath(RegBranch branch);

    static REGSAM GetAccessMask(RegAccess mode);
};
