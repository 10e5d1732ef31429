// The vocabulary of the host's settings tree: Software\Corvex\<branch>\<version>\<flavor>.
#pragma once

#include <cstdint>

enum class RegBranch : int32_t {
    MachineProduct = 0,
    MachineRegistration = 1,
    MachineCommon = 2,
    UserProduct = 3,
    UserCommon = 4,
    None = 9,
};

// The common branches are not divided into versions.
constexpr bool IsCommonBranchType(RegBranch branch) {
    return branch == RegBranch::MachineCommon || branch == RegBranch::UserCommon;
}

// Any other value opens for reading.
enum class RegAccess : uint32_t { Read = 0, All = 1, ReadWrite = 2, Read32BitView = 3 };

// Any other value is the Windows error of the registry call that failed.
enum class RegStatus : int32_t {
    Ok = 0,
    BadValueName = 1,  // missing, empty or over 255 characters
    NoSuchValue = 3,
    NoPath = -1,  // a branch without a path, or a child without a name
    NoKey = -2,   // the node has no open key
    OutOfMemory = -3,
    BadVersion = -4,
    BadFlavor = -5,
    WrongType = -6,
    NoText = -7,
    PathTooLong = -11,
    HasSubkeys = -12,
};
