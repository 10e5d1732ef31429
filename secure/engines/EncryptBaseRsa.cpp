// The RSA key of an engine, and the single blocks made with it.
#include "secure/Steps.h"
#include "secure/engines/EncryptBase.h"
#include "secure/tools/Codec.h"
#include "secure/tools/Files.h"
#include "secure/tools/SecretSplitter.h"
#include "secure/workers/LibraryWorkers.h"

namespace SCE {
namespace {

using namespace crypto;

constexpr size_t kDefaultModulusBits = 1024;
constexpr size_t kPkcs1Overhead = 11;
constexpr size_t kOaepOverhead = 42;

}  // namespace

bool EncryptBase::UsesPrivateKey() const {
    return m_rsaPadding == &AlgInfoRSAPKCS1Private || m_rsaPadding == &AlgInfoRSAOAEPPrivate ||
           m_rsaPadding == &AlgInfoRSAPrivate;
}

size_t EncryptBase::RSABlockSize() const {
    return ((m_modulusBits != 0 ? m_modulusBits : kDefaultModulusBits) + 7) / 8;
}

size_t EncryptBase::MaxPKCS1Plaintext() const {
    return std::max(RSABlockSize(), kPkcs1Overhead) - kPkcs1Overhead;
}

size_t EncryptBase::MaxOAEPPlaintext() const {
    return std::max(RSABlockSize(), kOaepOverhead) - kOaepOverhead;
}

Status EncryptBase::SplitRSABlock(Buffer& data, Buffer& block) const {
    return SplitBlock(RSABlockSize(), data, block);
}

// A key file that is named is the only source. Otherwise the shares go before the blob.
const Key* EncryptBase::GetRSAKey(const char* keyFile) {
    if (m_rsaKey) return &*m_rsaKey;
    if (keyFile && *keyFile != '\0') {
        m_rsaKey = LoadRSAKeyFromFile(keyFile);
    } else {
        m_rsaKey = CombineRSAKeyShares();
        if (!m_rsaKey) m_rsaKey = LoadRSAKeyFromBlob();
    }
    return m_rsaKey ? &*m_rsaKey : nullptr;
}

std::optional<Key> EncryptBase::DecodeRSAKey(ByteView text) const {
    std::optional<Buffer> encoding = Decode(text);
    if (!encoding) return std::nullopt;
    return Key::Make(UsesPrivateKey() ? KeyInfoRSAPrivateBER : KeyInfoRSAPublicBER, std::move(*encoding));
}

std::optional<Key> EncryptBase::LoadRSAKeyFromFile(const char* path) const {
    const std::optional<Buffer> text = ReadKeyFile(path);
    return text ? DecodeRSAKey(*text) : std::nullopt;
}

std::optional<Key> EncryptBase::CombineRSAKeyShares() const {
    const auto& [first, second, third] = UsesPrivateKey() ? m_privateShares : m_publicShares;
    const std::optional<Buffer> text = secretSplitter::Combine(std::array<ByteView, 3>{first, second, third});
    return text ? DecodeRSAKey(*text) : std::nullopt;
}

Status EncryptBase::RSAEncryptBlock(const char* keyFile, Buffer& data) {
    const bool oaep = m_rsaPadding == &AlgInfoRSAOAEPPrivate || m_rsaPadding == &AlgInfoRSAOAEPPublic;
    if (data.Size() > (oaep ? MaxOAEPPlaintext() : MaxPKCS1Plaintext())) return Status::TooLongForBlock;
    const Key* key = GetRSAKey(keyFile);
    if (!key) return Status::NoKey;
    if (!m_rsaPadding) return Status::EncryptFailed;
    CRYPTO_TRY(Take(Encrypt(*key, *m_rsaPadding).ProcessBuffer(data), data, Status::EncryptFailed));
    return AddArmour(data);
}

Status EncryptBase::RSADecryptBlock(const char* keyFile, Buffer& data) {
    const Key* key = GetRSAKey(keyFile);
    if (!key) return Status::NoKey;
    CRYPTO_TRY(StripArmour(data));
    if (!m_rsaPadding) return Status::DecryptFailed;
    return Take(Decrypt(*key, *m_rsaPadding).ProcessBuffer(data), data, Status::DecryptFailed);
}

}  // namespace SCE
