// Shamir's threshold secret sharing, byte by byte over GF(2^8). A share is one byte for each byte of
// the secret, then the x at which those were evaluated.
#pragma once

#include <cstddef>
#include <cstdint>

#include "crypto/Bytes.h"
#include "crypto/Status.h"

namespace crypto {

inline constexpr uint32_t kMinShareThreshold = 2;
inline constexpr uint32_t kMaxShareCount = 255;

struct ShareSplitState {
    ByteView coefficients;  // the caller's: threshold - 1 random bytes for each byte of the secret
    uint32_t threshold = 0;
    uint32_t nextX = 1;
};

// A threshold outside 2..255 gives BadParameter.
MethodStatus ShareSplitInit(ShareSplitState& state, uint32_t threshold, ByteView coefficients);

// Writes the next share, secret.size() + 1 bytes. NoMoreShares after the 255th; BadLength when the
// room for the share or the coefficients fall short.
MethodStatus ShareSplit(ShareSplitState& state, ByteSpan share, ByteView secret);

// `shares` holds shares of `shareLength` bytes back to back; writes shareLength - 1 bytes. A repeated
// x gives BadData, and lengths that do not agree BadLength. Too few shares cannot be noticed: they
// give other bytes than the secret.
MethodStatus ShareCombine(ByteSpan secret, ByteView shares, size_t shareLength);

// One weight for each x, such that any polynomial of degree below xs.size() has at zero the weighted
// sum of its values at the xs. A repeated x gives BadData.
MethodStatus LagrangeWeightsAtZero(ByteView xs, ByteSpan weights);

}  // namespace crypto
