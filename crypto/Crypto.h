// The public calls of the cryptographic library.
//
// An algorithm object is created, bound to one info type, initialised, given any number of Updates
// and a Final, and destroyed. Init may be repeated at any time; a failed Init leaves the object
// uninitialised. A key is created, set once, and may be destroyed as soon as its Inits have returned.
//
// Update and Final write to the front of `output`, which must not overlap the input, and report the
// length in `*written`.
//
// Nothing throws and nothing is shared: different objects may be used on different threads, one
// object by one thread at a time. The arithmetic is not hardened against timing attacks.
#pragma once

#include <memory>

#include "crypto/Cancel.h"
#include "crypto/InfoTypes.h"
#include "crypto/Status.h"

namespace crypto {

struct AlgorithmObject;
struct KeyObject;
struct AlgorithmMethod;

// The implementations an Init may choose from, tried in order.
using MethodList = std::span<const AlgorithmMethod* const>;

extern const MethodList DigestMethodList;
extern const MethodList RandomMethodList;
extern const MethodList EncryptMethodList;
extern const MethodList DecryptMethodList;

// Destroy wipes all the object holds, accepts null, and nulls the caller's handle.
CryptoStatus CryptoCreateAlgorithm(AlgorithmObject** object);
void CryptoDestroyAlgorithm(AlgorithmObject** object);
CryptoStatus CryptoCreateKey(KeyObject** key);
void CryptoDestroyKey(KeyObject** key);

// A refused parameter leaves the object or key as it was.
CryptoStatus CryptoSetAlgorithmInfo(AlgorithmObject* object, const InfoDescriptor& type,
                                    const InfoValue& parameter = {});
CryptoStatus CryptoSetKeyInfo(KeyObject* key, const InfoDescriptor& type, const InfoValue& parameter);

// The object's parameter or the key in the form `type`, converted once and valid until its owner is
// destroyed.
CryptoStatus GetAlgorithmInfo(AlgorithmObject* object, const InfoDescriptor& type, InfoValue& value);
CryptoStatus GetKeyInfo(KeyObject* key, const InfoDescriptor& type, InfoValue& value);

CryptoStatus CryptoEncodeInit(AlgorithmObject* object);
CryptoStatus CryptoEncodeUpdate(AlgorithmObject* object, ByteSpan output, size_t* written, ByteView input);
CryptoStatus CryptoEncodeFinal(AlgorithmObject* object, ByteSpan output, size_t* written);
CryptoStatus CryptoDecodeInit(AlgorithmObject* object);
CryptoStatus CryptoDecodeUpdate(AlgorithmObject* object, ByteSpan output, size_t* written, ByteView input);
CryptoStatus CryptoDecodeFinal(AlgorithmObject* object, ByteSpan output, size_t* written);

// Update refuses a null view, even an empty one. Final starts the next digest.
CryptoStatus CryptoDigestInit(AlgorithmObject* object, KeyObject* key, MethodList methods,
                              const CancelCallback* cancel = nullptr);
CryptoStatus CryptoDigestUpdate(AlgorithmObject* object, ByteView input,
                                const CancelCallback* cancel = nullptr);
CryptoStatus CryptoDigestFinal(AlgorithmObject* object, ByteSpan output, size_t* written,
                               const CancelCallback* cancel = nullptr);

// The generator is deterministic: it is as unpredictable as the seeds given to Update.
CryptoStatus CryptoRandomInit(AlgorithmObject* random, MethodList methods,
                              const CancelCallback* cancel = nullptr);
CryptoStatus CryptoRandomUpdate(AlgorithmObject* random, ByteView seed,
                                const CancelCallback* cancel = nullptr);
CryptoStatus CryptoGenerateRandomBytes(AlgorithmObject* random, ByteSpan output,
                                       const CancelCallback* cancel = nullptr);

// `random` feeds the RSA paddings and secret splitting; the other algorithms need none.
CryptoStatus CryptoEncryptInit(AlgorithmObject* object, KeyObject* key, MethodList methods,
                               const CancelCallback* cancel = nullptr);
CryptoStatus CryptoEncryptUpdate(AlgorithmObject* object, ByteSpan output, size_t* written, ByteView input,
                                 AlgorithmObject* random = nullptr, const CancelCallback* cancel = nullptr);
CryptoStatus CryptoEncryptFinal(AlgorithmObject* object, ByteSpan output, size_t* written,
                                AlgorithmObject* random = nullptr, const CancelCallback* cancel = nullptr);
CryptoStatus CryptoDecryptInit(AlgorithmObject* object, KeyObject* key, MethodList methods,
                               const CancelCallback* cancel = nullptr);
CryptoStatus CryptoDecryptUpdate(AlgorithmObject* object, ByteSpan output, size_t* written, ByteView input,
                                 AlgorithmObject* random = nullptr, const CancelCallback* cancel = nullptr);
CryptoStatus CryptoDecryptFinal(AlgorithmObject* object, ByteSpan output, size_t* written,
                                AlgorithmObject* random = nullptr, const CancelCallback* cancel = nullptr);

// A running digest or RC4 stream as bytes that only this build can read. The blob belongs to the
// object and is rewritten by the next save. Restore binds and initialises a newly created object.
CryptoStatus SaveAlgorithmState(AlgorithmObject* object, ByteView& blob);
CryptoStatus RestoreAlgorithmState(AlgorithmObject* object, const InfoDescriptor& type, ByteView blob,
                                   MethodList methods);

struct HandleDelete {
    void operator()(AlgorithmObject* object) const { CryptoDestroyAlgorithm(&object); }
    void operator()(KeyObject* key) const { CryptoDestroyKey(&key); }
};

using AlgorithmHandle = std::unique_ptr<AlgorithmObject, HandleDelete>;
using KeyHandle = std::unique_ptr<KeyObject, HandleDelete>;

// Create and Set in one step. The handle is null after a failure.
CryptoStatus MakeAlgorithm(const InfoDescriptor& type, const InfoValue& parameter, AlgorithmHandle& object);
CryptoStatus MakeKey(const InfoDescriptor& type, const InfoValue& parameter, KeyHandle& key);

}  // namespace crypto
