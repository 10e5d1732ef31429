#pragma once

#include "secure/Buffer.h"

namespace SCE {

struct secretSplitter {
    // The secret of a split whose threshold is the number of shares given. Nothing when a share is
    // empty, of another length than the first, or repeated.
    static std::optional<Buffer> Combine(std::span<const ByteView> shares);
};

}  // namespace SCE
