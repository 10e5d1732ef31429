#pragma once

#include "crypto/Crypto.h"
#include "secure/Buffer.h"

namespace SCE {

// One digest with AlgInfoMD5, AlgInfoSHA1 or AlgInfoSHA256.
class Digest {
public:
    explicit Digest(const crypto::InfoDescriptor& type);

    // 0 for any other type.
    static size_t SizeOf(const crypto::InfoDescriptor& type);
    static std::optional<Buffer> Compute(const crypto::InfoDescriptor& type, ByteView bytes);

    void Update(ByteView bytes);
    // Nothing when this or any earlier step failed.
    std::optional<Buffer> Final();

private:
    void Check(crypto::CryptoStatus status);

    crypto::AlgorithmHandle m_object;  // null after a failure, so that every later call fails too
    size_t m_size;
};

}  // namespace SCE
