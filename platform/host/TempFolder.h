// HostRuntime: the host's temporary folder.
#pragma once

#include "platform/shared/TString.h"

namespace Util {

class ReDirectFile {
public:
    enum BaseDirectory { kTemporary = 9 };

    static ReDirectFile& GetReDirectFileInstance();

    // Ends in a path separator.
    TString GetDirectoryFromId(BaseDirectory id) const;
};

}  // namespace Util

namespace FileSystem {

// False when the attempt could not be made.
bool GiveFullAccessToTempFolder(bool& granted, bool elevate);

}  // namespace FileSystem
