// The key forms of the symmetric ciphers: raw bytes, of any length or of one.
#include "crypto/core/InfoDescriptor.h"

namespace crypto {
namespace {

// A value that holds something other than bytes is refused before anything is tracked.
CryptoStatus StoreItem(ResourceList& resources, InfoValue& value) {
    auto* bytes = std::get_if<ByteView>(&value);
    return bytes ? resources.TrackCopy(*bytes) : CryptoStatus::BadInfoParameter;
}

template <size_t Length>
bool HasLength(const InfoValue& value) {
    const auto* bytes = std::get_if<ByteView>(&value);
    return bytes && bytes->size() == Length;
}

// A wrong length is a bad parameter when a key is stored, but an unavailable form when an existing
// key is asked for this one. Both paths go through the plain item, so the bytes are kept in one
// form whatever their length.
template <size_t Length>
constexpr InfoDescriptor kFixedItem{
    .kind = InfoKind::Key,
    .store =
        [](ResourceList& resources, InfoValue& value) {
            return HasLength<Length>(value) ? StoreItem(resources, value) : CryptoStatus::BadInfoParameter;
        },
    .storedAs = &KeyInfoItem,
    .derive =
        [](InfoList& key, InfoValue& value) {
            CRYPTO_TRY(key.Get(KeyInfoItem, value));
            return HasLength<Length>(value) ? CryptoStatus::Ok : CryptoStatus::KeyInfoNotAvailable;
        },
};

}  // namespace

// Sets no limit on length. The ciphers that take this form check it when they are keyed.
constinit const InfoDescriptor KeyInfoItem{.kind = InfoKind::Key, .store = StoreItem};
constinit const InfoDescriptor KeyInfoItem16 = kFixedItem<16>;
constinit const InfoDescriptor KeyInfoItem24 = kFixedItem<24>;
constinit const InfoDescriptor KeyInfoItem32 = kFixedItem<32>;

}  // namespace crypto
