// The engines: three cipher families, which differ in how they seal the payload and the digest, and
// one that only armours. The CNG classes reach CNG once they are given their variant.
#pragma once

#include "secure/engines/EncryptBase.h"

namespace SCE {

// One RSA block for each.
class RSAEncryption final : public EncryptBase {
    Status SealPayload(const char* keyFile, Buffer& data) override { return RSAEncryptBlock(keyFile, data); }
    Status OpenPayload(const char* keyFile, Buffer& data) override { return RSADecryptBlock(keyFile, data); }
    Status SealDigest(const char* keyFile, Buffer& data) override { return RSAEncryptBlock(keyFile, data); }
    Status OpenDigest(const char* keyFile, Buffer& data, Buffer& digest) override;
};

// AES for the payload, whose key travels with the digest in an RSA block.
class RSAAESEncryption : public EncryptBase {
    Status SealPayload(const char*, Buffer& data) final { return AESEncryptPayload(data); }
    Status OpenPayload(const char*, Buffer& data) final { return AESDecryptPayload(data); }
    Status SealDigest(const char* keyFile, Buffer& data) final;
    Status OpenDigest(const char* keyFile, Buffer& data, Buffer& digest) final;
};

// AES for both, under a key that the two sides already share.
class AESEncryption : public EncryptBase {
public:
    void SetPointerProperty(PointerProperty, const crypto::InfoDescriptor&) final {}

private:
    Status SealPayload(const char*, Buffer& data) final { return AESEncryptPayload(data); }
    Status OpenPayload(const char*, Buffer& data) final { return AESDecryptPayload(data); }
    Status SealDigest(const char*, Buffer& data) final { return AESEncryptPayload(data); }
    Status OpenDigest(const char* keyFile, Buffer& data, Buffer& digest) final;
};

class RSAAES256Encryption final : public RSAAESEncryption {
public:
    RSAAES256Encryption() { UseAes256(crypto::AlgInfoAES256CBC); }
};

class RSAAES256CNGEncryption final : public RSAAESEncryption {
public:
    RSAAES256CNGEncryption() { UseAes256(crypto::AlgInfoAESCBC); }
};

class AES256Encryption final : public AESEncryption {
public:
    AES256Encryption() { UseAes256(crypto::AlgInfoAES256CBC); }
};

class AES256CNGEncryption final : public AESEncryption {
public:
    AES256CNGEncryption() { UseAes256(crypto::AlgInfoAESCBC); }
};

// Base64 and nothing else. Both directions fail with EncodeFailed.
class RFC1113Encode final : public ISecureObject {
public:
    Status EncryptBytes(ByteView bytes, Buffer& output, const char* keyFile) override;
    Status DecryptBytes(ByteView bytes, Buffer& output, const char* keyFile) override;
};

}  // namespace SCE
