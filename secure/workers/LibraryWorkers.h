// The workers over the cryptographic library: AES-CBC with its IV as the parameter, or an RSA padding.
#pragma once

#include "secure/workers/CipherWorker.h"

namespace SCE {

class LibraryWorker : public ISCEAESEncryptDecrypt {
public:
    std::optional<Buffer> ProcessBuffer(ByteView input) override;

protected:
    struct Calls;

    LibraryWorker(const Calls& calls, const Key& key, const crypto::InfoDescriptor& type,
                  const crypto::InfoValue& parameter, bool needsRandom);

private:
    crypto::CryptoStatus Run(ByteView input, Buffer& output);

    const Calls& m_calls;
    crypto::AlgorithmHandle m_object;  // null after a failure
    size_t m_mostGrowth;
    bool m_needsRandom;
};

class Encrypt final : public LibraryWorker {
public:
    Encrypt(const Key& key, const crypto::InfoDescriptor& type, const crypto::InfoValue& parameter = {});
};

class Decrypt final : public LibraryWorker {
public:
    Decrypt(const Key& key, const crypto::InfoDescriptor& type, const crypto::InfoValue& parameter = {});
};

}  // namespace SCE
