// The payload key and IV of an engine, and the AES blocks made with them.
#include "secure/Steps.h"
#include "secure/engines/EncryptBase.h"
#include "secure/tools/Digest.h"
#include "secure/tools/RandomSource.h"
#include "secure/workers/CngWorkers.h"

namespace SCE {
namespace {

// Persisted: data sealed with a derived or a short key depends on these. None of them is secret.
constexpr std::string_view kSalt = "ZQPEX/v1";
constexpr std::string_view kDerivedKeyFiller = "fillbyte";
constexpr uint8_t kKeyFill = 0xAA;
constexpr uint8_t kIVFill = 0xBB;

constexpr size_t kAes128KeySize = 16;
constexpr size_t kAes192KeySize = 24;

// Cuts `bytes` to the target's length, or fills it up.
void Fit(ByteSpan target, ByteView bytes, uint8_t fill) {
    std::ranges::fill(crypto::CopyBytes(target, bytes.first(std::min(bytes.size(), target.size()))), fill);
}

size_t SmallestKeyFor(size_t materialLength) {
    if (materialLength <= kAes128KeySize) return kAes128KeySize;
    return materialLength <= kAes192KeySize ? kAes192KeySize : kAes256KeySize;
}

}  // namespace

void EncryptBase::UseAes256(const crypto::InfoDescriptor& cipher) {
    m_keyLength = kAes256KeySize;
    m_aes.cipher = &cipher;
    m_digestType = &crypto::AlgInfoSHA256;
}

bool EncryptBase::IsAES256() const {
    return m_aes.cipher == &crypto::AlgInfoAES256CBC || m_aes.mode != ChainingMode::None;
}

void EncryptBase::SetIV(ByteView iv) {
    Fit(m_iv.emplace(), iv, kIVFill);
}

// A failure leaves the engine without a key, which deciphering reports.
void EncryptBase::SetKeyMaterial(ByteView material) {
    m_payloadKey.reset();
    std::optional<Buffer> key;
    if (Has(kDerivedKey))
        key = DeriveKey(material);
    else
        Fit(key.emplace(IsAES256() ? kAes256KeySize : SmallestKeyFor(material.size())), material, kKeyFill);
    if (key && SetPayloadKey(std::move(*key)) == Status::Ok) m_keyLength = m_payloadKey->Length();
}

std::optional<Buffer> EncryptBase::DeriveKey(ByteView material) const {
    Digest digest(IsAES256() ? crypto::AlgInfoSHA256 : crypto::AlgInfoSHA1);
    digest.Update(material);
    digest.Update(crypto::TextBytes(kSalt));
    std::optional<Buffer> key = digest.Final();
    if (!key || IsAES256()) return key;
    return key->Append(crypto::TextBytes(kDerivedKeyFiller).first(kAes192KeySize - key->Size()));
}

Status EncryptBase::SetPayloadKey(Buffer bytes) {
    return Take(Key::Make(crypto::KeyInfoItem, std::move(bytes)), m_payloadKey, Status::NoKey);
}

Status EncryptBase::GenerateIV() {
    const std::optional<Buffer> drawn = randgen().Generate(kAesBlockSize);
    if (!drawn) return Status::NoKey;
    SetIV(*drawn);
    return Status::Ok;
}

Status EncryptBase::GeneratePayloadKey() {
    std::optional<Buffer> drawn = randgen().Generate(m_keyLength);
    return drawn ? SetPayloadKey(std::move(*drawn)) : Status::NoKey;
}

Status EncryptBase::EnsureKeyAndIV() {
    if (!m_iv) CRYPTO_TRY(GenerateIV());
    return m_payloadKey ? Status::Ok : GeneratePayloadKey();
}

Status EncryptBase::AESEncryptPayload(Buffer& data) {
    CRYPTO_TRY(EnsureKeyAndIV());
    WorkerPtr worker;
    CRYPTO_TRY(MakeEncryptWorker(m_aes, *m_payloadKey, *m_iv, worker));
    if (!worker) return Status::EncryptFailed;
    std::optional<Buffer> sealed = worker->ProcessBuffer(data);
    const Status reason = worker->GetLastError();
    CRYPTO_TRY(Take(std::move(sealed), data, reason == Status::NoError ? Status::EncryptFailed : reason));
    return AddArmour(data);
}

Status EncryptBase::AESDecryptPayload(Buffer& data) {
    CRYPTO_TRY(StripArmour(data));
    // GCM data carries its own nonce.
    if (!m_payloadKey || (!m_iv && m_aes.mode != ChainingMode::Gcm)) return Status::NoKey;
    WorkerPtr worker;
    CRYPTO_TRY(MakeDecryptWorker(m_aes, *m_payloadKey, m_iv ? ByteView(*m_iv) : ByteView(), worker));
    return worker ? Take(worker->ProcessBuffer(data), data, Status::DecryptFailed) : Status::DecryptFailed;
}

Status EncryptBase::SplitDigestBlock(Buffer& data, Buffer& block) const {
    const size_t padded = (DigestSize() / kAesBlockSize + 1) * kAesBlockSize;
    return SplitBlock(m_aes.mode == ChainingMode::Gcm ? kGcmOverhead + DigestSize() : padded, data, block);
}

Status EncryptBase::BuildKeyBlock(Buffer& data) const {
    if (!m_payloadKey || !m_iv) return Status::NoKey;
    CRYPTO_TRY(Take(data.Append(m_payloadKey->Bytes()), data, Status::JoinFailed));
    return Has(kIVFromBag) ? Status::Ok : Take(data.Append(*m_iv), data, Status::JoinFailed);
}

Status EncryptBase::ParseKeyBlock(Buffer& data) {
    const auto& smallestDigest =
        m_aes.provider == Provider::Cng ? crypto::AlgInfoSHA256 : crypto::AlgInfoSHA1;
    if (data.Size() <= Digest::SizeOf(smallestDigest)) return Status::TooShort;
    std::optional<Buffer::Parts> parts = data.Split(DigestSize());
    if (!parts || parts->tail.IsEmpty()) return Status::SplitFailed;
    data = std::move(parts->head);

    Buffer& key = parts->tail;
    if (!Has(kIVFromBag)) {
        if (key.Size() < m_keyLength + kAesBlockSize) return Status::TooShort;
        SetIV(ByteView(key).subspan(m_keyLength));
        key.SetSize(m_keyLength);
    }
    return SetPayloadKey(std::move(key));
}

}  // namespace SCE
