// The host's usage tracker. What it is told goes into the Journal.
#pragma once

#include <cstdint>
#include <set>

namespace standin {

struct Usage {
    bool hasTracker = true;
    std::set<uint32_t> disabledEvents;
    uint32_t trackingId = 7001;
};

}  // namespace standin
