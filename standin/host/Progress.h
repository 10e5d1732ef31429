// The host's progress indicator, as it was last used.
#pragma once

#include <cstdint>

namespace standin {

struct Progress {
    bool showing = false;
    int32_t total = 0;
    int32_t done = 0;
};

}  // namespace standin
