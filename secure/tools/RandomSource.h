#pragma once

#include "crypto/Crypto.h"
#include "secure/Buffer.h"

namespace SCE {

// The library's SHA-1 generator, seeded with a digest of the system's state. Make one for each purpose.
class randgen {
public:
    randgen();

    bool IsReady() const { return m_object != nullptr; }
    // Nothing unless it is ready.
    std::optional<Buffer> Generate(size_t length);
    // Null unless it is ready: an unseeded generator is never handed out.
    crypto::AlgorithmObject* GetAlgorithmObject() const { return m_object.get(); }

private:
    crypto::CryptoStatus Seed();

    crypto::AlgorithmHandle m_object;
};

}  // namespace SCE
