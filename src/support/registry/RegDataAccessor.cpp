#include "src/support/registry/RegDataAccessor.h"

HKEY CZQRegDataAccessor::GetRootKey(RegBranch branch) {
    switch (branch) {
        case RegBranch::MachineProduct:
        case RegBranch::MachineRegistration:
        case RegBranch::MachineCommon: return HKEY_LOCAL_MACHINE;
        case RegBranch::UserProduct:
        case RegBranch::UserCommon: return HKEY_CURRENT_USER;
        default: return nullptr;
    }
}

const char* CZQRegDataAccessor::GetBranchPath(RegBranch branch) {
    switch (branch) {
        case RegBranch::MachineProduct:
        case RegBranch::UserProduct: return "Software\\Corvex\\Zanquill";
        case RegBranch::MachineRegistration: return "Software\\Corvex\\ZanquillRegistration";
        case RegBranch::MachineCommon:
        case RegBranch::UserCommon: return "Software\\Corvex\\ZanquillCommon";
        default: return nullptr;
    }
}

REGSAM CZQRegDataAccessor::GetAccessMask(RegAccess mode) {
    switch (mode) {
        case RegAccess::All: return KEY_ALL_ACCESS;
        case RegAccess::ReadWrite: return KEY_READ | KEY_WRITE;
        case RegAccess::Read32BitView: return KEY_READ | KEY_WOW64_32KEY;
        default: return KEY_READ;
    }
}
