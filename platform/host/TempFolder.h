// HostRuntime: the host's temporary and start-up folders.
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

// Where the host is installed. Ends in a path separator.
Util::TString GetStartupDir();
