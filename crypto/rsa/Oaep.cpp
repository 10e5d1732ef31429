// RSAES-OAEP (PKCS #1 version 2.0) with SHA-1 and MGF1, and the encoding of its parameters.
#include "crypto/ber/AlgorithmIdentifier.h"
#include "crypto/ber/Oids.h"
#include "crypto/digest/Sha1.h"
#include "crypto/rsa/PaddedRsa.h"

namespace crypto {
namespace {

constexpr size_t kHashSize = Sha1::kDigestSize;
// The leading zero byte, the seed, the label's hash and the separator: 2 * 20 + 2 = 42 bytes. A
// 128-byte block thus carries at most 86 bytes of message.
constexpr size_t kOverhead = 2 * kHashSize + 2;
constexpr uint8_t kSeparator = 1;

// XORs MGF1(seed) into `target`.
void Mask(ByteSpan target, ByteView seed) {
    Sha1 hash;
    Wiped<Sha1::Digest> mask{};
    // Each round hashes the seed and a four-byte big-endian counter for 20 bytes of mask. A target
    // of 107 bytes, the data part of a 128-byte block, takes six rounds, and the last uses only 7
    // bytes. The one hash object serves all rounds, so Final has to leave it ready for a new
    // message.
    for (uint32_t counter = 0; !target.empty(); ++counter) {
        std::array<uint8_t, 4> counterBytes{};
        StoreBE32(counterBytes.data(), counter);
        hash.Update(seed);
        hash.Update(counterBytes);
        hash.Final(mask);
        const size_t length = std::min(mask.size(), target.size());
        XorBytes(target, ByteView(mask).first(length));
        target = target.subspan(length);
    }
}

// A block is 00, the seed, and the data: the label's hash, zeros, the separator, the message.
struct Block {
    // Both parts are views, so writing to them changes the block. The block must hold at least 1 +
    // kHashSize bytes, which Add and Remove make certain by testing against kOverhead first.
    explicit Block(ByteSpan block) : seed(block.subspan(1, kHashSize)), data(block.subspan(1 + kHashSize)) {}
    ByteSpan seed;
    ByteSpan data;
};

Sha1::Digest HashLabel(const InfoValue& parameter) {
    Sha1::Digest hash{};
    Sha1::Compute(std::get<OaepParameters>(parameter).encodingParameters, hash);
    return hash;
}

CryptoStatus Add(ByteSpan block, size_t messageLength, const InfoValue& parameter,
                 const TransformCall& call) {
    if (block.size() < kOverhead) return CryptoStatus::BadData;
    // The test above keeps this subtraction from wrapping below zero.
    if (messageLength > block.size() - kOverhead) return CryptoStatus::BadLength;
    // All that precedes the message is cleared, which also sets the leading 00. For a 10-byte
    // message in a 128-byte block that is 118 bytes, with the separator at index 117.
    const ByteSpan padding = block.first(block.size() - messageLength);
    std::ranges::fill(padding, uint8_t{0});
    padding.back() = kSeparator;

    const Block parts(block);
    // Has to follow the fill, which would erase the hash. Even the longest message leaves room:
    // 107 bytes of data are 20 of hash, 1 of separator and 86 of message.
    CopyBytes(parts.data, HashLabel(parameter));
    CRYPTO_TRY(CryptoGenerateRandomBytes(call.random, parts.seed, call.cancel));
    // The data is masked with the plain seed, then the seed with the masked data. Remove must go
    // the other way round, since it can only get the seed back from data that is still masked.
    Mask(parts.data, parts.seed);
    Mask(parts.seed, parts.data);
    return CryptoStatus::Ok;
}

// Every check is made, and all give the same status: which one failed would help to decipher the block.
CryptoStatus Remove(ByteSpan block, const InfoValue& parameter, ByteView& message) {
    if (block.size() < kOverhead) return CryptoStatus::BadData;
    const Block parts(block);
    Mask(parts.seed, parts.data);
    Mask(parts.data, parts.seed);

    // Turns the hash field into zeros where it matches the label, so any bit left over is a fault.
    XorBytes(parts.data, HashLabel(parameter));
    unsigned faults = block[0];
    for (const uint8_t difference : parts.data.first(kHashSize))
        faults |= difference;
    // Stripping ends at the first byte that is not zero, which has to be the separator. Zeros at
    // the start of the message itself come after it and are kept. If only zeros follow the hash,
    // the rest is empty and that counts as a fault.
    const ByteView rest = WithoutLeadingZeros(parts.data.subspan(kHashSize));
    faults |= rest.empty() || rest.front() != kSeparator ? 1U : 0U;
    if (faults != 0) return CryptoStatus::BadData;
    // A view into the block, good only until the caller wipes or reuses it. An empty message is
    // valid.
    message = rest.subspan(1);
    return CryptoStatus::Ok;
}

// The one algorithm supported in each place.
constexpr struct Choice {
    ByteView OaepParameters::*field;
    std::string_view text;
    ByteView identifier;
} kChoices[] = {
    {&OaepParameters::hash, "sha1", oid::kSha1},
    {&OaepParameters::maskFunction, "mgf1", oid::kMgf1},
    {&OaepParameters::maskHash, "sha1", oid::kSha1},
    {&OaepParameters::source, "specifiedParameters", oid::kPSpecified},
};

CryptoStatus StoreParameters(ResourceList& resources, InfoValue& value) {
    if (std::holds_alternative<std::monostate>(value)) value = OaepParameters{};
    auto* parameters = std::get_if<OaepParameters>(&value);
    if (!parameters) return CryptoStatus::BadInfoParameter;
    for (const Choice& choice : kChoices) {
        const ByteView text = TextBytes(choice.text);
        // Each field ends up pointing at the constant text in kChoices, so no name needs a copy
        // and none refers to the caller's memory. A null name asks for the default; any other must
        // match the text or the object identifier.
        const ByteView name = std::exchange(parameters->*choice.field, text);
        if (name.data() && !ItemEquals(name, text) && !ItemEquals(name, choice.identifier))
            return CryptoStatus::BadInfoParameter;
    }
    // The label is the one field that still points at the caller's bytes.
    return resources.TrackCopy(parameters->encodingParameters);
}

ByteView ReadHashAlgorithm(BerReader& ber) {
    ByteView algorithm;
    ber.Inside(Tag::Sequence, [&] {
        algorithm = ber.OptionalContent(Tag::ObjectIdentifier);
        // The NULL parameters of a hash may be there or not; they are read past either way.
        ber.OptionalContent(Tag::Null);
    });
    return algorithm;
}

void ReadMaskAlgorithm(BerReader& ber, OaepParameters& parameters) {
    ber.Inside(Tag::Sequence, [&] {
        parameters.maskFunction = ber.OptionalContent(Tag::ObjectIdentifier);
        parameters.maskHash = ReadHashAlgorithm(ber);
    });
}

void ReadSource(BerReader& ber, OaepParameters& parameters) {
    ber.Inside(Tag::Sequence, [&] {
        parameters.source = ber.BerCaptureContent(Tag::ObjectIdentifier);
        parameters.encodingParameters = ber.OptionalContent(Tag::OctetString);
    });
}

// The parameters are either an empty sequence, for all defaults, or have all three fields.
BerStatus ReadParameters(ByteView encoding, OaepParameters& parameters) {
    // An empty sequence leaves the parameters as they were constructed, and StoreParameters then
    // fills in the default names.
    static constexpr uint8_t kAllDefaults[] = {static_cast<uint8_t>(Tag::Sequence), 0};
    if (ItemEquals(encoding, kAllDefaults)) return BerStatus::Ok;
    BerReader ber(encoding);
    ber.Inside(Tag::Sequence, [&] {
        ber.Inside(Tag::Context0, [&] { parameters.hash = ReadHashAlgorithm(ber); });
        ber.Inside(Tag::Context1, [&] { ReadMaskAlgorithm(ber, parameters); });
        ber.Inside(Tag::Context2, [&] { ReadSource(ber, parameters); });
    });
    return ber.Status();
}

// An empty label gives the empty sequence that ReadParameters takes for all defaults. The hash and
// the mask function are written as constants, because StoreParameters lets no others through.
void WriteParameters(DerWriter& der, ByteView label) {
    const auto hash = [&] { WriteAlgorithmIdentifier(der, oid::kSha1); };
    const auto labelString = [&] { der.BerEncodeContent(Tag::OctetString, label); };
    der.Inside(Tag::Sequence, [&] {
        if (label.empty()) return;
        der.Inside(Tag::Context0, hash);
        der.Inside(Tag::Context1, [&] { WriteAlgorithmIdentifier(der, oid::kMgf1, hash); });
        der.Inside(Tag::Context2, [&] { WriteAlgorithmIdentifier(der, oid::kPSpecified, labelString); });
    });
}

CryptoStatus DecodeIdentifier(ResourceList& resources, InfoValue& value) {
    const auto* encoding = std::get_if<ByteView>(&value);
    if (!encoding) return CryptoStatus::BadInfoParameter;
    BerReader ber(*encoding);
    const AlgorithmIdentifier identifier = ReadAlgorithmIdentifier(ber);
    CRYPTO_TRY(BerStatusToCryptoStatus(ber.Status()));
    if (!ItemEquals(identifier.algorithm, oid::kRsaesOaep)) return CryptoStatus::InfoNotAvailable;
    // The emplace ends the ByteView that `encoding` points to. Parsing can go on because
    // `identifier` has its own views of the encoded bytes, which are not part of `value`.
    CRYPTO_TRY(
        BerStatusToCryptoStatus(ReadParameters(identifier.parameters, value.emplace<OaepParameters>())));
    // Names read from the encoding are object identifiers; this replaces them with the texts,
    // refuses other algorithms and copies the label.
    return StoreParameters(resources, value);
}

CryptoStatus EncodeIdentifier(InfoList& infos, InfoValue& value) {
    OaepParameters parameters;
    CRYPTO_TRY(infos.GetAs(AlgInfoRSAOAEPPrivate, parameters));
    return DerWriter::BerEncode(infos.Resources(), value.emplace<ByteView>(), [&](DerWriter& der) {
        WriteAlgorithmIdentifier(der, oid::kRsaesOaep,
                                 [&] { WriteParameters(der, parameters.encodingParameters); });
    });
}

// OAEP only encrypts with the public key and decrypts with the private one. The null entries make
// Seal and Open answer NotSupported for the other uses.
constexpr RsaPadding kWithPublicKey{Add, nullptr};
constexpr RsaPadding kWithPrivateKey{nullptr, Remove};

}  // namespace

constinit const InfoDescriptor AlgInfoRSAOAEPPublic{
    .store = StoreParameters,
    .build = BuildPaddedRsa<AlgInfoRSAPublic, kWithPublicKey>,
};

constinit const InfoDescriptor AlgInfoRSAOAEPPrivate{
    .store = StoreParameters,
    .build = BuildPaddedRsa<AlgInfoRSAPrivate, kWithPrivateKey>,
};

// A decoded identifier is kept in the form of AlgInfoRSAOAEPPrivate, and EncodeIdentifier starts
// from that same form, so the two routines have to agree on OaepParameters.
constinit const InfoDescriptor AlgInfoRSAOAEPBER{
    .store = DecodeIdentifier,
    .storedAs = &AlgInfoRSAOAEPPrivate,
    .build = BuildPaddedRsa<AlgInfoRSAPrivate, kWithPrivateKey>,
    .derive = EncodeIdentifier,
};

}  // namespace crypto
