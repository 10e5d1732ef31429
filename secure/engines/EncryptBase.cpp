// An engine's properties and its two pipelines.
#include "secure/engines/EncryptBase.h"

#include "secure/SecureVersionSignature.h"
#include "secure/Steps.h"
#include "secure/tools/Codec.h"
#include "secure/tools/Digest.h"

namespace SCE {
namespace {

void Keep(crypto::SecureBytes& share, ByteView bytes) {
    if (!share.Assign(bytes)) throw std::bad_alloc();
}

Status Prepend(const Buffer& front, Buffer& data) {
    return Take(front.Append(data), data, Status::JoinFailed);
}

// Runs a pipeline on a copy, so that the caller sees either all of its work or none.
template <typename Pipeline>
Status RunOnCopy(ByteView bytes, Buffer& output, Pipeline pipeline) {
    return CatchOutOfMemory([&] {
        Buffer data(bytes);
        CRYPTO_TRY(pipeline(data));
        output = std::move(data);
        return Status::Ok;
    });
}

}  // namespace

void EncryptBase::SetPointerProperty(PointerProperty id, const crypto::InfoDescriptor& type) {
    switch (id) {
        case PointerProperty::Digest: m_digestType = &type; break;
        case PointerProperty::Cipher: m_aes.cipher = &type; break;
        case PointerProperty::RsaPadding: m_rsaPadding = &type; break;
    }
}

void EncryptBase::SetBytesProperty(BytesProperty id, ByteView bytes) {
    switch (id) {
        case BytesProperty::IV: SetIV(bytes); break;
        case BytesProperty::KeyMaterial: SetKeyMaterial(bytes); break;
        case BytesProperty::PublicShare1: Keep(m_publicShares[0], bytes); break;
        case BytesProperty::PublicShare2: Keep(m_publicShares[1], bytes); break;
        case BytesProperty::PublicShare3: Keep(m_publicShares[2], bytes); break;
        case BytesProperty::PrivateShare1: Keep(m_privateShares[0], bytes); break;
        case BytesProperty::PrivateShare2: Keep(m_privateShares[1], bytes); break;
        case BytesProperty::PrivateShare3: Keep(m_privateShares[2], bytes); break;
        case BytesProperty::KeyBlob:
            if (!bytes.empty()) m_keyBlob = Buffer(bytes);
            break;
    }
}

void EncryptBase::SetIntegerProperty(IntegerProperty id, uint32_t value, uint32_t secondValue) {
    switch (id) {
        case IntegerProperty::SchemeAndVersion:
            m_schemeId = value;
            m_version = secondValue;
            break;
        case IntegerProperty::Flags: m_flags |= value; break;
        case IntegerProperty::Variant:
            if (const auto variant = static_cast<EngineVariant>(value); UsesCng(variant)) {
                m_aes.provider = Provider::Cng;
                m_aes.mode = variant == EngineVariant::CngCbc ? ChainingMode::Cbc : ChainingMode::Gcm;
            }
            break;
        case IntegerProperty::KeyLength: m_keyLength = value; break;
        case IntegerProperty::ModulusSize: m_modulusBits = value; break;
    }
}

Status EncryptBase::EncryptBytes(ByteView bytes, Buffer& output, const char* keyFile) {
    return RunOnCopy(bytes, output, [&](Buffer& data) { return EncryptPipeline(keyFile, data); });
}

Status EncryptBase::DecryptBytes(ByteView bytes, Buffer& output, const char* keyFile) {
    return RunOnCopy(bytes, output, [&](Buffer& data) { return DecryptPipeline(keyFile, data); });
}

// The payload comes first, because sealing it may draw the key and IV that a key block then carries.
Status EncryptBase::EncryptPipeline(const char* keyFile, Buffer& data) {
    Buffer block;
    if (Has(kDigestBlock)) CRYPTO_TRY(ComputeDigest(data, block));
    CRYPTO_TRY(Has(kCipherPayload) ? SealPayload(keyFile, data) : AddArmour(data));
    if (Has(kDigestBlock)) {
        CRYPTO_TRY(SealDigest(keyFile, block));
        CRYPTO_TRY(Prepend(block, data));
    }
    if (!Has(kVersionHeader)) return Status::Ok;
    CRYPTO_TRY(BuildVersionHeader(block));
    return Prepend(block, data);
}

Status EncryptBase::DecryptPipeline(const char* keyFile, Buffer& data) {
    if (Has(kVersionHeader)) CRYPTO_TRY(CheckVersionHeader(data));
    Buffer digest;
    if (Has(kDigestBlock)) CRYPTO_TRY(OpenDigest(keyFile, data, digest));
    CRYPTO_TRY(Has(kCipherPayload) ? OpenPayload(keyFile, data) : StripArmour(data));
    return Has(kDigestBlock) ? VerifyDigest(data, digest) : Status::Ok;
}

size_t EncryptBase::DigestSize() const {
    return Digest::SizeOf(*m_digestType);
}

Status EncryptBase::EncodeBase64(Buffer& data) {
    return Take(Encode(data), data, Status::EncodeFailed);
}

Status EncryptBase::AddArmour(Buffer& data) const {
    return Has(kArmour) ? EncodeBase64(data) : Status::Ok;
}

Status EncryptBase::StripArmour(Buffer& data) const {
    return Has(kArmour) ? Take(Decode(data), data, Status::DecodeFailed) : Status::Ok;
}

Status EncryptBase::SplitBlock(size_t unarmouredSize, Buffer& data, Buffer& block) const {
    std::optional<Buffer::Parts> parts =
        data.Split(Has(kArmour) ? EncodedSize(unarmouredSize) : unarmouredSize);
    if (!parts || parts->tail.IsEmpty()) return Status::TooShort;
    block = std::move(parts->head);
    data = std::move(parts->tail);
    return Status::Ok;
}

Status EncryptBase::BuildVersionHeader(Buffer& header) const {
    header = Buffer(SecureVersionSignature{static_cast<uint16_t>(m_version), m_schemeId}.Store());
    return AddArmour(header);
}

Status EncryptBase::CheckVersionHeader(Buffer& data) const {
    Buffer header;
    CRYPTO_TRY(SplitBlock(SecureVersionSignature::kSize, data, header));
    if (StripArmour(header) != Status::Ok) return Status::WrongVersion;
    const auto signature = SecureVersionSignature::Load(header);
    return signature.version == m_version && signature.schemeId == m_schemeId ? Status::Ok
                                                                              : Status::WrongVersion;
}

Status EncryptBase::ComputeDigest(ByteView plaintext, Buffer& digest) const {
    return Take(Digest::Compute(*m_digestType, plaintext), digest, Status::DigestFailed);
}

Status EncryptBase::VerifyDigest(ByteView plaintext, ByteView digest) const {
    Buffer computed;
    CRYPTO_TRY(ComputeDigest(plaintext, computed));
    return computed.Equals(digest) ? Status::Ok : Status::DigestMismatch;
}

}  // namespace SCE
