/*
 * Picks the worker class for a provider, a chaining mode and a direction. Both public functions go
 * through one template, which takes the library class and the CNG factory of its direction, so the
 * two directions share the same checks.
 */
#include "secure/workers/CipherWorker.h"

#include "secure/workers/CngWorkers.h"
#include "secure/workers/LibraryWorkers.h"

namespace SCE {
namespace {

WorkerPtr MakeCNGEncryptWorker(ByteView key, ByteView iv, ChainingMode mode) {
    if (mode == ChainingMode::Cbc) return std::make_unique<CNGCBCEncrypt>(key, iv);
    return mode == ChainingMode::Gcm ? std::make_unique<CNGGCMEncrypt>(key) : nullptr;
}

WorkerPtr MakeCNGDecryptWorker(ByteView key, ByteView iv, ChainingMode mode) {
    if (mode == ChainingMode::Cbc) return std::make_unique<CNGCBCDecrypt>(key, iv);
    return mode == ChainingMode::Gcm ? std::make_unique<CNGGCMDecrypt>(key) : nullptr;
}

template <typename Library, auto MakeCng>
Status MakeWorker(const AesChoice& choice, const Key& key, ByteView iv, WorkerPtr& worker) {
    // Cleared first, so that an error does not leave the caller holding an earlier worker.
    worker.reset();
    switch (choice.provider) {
        case Provider::Library:
            worker = std::make_unique<Library>(key, *choice.cipher, iv);
            return Status::Ok;
        case Provider::Cng:
            // Tested before the worker is built, which would otherwise exist but have failed its
            // set-up. A longer key gives TooShort as well.
            if (key.Length() != kAes256KeySize) return Status::TooShort;
            worker = MakeCng(key.Bytes(), iv, choice.mode);
            return Status::Ok;
    }
    return Status::UnknownProvider;
}

}  // namespace

Status MakeEncryptWorker(const AesChoice& choice, const Key& key, ByteView iv, WorkerPtr& worker) {
    return MakeWorker<Encrypt, MakeCNGEncryptWorker>(choice, key, iv, worker);
}

Status MakeDecryptWorker(const AesChoice& choice, const Key& key, ByteView iv, WorkerPtr& worker) {
    return MakeWorker<Decrypt, MakeCNGDecryptWorker>(choice, key, iv, worker);
}

}  // namespace SCE
