/*
 * Runs a message through the library's init, update and final calls. A direction is a constant
 * table of function pointers, so LibraryWorker holds the logic once, and Encrypt and Decrypt only
 * choose a table and say whether random data is needed. The constructor sets up the algorithm
 * object, which ProcessBuffer drops at the first failure.
 */
#include "secure/workers/LibraryWorkers.h"

#include "secure/tools/RandomSource.h"

namespace SCE {

using namespace crypto;

struct LibraryWorker::Calls {
    static const Calls kEncrypting;
    static const Calls kDecrypting;

    const MethodList& methods;
    decltype(CryptoEncryptInit)* init;
    decltype(CryptoEncryptUpdate)* update;
    decltype(CryptoEncryptFinal)* final;
};

constinit const LibraryWorker::Calls LibraryWorker::Calls::kEncrypting{
    EncryptMethodList, CryptoEncryptInit, CryptoEncryptUpdate, CryptoEncryptFinal};
constinit const LibraryWorker::Calls LibraryWorker::Calls::kDecrypting{
    DecryptMethodList, CryptoDecryptInit, CryptoDecryptUpdate, CryptoDecryptFinal};

// A message grows by a block of padding, or to one RSA block, which is shorter than its key's encoding.
LibraryWorker::LibraryWorker(const Calls& calls, const Key& key, const InfoDescriptor& type,
                             const InfoValue& parameter, bool needsRandom)
    : m_calls(calls), m_mostGrowth(std::max(kAesBlockSize, key.Length())), m_needsRandom(needsRandom) {
    // The constructor reports nothing; a null m_object is the mark of a failed set-up.
    if (MakeAlgorithm(type, parameter, m_object) != CryptoStatus::Ok ||
        calls.init(m_object.get(), key.GetKeyObject(), calls.methods, nullptr) != CryptoStatus::Ok)
        m_object.reset();
}

std::optional<Buffer> LibraryWorker::ProcessBuffer(ByteView input) {
    // Room for the worst case: with a 32-byte AES key, 100 bytes of input get 132, of which
    // padding fills 112.
    Buffer output(input.size() + m_mostGrowth);
    if (Run(input, output) == CryptoStatus::Ok) return output;
    m_object.reset();
    return std::nullopt;
}

CryptoStatus LibraryWorker::Run(ByteView input, Buffer& output) {
    // Declared outside the calls because `random` points into it and both of them use it.
    std::optional<randgen> source;
    AlgorithmObject* random = m_needsRandom ? source.emplace().GetAlgorithmObject() : nullptr;
    size_t body = 0;
    size_t tail = 0;
    CRYPTO_TRY(m_calls.update(m_object.get(), output, &body, input, random, nullptr));
    // The final part goes right behind the body: a body of 96 and a tail of 16 make 112 bytes.
    CRYPTO_TRY(m_calls.final(m_object.get(), ByteSpan(output).subspan(body), &tail, random, nullptr));
    output.SetSize(body + tail);
    return CryptoStatus::Ok;
}

// The descriptors are compared by address, so a copy of either RSA descriptor would not count as
// needing random data.
Encrypt::Encrypt(const Key& key, const InfoDescriptor& type, const InfoValue& parameter)
    : LibraryWorker(Calls::kEncrypting, key, type, parameter,
                    /*needsRandom=*/&type == &AlgInfoRSAPKCS1Public || &type == &AlgInfoRSAOAEPPublic) {}

Decrypt::Decrypt(const Key& key, const InfoDescriptor& type, const InfoValue& parameter)
    : LibraryWorker(Calls::kDecrypting, key, type, parameter, /*needsRandom=*/false) {}

}  // namespace SCE
