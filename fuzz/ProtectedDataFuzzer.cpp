// Protected data under every scheme and variant. The first byte chooses the scheme, the second the
// variant; the rest is opened as it stands, and also sealed and opened again.
#include <cstdlib>

#include "secure/SecureContentEngine.h"
#include "standin/World.h"
#include "tests/fixtures/RsaTestKeys.h"

using namespace SCE;
using crypto::TextBytes;

namespace {

// Opens the input as protected data, then seals it, demands that opening gives the same bytes
// back, and finally opens a sealed copy with its end overwritten. A Scheme carries the key that
// opens its data and, where RSA is involved, the padding for sealing. Bag fills in the opening
// key, and Seal replaces it with the other half of the pair. Refused data is a normal outcome;
// only a failed round trip aborts.
struct Scheme {
    uint32_t id;
    std::string_view rsaKey;
    const crypto::InfoDescriptor* sealingPadding = nullptr;
};

// The private key seals and the public key opens, so anyone with the public half can read the data
// but not make it.
constexpr Scheme Signed(uint32_t id) {
    return {id, kRsa1024.publicKey, &crypto::AlgInfoRSAPKCS1Private};
}
// The other way round: the public key seals, and opening takes the private one.
constexpr Scheme Enciphered(uint32_t id) {
    return {id, kRsa1024.privateKey, &crypto::AlgInfoRSAOAEPPublic};
}

constexpr Scheme kSchemes[] = {
    Signed(0xCABEEF01),     Enciphered(0xCABEEF02), Enciphered(0xCABEEF03), Signed(0xCABEEF04),
    Signed(0xCABEEF05),     {0xCABEEF20},           {0xCABEEF21},           {0xCABEEF22},
    {0xCABEEF23},           Enciphered(0xCABEEF40), {0xCACAFE02},           {0xCACAFE40},
    Enciphered(0xCACAFE60), Signed(0xCACAFE80),     {kSchemeInData},
};

SecureProperty Bag(const Scheme& scheme, uint8_t variant) {
    SecureProperty bag(scheme.id, 1);
    // Folds the byte into 0 to 3, so a variant byte of 7 means variant 3.
    bag.variant = EngineVariant{variant % 4};
    bag.SetProperty(BytesProperty::IV, TextBytes("an IV"));
    bag.SetProperty(BytesProperty::KeyMaterial, TextBytes("twenty-four bytes of key"));
    bag.SetProperty(BytesProperty::KeyBlob, TextBytes(scheme.rsaKey));
    return bag;
}

std::optional<Buffer> Seal(const Scheme& scheme, uint8_t variant, ByteView plaintext) {
    // This entry is opened but not sealed, so it gets no round trip.
    if (scheme.id == kSchemeInData) return std::nullopt;
    SecureProperty bag = Bag(scheme, variant);
    const auto engine = SecureContentEngine::CreateEngine(bag, {});
    if (scheme.sealingPadding) {
        // The padding doubles as the mark of the direction. Descriptors are told apart by address,
        // so comparing pointers is enough.
        const bool signs = scheme.sealingPadding == &crypto::AlgInfoRSAPKCS1Private;
        engine->SetPointerProperty(PointerProperty::RsaPadding, *scheme.sealingPadding);
        engine->SetBytesProperty(BytesProperty::KeyBlob,
                                 TextBytes(signs ? kRsa1024.privateKey : kRsa1024.publicKey));
    }
    Buffer sealed;
    if (engine->EncryptBytes(plaintext, sealed, nullptr) != Status::Ok) return std::nullopt;
    return sealed;
}

std::optional<Buffer> Open(const Scheme& scheme, uint8_t variant, ByteView data) {
    SecureProperty bag = Bag(scheme, variant);
    Buffer plaintext;
    if (SecureContentEngine::DecryptWithEngine(bag, data, plaintext) != Status::Ok) return std::nullopt;
    return plaintext;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The two choosing bytes must be there; the data after them may be empty.
    if (size < 2) return 0;
    const standin::World world;
    // The table has 15 entries, so a first byte of 16 picks entry 1. Adding or moving entries
    // changes what saved inputs test.
    const Scheme& scheme = kSchemes[data[0] % std::size(kSchemes)];
    const uint8_t variant = data[1];
    const ByteView input(data + 2, size - 2);
    Open(scheme, variant, input);

    std::optional<Buffer> sealed = Seal(scheme, variant, input);
    if (!sealed) return 0;
    const std::optional<Buffer> opened = Open(scheme, variant, *sealed);
    // Whatever was sealed must open under the same scheme and variant, and match to the last byte.
    if (!opened || !opened->Equals(input)) std::abort();

    // Sound data with its end replaced gets past the leading blocks, which chance never would.
    const ByteView ending = input.first(std::min(input.size(), sealed->Size()));
    // With 10 bytes of input and 64 sealed, the last 10 sealed bytes are replaced. Input longer
    // than the sealed data is cut to its length, so last() stays within the buffer.
    crypto::CopyBytes(ByteSpan(*sealed).last(ending.size()), ending);
    Open(scheme, variant, *sealed);
    return 0;
}
