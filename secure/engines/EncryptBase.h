#pragma once

#include <array>

#include "crypto/Memory.h"
#include "secure/SecureObject.h"
#include "secure/workers/CipherWorker.h"

namespace SCE {

// The configuration, the keys and the pipeline of the cipher engines. Protected data is
//
//     [version header] [digest block] payload
//
// as the flags decide; a family says only how the last two are sealed. Keys and the IV, once set,
// built or drawn, stay for the engine's life.
class EncryptBase : public ISecureObject {
public:
    Status EncryptBytes(ByteView bytes, Buffer& output, const char* keyFile) final;
    Status DecryptBytes(ByteView bytes, Buffer& output, const char* keyFile) final;
    void SetPointerProperty(PointerProperty id, const crypto::InfoDescriptor& type) override;
    void SetBytesProperty(BytesProperty id, ByteView bytes) final;
    void SetIntegerProperty(IntegerProperty id, uint32_t value, uint32_t secondValue) final;

protected:
    // What sets the AES-256 classes apart: 32-byte keys and SHA-256.
    void UseAes256(const crypto::InfoDescriptor& cipher);

    bool Has(EngineFlag flag) const { return (m_flags & flag) != 0; }

    // The building blocks. Each replaces `data` with its result, which is armoured or stripped of its
    // armour as the flags say.
    Status RSAEncryptBlock(const char* keyFile, Buffer& data);
    Status RSADecryptBlock(const char* keyFile, Buffer& data);
    Status AESEncryptPayload(Buffer& data);
    Status AESDecryptPayload(Buffer& data);

    // A key block is the digest, the payload key and, unless it comes from the bag, the IV. These turn
    // a digest into a key block, and a key block back into its digest.
    Status BuildKeyBlock(Buffer& data) const;
    Status ParseKeyBlock(Buffer& data);

    // Each takes its leading block off `data`, where something must follow it.
    Status SplitRSABlock(Buffer& data, Buffer& block) const;
    Status SplitDigestBlock(Buffer& data, Buffer& block) const;

private:
    using Shares = std::array<crypto::SecureBytes, 3>;

    virtual Status SealPayload(const char* keyFile, Buffer& data) = 0;
    virtual Status OpenPayload(const char* keyFile, Buffer& data) = 0;
    virtual Status SealDigest(const char* keyFile, Buffer& data) = 0;
    // Takes the digest block off `data` and opens it.
    virtual Status OpenDigest(const char* keyFile, Buffer& data, Buffer& digest) = 0;

    // EncryptBase.cpp
    Status EncryptPipeline(const char* keyFile, Buffer& data);
    Status DecryptPipeline(const char* keyFile, Buffer& data);
    size_t DigestSize() const;
    static Status EncodeBase64(Buffer& data);
    Status AddArmour(Buffer& data) const;
    Status StripArmour(Buffer& data) const;
    Status SplitBlock(size_t unarmouredSize, Buffer& data, Buffer& block) const;
    Status BuildVersionHeader(Buffer& header) const;
    Status CheckVersionHeader(Buffer& data) const;
    Status ComputeDigest(ByteView plaintext, Buffer& digest) const;
    Status VerifyDigest(ByteView plaintext, ByteView digest) const;

    // EncryptBaseAes.cpp
    bool IsAES256() const;
    void SetIV(ByteView iv);
    void SetKeyMaterial(ByteView material);
    std::optional<Buffer> DeriveKey(ByteView material) const;
    Status SetPayloadKey(Buffer bytes);
    Status GenerateIV();
    Status GeneratePayloadKey();
    Status EnsureKeyAndIV();

    // EncryptBaseRsa.cpp
    bool UsesPrivateKey() const;
    size_t RSABlockSize() const;
    size_t MaxPKCS1Plaintext() const;
    size_t MaxOAEPPlaintext() const;
    const Key* GetRSAKey(const char* keyFile);
    std::optional<Key> DecodeRSAKey(ByteView text) const;
    std::optional<Key> LoadRSAKeyFromFile(const char* path) const;
    std::optional<Key> CombineRSAKeyShares() const;
    std::optional<Key> LoadRSAKeyFromBlob() const { return DecodeRSAKey(m_keyBlob); }

    uint32_t m_flags = 0;
    uint32_t m_schemeId = 0;
    uint32_t m_version = 0;
    const crypto::InfoDescriptor* m_digestType = &crypto::AlgInfoSHA1;

    AesChoice m_aes;
    size_t m_keyLength = 16;
    std::optional<Key> m_payloadKey;
    std::optional<crypto::Wiped<std::array<uint8_t, kAesBlockSize>>> m_iv;

    const crypto::InfoDescriptor* m_rsaPadding = nullptr;
    uint32_t m_modulusBits = 0;
    Shares m_publicShares;
    Shares m_privateShares;
    Buffer m_keyBlob;
    std::optional<Key> m_rsaKey;
};

}  // namespace SCE
