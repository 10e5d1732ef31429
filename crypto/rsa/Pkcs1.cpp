// The paddings of PKCS #1 version 1.5: 00, the block type, filler without zeros, 00, the message.
#include "crypto/rsa/PaddedRsa.h"

namespace crypto {
namespace {

constexpr uint8_t kSigningBlock = 1;     // filled with FF
constexpr uint8_t kEncryptingBlock = 2;  // filled at random
constexpr uint8_t kSigningFiller = 0xFF;

// Writes the fixed bytes and returns the room for the filler.
ByteSpan Frame(ByteSpan block, size_t messageLength, uint8_t type) {
    // Update caps the message at 11 bytes less than the block, so the padding has room for its
    // three fixed bytes. With 100 bytes in a 128-byte block it has 28, of which 25 are filler.
    const ByteSpan padding = block.first(block.size() - messageLength);
    padding[0] = 0;
    padding[1] = type;
    padding.back() = 0;
    return padding.subspan(2, padding.size() - 3);
}

CryptoStatus AddSigning(ByteSpan block, size_t messageLength, const InfoValue&, const TransformCall&) {
    std::ranges::fill(Frame(block, messageLength, kSigningBlock), kSigningFiller);
    return CryptoStatus::Ok;
}

CryptoStatus AddEncrypting(ByteSpan block, size_t messageLength, const InfoValue&,
                           const TransformCall& call) {
    for (uint8_t& byte : Frame(block, messageLength, kEncryptingBlock)) {
        // A zero is drawn again, because Remove would take it for the separator and return filler
        // as part of the message.
        do {
            CRYPTO_TRY(CryptoGenerateRandomBytes(call.random, {&byte, 1}, call.cancel));
        } while (byte == 0);
    }
    return CryptoStatus::Ok;
}

template <uint8_t Type>
CryptoStatus Remove(ByteSpan block, const InfoValue&, ByteView& message) {
    if (block[0] != 0 || block[1] != Type) return CryptoStatus::BadData;
    const auto isFiller = [](uint8_t byte) {
        return Type == kSigningBlock ? byte == kSigningFiller : byte != 0;
    };
    // With type 1 the filler ends at the first byte other than FF, which must then be zero: 00 01
    // FF FF 41 is refused. With type 2 it ends at the first zero, so only a block without one
    // fails.
    const auto separator = std::find_if_not(block.begin() + 2, block.end(), isFiller);
    if (separator == block.end() || *separator != 0) return CryptoStatus::BadData;
    // The filler's length is not tested here. PaddedRsaOperation::Open does it by refusing
    // messages above LongestMessage, which leaves at least eight bytes of filler.
    message = {separator + 1, block.end()};
    return CryptoStatus::Ok;
}

// The private key signs and decrypts, so it adds type 1 and removes type 2; the public key does
// the reverse.
constexpr RsaPadding kWithPrivateKey{AddSigning, Remove<kEncryptingBlock>};
constexpr RsaPadding kWithPublicKey{AddEncrypting, Remove<kSigningBlock>};

}  // namespace

constinit const InfoDescriptor AlgInfoRSAPKCS1Private{.build =
                                                          BuildPaddedRsa<AlgInfoRSAPrivate, kWithPrivateKey>};
constinit const InfoDescriptor AlgInfoRSAPKCS1Public{.build =
                                                         BuildPaddedRsa<AlgInfoRSAPublic, kWithPublicKey>};

}  // namespace crypto
