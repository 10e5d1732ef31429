// RSA keys and OAEP parameters from outside. What is accepted must encode to a form that reads back
// unchanged, and must be safe to compute with.
#include <array>
#include <cstdlib>

#include "crypto/Crypto.h"

using namespace crypto;

namespace {

// Reads the input as a public key, as a private key and as OAEP parameters, and aborts when
// something accepted cannot be written out again. For keys, TryKey also reads the written form
// back, compares the two encodings, and runs one encryption with the key.
ByteView Encoding(const KeyHandle& key, const InfoDescriptor& type) {
    InfoValue value;
    if (GetKeyInfo(key.get(), type, value) != CryptoStatus::Ok) std::abort();
    return std::get<ByteView>(value);
}

CryptoStatus Encrypt(const InfoDescriptor& padding, const KeyHandle& key) {
    AlgorithmHandle random;
    AlgorithmHandle rsa;
    // Room for the longest modulus that the RSA methods take, 4096 / 8 = 512 bytes.
    std::array<uint8_t, 512> block;
    size_t written = 0;
    CRYPTO_TRY(MakeAlgorithm(AlgInfoRandomSHA1, {}, random));
    CRYPTO_TRY(CryptoRandomInit(random.get(), RandomMethodList));
    CRYPTO_TRY(MakeAlgorithm(padding, {}, rsa));
    CRYPTO_TRY(CryptoEncryptInit(rsa.get(), key.get(), EncryptMethodList));
    return CryptoEncryptFinal(rsa.get(), block, &written, random.get());
}

void TryKey(const InfoDescriptor& type, const InfoDescriptor& padding, ByteView input) {
    KeyHandle key;
    if (MakeKey(type, input, key) != CryptoStatus::Ok) return;
    KeyHandle again;
    // The input itself is not compared, as BER allows several encodings of one value. The first
    // encoding is held against the second instead.
    const ByteView der = Encoding(key, type);
    if (MakeKey(type, der, again) != CryptoStatus::Ok || !ItemEquals(der, Encoding(again, type)))
        std::abort();
    (void)Encrypt(padding, key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteView input(data, size);
    TryKey(KeyInfoRSAPublicBER, AlgInfoRSAOAEPPublic, input);
    TryKey(KeyInfoRSAPrivateBER, AlgInfoRSAPKCS1Private, input);

    AlgorithmHandle oaep;
    InfoValue identifier;
    // Refusing the parameters is a valid answer; accepting them and then failing to give them back
    // is not.
    if (MakeAlgorithm(AlgInfoRSAOAEPBER, input, oaep) == CryptoStatus::Ok &&
        GetAlgorithmInfo(oaep.get(), AlgInfoRSAOAEPBER, identifier) != CryptoStatus::Ok)
        std::abort();
    return 0;
}
