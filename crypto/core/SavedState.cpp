// A saved state is the algorithm's object identifier, filled up with zeros to a multiple of eight
// bytes, and then the raw state of its method.
#include "crypto/ber/Oids.h"
#include "crypto/core/Objects.h"

namespace crypto {
namespace {

struct SavedKind {
    const InfoDescriptor* type;
    ByteView identifier;

    size_t PrefixSize() const { return (identifier.size() + 7) / 8 * 8; }

    bool Heads(ByteView blob) const {
        const ByteView prefix = blob.first(PrefixSize());
        return ItemEquals(prefix.first(identifier.size()), identifier) &&
               WithoutLeadingZeros(prefix.subspan(identifier.size())).empty();
    }
};

constexpr SavedKind kSavedKinds[] = {
    {&AlgInfoMD5, oid::kMd5},
    {&AlgInfoSHA1, oid::kSha1},
    {&AlgInfoSHA256, oid::kSha256},
    {&AlgInfoRC4, oid::kRc4},
};

const SavedKind* FindSavedKind(const InfoDescriptor* type) {
    const auto* kind = std::ranges::find(kSavedKinds, type, &SavedKind::type);
    return kind != std::end(kSavedKinds) ? kind : nullptr;
}

// Any key will do for the stream cipher: the restored state replaces all that it led to.
CryptoStatus InitForRestore(AlgorithmObject* object, MethodList methods) {
    if (object->operation->GetFamily() == Family::Digest) return CryptoDigestInit(object, nullptr, methods);
    static constexpr uint8_t kPlaceholder[4] = {};
    KeyHandle key;
    CRYPTO_TRY(MakeKey(KeyInfoItem, ByteView(kPlaceholder), key));
    return CryptoEncryptInit(object, key.get(), methods);
}

}  // namespace

CryptoStatus SaveAlgorithmState(AlgorithmObject* object, ByteView& blob) {
    CRYPTO_TRY(ValidateAlgorithmObject(object));
    if (!object->operation) return CryptoStatus::NoInfoBound;
    const SavedKind* kind = FindSavedKind(object->type);
    if (!kind) return CryptoStatus::NotSupported;
    if (!object->started) return CryptoStatus::NotInitialised;

    const ByteView state = object->operation->RawState();
    if (object->savedState.empty())
        CRYPTO_TRY(
            object->infos.Resources().TrackAllocation(kind->PrefixSize() + state.size(), object->savedState));
    CopyBytes(object->savedState, kind->identifier);
    CopyBytes(object->savedState.subspan(kind->PrefixSize()), state);
    blob = object->savedState;
    return CryptoStatus::Ok;
}

CryptoStatus RestoreAlgorithmState(AlgorithmObject* object, const InfoDescriptor& type, ByteView blob,
                                   MethodList methods) {
    const SavedKind* kind = FindSavedKind(&type);
    if (!kind) return CryptoStatus::NotSupported;
    CRYPTO_TRY(CryptoSetAlgorithmInfo(object, type));
    CRYPTO_TRY(InitForRestore(object, methods));

    const ByteSpan state = object->operation->RawState();
    if (blob.size() != kind->PrefixSize() + state.size() || !kind->Heads(blob)) {
        object->started.reset();
        return CryptoStatus::BadInfoParameter;
    }
    CopyBytes(state, blob.last(state.size()));
    return CryptoStatus::Ok;
}

}  // namespace crypto
