/*
 * Rebuilds a split secret by feeding each share to the library's secret-sharing decryption;
 * Combine turns a failed status into nothing, so a half-built secret is not returned.
 */
#include "secure/tools/SecretSplitter.h"

#include "crypto/Crypto.h"

namespace SCE {
namespace {

using namespace crypto;

CryptoStatus CombineInto(std::span<const ByteView> shares, Buffer& secret) {
    AlgorithmHandle combiner;
    size_t written = 0;
    CRYPTO_TRY(
        MakeAlgorithm(AlgInfoSecretSharing, Threshold{static_cast<uint32_t>(shares.size())}, combiner));
    CRYPTO_TRY(CryptoDecryptInit(combiner.get(), nullptr, {}));
    for (const ByteView share : shares)
        CRYPTO_TRY(CryptoDecryptUpdate(combiner.get(), {}, &written, share));
    // Room for one share, not for all together: three 33-byte shares give 33 bytes, which SetSize
    // cuts to what was written.
    secret = Buffer(shares.front().size());
    CRYPTO_TRY(CryptoDecryptFinal(combiner.get(), secret, &written));
    secret.SetSize(written);
    return CryptoStatus::Ok;
}

}  // namespace

std::optional<Buffer> secretSplitter::Combine(std::span<const ByteView> shares) {
    Buffer secret;
    if (CombineInto(shares, secret) != CryptoStatus::Ok) return std::nullopt;
    return secret;
}

}  // namespace SCE
