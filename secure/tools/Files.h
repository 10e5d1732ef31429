#pragma once

#include "secure/Buffer.h"

namespace SCE {

// Nothing when the file is missing, cannot be opened or cannot be read whole.
std::optional<Buffer> ReadWholeFile(const char* path);

// The same, but no one else may have the file open, and an empty one gives nothing.
std::optional<Buffer> ReadKeyFile(const char* path);

}  // namespace SCE
