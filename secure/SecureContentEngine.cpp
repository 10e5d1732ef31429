#include "secure/SecureContentEngine.h"

#include "secure/SecureVersionSignature.h"
#include "secure/Steps.h"
#include "secure/engines/Engines.h"
#include "secure/tools/Codec.h"

namespace SCE {
namespace {

using crypto::AlgInfoRSAOAEPPrivate;
using crypto::AlgInfoRSAPKCS1Public;
using EnginePtr = std::unique_ptr<ISecureObject>;

template <typename Engine>
EnginePtr Make(EngineVariant = {}) {
    return std::make_unique<Engine>();
}

template <typename Plain, typename Aes256, typename Cng>
EnginePtr MakeVariant(EngineVariant variant) {
    if (UsesCng(variant)) return Make<Cng>();
    return variant == EngineVariant::Aes256 ? Make<Aes256>() : Make<Plain>();
}

constexpr auto kRsa = Make<RSAEncryption>;
constexpr auto kAes = MakeVariant<AESEncryption, AES256Encryption, AES256CNGEncryption>;
constexpr auto kRsaAes = MakeVariant<RSAAESEncryption, RSAAES256Encryption, RSAAES256CNGEncryption>;

constexpr uint32_t kEnvelope = kVersionHeader | kDigestBlock | kArmour;
constexpr uint32_t kArmourOnlyScheme = 0xCACAFE02;
constexpr uint32_t kDefaultKeyLength = 16;
constexpr uint32_t kProductFileKeyLength = 24;

struct Scheme {
    uint32_t id;
    EnginePtr (*make)(EngineVariant);
    const crypto::InfoDescriptor* rsaPadding;
    uint32_t flags;
};

// The paddings are those of the opening side. Data for the RSA schemes is made with the other half of
// the key pair, by an engine that is configured directly.
constexpr Scheme kSchemes[] = {
    {0xCABEEF01, kRsa, &AlgInfoRSAPKCS1Public, kEnvelope},
    {0xCABEEF02, kRsa, &AlgInfoRSAOAEPPrivate, kEnvelope},
    {0xCABEEF03, kRsa, &AlgInfoRSAOAEPPrivate, kEnvelope | kCipherPayload},
    {0xCABEEF04, kRsa, &AlgInfoRSAPKCS1Public, kEnvelope | kCipherPayload},
    {0xCABEEF05, kRsa, &AlgInfoRSAPKCS1Public, kArmour | kCipherPayload},
    {0xCABEEF20, kAes, nullptr, kEnvelope},
    {0xCABEEF21, kAes, nullptr, kEnvelope | kCipherPayload},
    {0xCABEEF22, kAes, nullptr, kEnvelope | kDerivedKey},
    {0xCABEEF23, kAes, nullptr, kEnvelope | kDerivedKey | kCipherPayload},
    {0xCABEEF40, kRsaAes, &AlgInfoRSAOAEPPrivate, kEnvelope | kCipherPayload},
    {0xCACAFE40, kAes, nullptr, kCipherPayload},
    {0xCACAFE60, kRsa, &AlgInfoRSAOAEPPrivate, kCipherPayload},
    {kProductFileScheme, kRsaAes, &AlgInfoRSAPKCS1Public,
     kDigestBlock | kArmour | kCipherPayload | kIVFromBag},
};

std::optional<Buffer> DecodeVersionHeader(ByteView data) {
    return Decode(data.first(std::min(data.size(), SecureVersionSignature::kArmouredSize)));
}

// The signature is armoured when its place holds base64.
SecureVersionSignature ReadVersionSignature(ByteView data) {
    const std::optional<Buffer> decoded = DecodeVersionHeader(data);
    return SecureVersionSignature::Load(decoded ? *decoded : data);
}

}  // namespace

EnginePtr SecureContentEngine::CreateEngine(SecureProperty& bag, ByteView data) {
    if (bag.schemeId == kSchemeInData) {
        if (data.empty()) return nullptr;
        bag.schemeId = ReadVersionSignature(data).schemeId;
    }
    if (bag.schemeId == kArmourOnlyScheme) return Make<RFC1113Encode>();
    const Scheme* scheme = std::ranges::find(kSchemes, bag.schemeId, &Scheme::id);
    if (scheme == std::end(kSchemes)) return nullptr;

    EnginePtr engine = scheme->make(bag.variant);
    if (scheme->rsaPadding) engine->SetPointerProperty(PointerProperty::RsaPadding, *scheme->rsaPadding);
    if (scheme->id == kProductFileScheme && bag.variant != EngineVariant::Aes256 && !UsesCng(bag.variant))
        bag.keyLength = kProductFileKeyLength;
    engine->SetIntegerProperty(IntegerProperty::Flags, scheme->flags, 0);
    ApplyProperties(*engine, bag);
    return engine;
}

void SecureContentEngine::ApplyProperties(ISecureObject& engine, SecureProperty& bag) {
    // The first of a group decides whether the group is there.
    const auto pass = [&](std::initializer_list<BytesProperty> group) {
        if (bag.GetProperty(*group.begin()).empty()) return false;
        for (const BytesProperty id : group)
            engine.SetBytesProperty(id, bag.GetProperty(id));
        return true;
    };
    const auto passRsaKey = [&](std::initializer_list<BytesProperty> group) {
        if (pass(group)) engine.SetIntegerProperty(IntegerProperty::ModulusSize, bag.modulusBits, 0);
    };

    engine.SetIntegerProperty(IntegerProperty::SchemeAndVersion, bag.schemeId, bag.version);
    if (UsesCng(bag.variant))
        engine.SetIntegerProperty(IntegerProperty::Variant, static_cast<uint32_t>(bag.variant), 0);
    if (bag.keyLength != 0 && bag.keyLength != kDefaultKeyLength)
        engine.SetIntegerProperty(IntegerProperty::KeyLength, bag.keyLength, 0);

    using enum BytesProperty;
    pass({IV});
    pass({KeyMaterial});
    passRsaKey({PrivateShare1, PrivateShare2, PrivateShare3});
    passRsaKey({PublicShare1, PublicShare2, PublicShare3});
    passRsaKey({KeyBlob});
    bag.ScrubProperties();
}

Status SecureContentEngine::DecryptWithEngine(SecureProperty& bag, ByteView data, Buffer& plaintext,
                                              const char* keyFile) {
    return CatchOutOfMemory([&] {
        const uint32_t modulusBits = bag.modulusBits;  // before the bag is scrubbed
        const EnginePtr engine = CreateEngine(bag, data);
        if (!engine) return Status::NoEngine;
        if (keyFile && modulusBits != 0)
            engine->SetIntegerProperty(IntegerProperty::ModulusSize, modulusBits, 0);
        return engine->DecryptBytes(data, plaintext, keyFile);
    });
}

Status SecureContentEngine::DecryptToText(SecureProperty& bag, ByteView data, Buffer& text,
                                          const char* keyFile) {
    static constexpr uint8_t kTerminator[] = {0};
    Buffer plaintext;
    CRYPTO_TRY(DecryptWithEngine(bag, data, plaintext, keyFile));
    return CatchOutOfMemory([&] { return Take(plaintext.Append(kTerminator), text, Status::OutOfMemory); });
}

}  // namespace SCE
