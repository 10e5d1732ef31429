// A worker runs one cipher in one direction, through the library or through Windows CNG.
#pragma once

#include "secure/SecureStatus.h"
#include "secure/tools/Key.h"

namespace SCE {

inline constexpr size_t kAesBlockSize = 16;
inline constexpr size_t kAes256KeySize = 32;

class ISCEAESEncryptDecrypt {
public:
    virtual ~ISCEAESEncryptDecrypt() = default;

    // One whole message. A worker that has failed, or could not be set up, gives nothing from then on.
    virtual std::optional<Buffer> ProcessBuffer(ByteView input) = 0;

    // Only the CNG workers say why they failed.
    virtual Status GetLastError() const { return Status::NoError; }
};

using WorkerPtr = std::unique_ptr<ISCEAESEncryptDecrypt>;

enum class Provider : uint32_t { Library = 1, Cng = 2 };
enum class ChainingMode : uint32_t { None = 0, Cbc = 1, Gcm = 2 };

struct AesChoice {
    Provider provider = Provider::Library;
    const crypto::InfoDescriptor* cipher = &crypto::AlgInfoAESCBC;  // the library's
    ChainingMode mode = ChainingMode::None;                         // CNG's
};

// The worker keeps no reference to the key or the IV. CNG takes only 32-byte keys (TooShort), and
// without a chaining mode gives Ok and no worker.
Status MakeEncryptWorker(const AesChoice& choice, const Key& key, ByteView iv, WorkerPtr& worker);
Status MakeDecryptWorker(const AesChoice& choice, const Key& key, ByteView iv, WorkerPtr& worker);

}  // namespace SCE
