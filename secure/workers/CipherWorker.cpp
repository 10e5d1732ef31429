#include "secure/workers/CipherWorker.h"

#include "secure/workers/CngWorkers.h"
#include "secure/workers/LibraryWorkers.h"

namespace SCE {
namespace {

template <typename Library, typename Cbc, typename Gcm>
Status MakeWorker(const AesChoice& choice, const Key& key, ByteView iv, WorkerPtr& worker) {
    worker.reset();
    switch (choice.provider) {
        case Provider::Library:
            worker = std::make_unique<Library>(key, *choice.cipher, iv);
            return Status::Ok;
        case Provider::Cng:
            if (key.Length() != kAes256KeySize) return Status::TooShort;
            if (choice.mode == ChainingMode::Cbc) worker = std::make_unique<Cbc>(key.Bytes(), iv);
            if (choice.mode == ChainingMode::Gcm) worker = std::make_unique<Gcm>(key.Bytes());
            return Status::Ok;
    }
    return Status::UnknownProvider;
}

}  // namespace

Status MakeEncryptWorker(const AesChoice& choice, const Key& key, ByteView iv, WorkerPtr& worker) {
    return MakeWorker<Encrypt, CNGCBCEncrypt, CNGGCMEncrypt>(choice, key, iv, worker);
}

Status MakeDecryptWorker(const AesChoice& choice, const Key& key, ByteView iv, WorkerPtr& worker) {
    return MakeWorker<Decrypt, CNGCBCDecrypt, CNGGCMDecrypt>(choice, key, iv, worker);
}

}  // namespace SCE
