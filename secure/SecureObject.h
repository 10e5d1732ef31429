// What every engine offers, and the vocabulary in which it is configured.
#pragma once

#include "crypto/InfoTypes.h"
#include "secure/Buffer.h"
#include "secure/SecureStatus.h"

namespace SCE {

enum class PointerProperty : uint32_t { Digest = 10, Cipher = 11, RsaPadding = 12 };

enum class BytesProperty : uint32_t {
    IV = 1,
    KeyMaterial = 2,
    // All three shares together give the base64 text of a BER-encoded RSA key.
    PublicShare1 = 3,
    PublicShare2 = 4,
    PublicShare3 = 5,
    PrivateShare1 = 6,
    PrivateShare2 = 7,
    PrivateShare3 = 8,
    KeyBlob = 21,  // that text itself
};

enum class IntegerProperty : uint32_t {
    SchemeAndVersion = 0,
    Flags = 9,  // adds to those already set
    Variant = 11,
    KeyLength = 13,
    ModulusSize = 19,  // in bits; 0 means 1024
};

enum class EngineVariant : int32_t { Default = -1, Aes256 = 1, CngCbc = 2, CngGcm = 3 };

constexpr bool UsesCng(EngineVariant variant) {
    return variant == EngineVariant::CngCbc || variant == EngineVariant::CngGcm;
}

// The optional stages of an engine's pipeline.
enum EngineFlag : uint32_t {
    kCipherPayload = 0x1,
    kDigestBlock = 0x10,  // an enciphered digest of the plaintext goes before the payload
    kArmour = 0x100,      // each part is base64 text of its own
    kVersionHeader = 0x1000,
    kIVFromBag = 0x10000,    // an RSA key block then carries none
    kDerivedKey = 0x100000,  // the AES key is a salted digest of the key material
};

// One thread at a time. Properties that an engine does not know are ignored.
class ISecureObject {
public:
    virtual ~ISecureObject() = default;

    // A failure leaves `output` as it was. A key file, if named, holds the base64 text of the RSA key.
    virtual Status EncryptBytes(ByteView bytes, Buffer& output, const char* keyFile) = 0;
    virtual Status DecryptBytes(ByteView bytes, Buffer& output, const char* keyFile) = 0;

    virtual void SetPointerProperty(PointerProperty, const crypto::InfoDescriptor&) {}
    // The flags and the variant decide what becomes of key material, so set them first. Throws
    // std::bad_alloc when memory is exhausted.
    virtual void SetBytesProperty(BytesProperty, ByteView) {}
    virtual void SetIntegerProperty(IntegerProperty, uint32_t /*value*/, uint32_t /*secondValue*/) {}
};

}  // namespace SCE
