/*
 * Runs cipher methods behind the operation interface, turning their statuses into CryptoStatus,
 * and builds padded encryption on top. The padded operation counts message bytes modulo the block
 * size during Update. At Final it either encrypts a pad computed from that count, or checks and
 * strips the pad in the block the method held back. Init has to come first, since it fixes the
 * direction and clears the count.
 */
#include "crypto/cipher/CipherOperation.h"

#include <array>

namespace crypto {
namespace {

constexpr size_t kLargestBlock = 16;

}  // namespace

// The size is reported before the room is checked, so a refused caller learns how much is needed.
CryptoStatus Deliver(ByteView bytes, const TransformCall& call) {
    call.written = bytes.size();
    if (bytes.size() > call.output.size()) return CryptoStatus::OutputTooSmall;
    CopyBytes(call.output, bytes);
    return CryptoStatus::Ok;
}

CryptoStatus CipherOperation::Update(ByteView input, const TransformCall& call) {
    return MethodStatusToCryptoStatus(Method().Update(input, call));
}

CryptoStatus CipherOperation::Final(const TransformCall& call) {
    return MethodStatusToCryptoStatus(Method().Final(call));
}

CryptoStatus CipherOperation::FinishWith(ByteView input, const TransformCall& call) {
    const MethodStatus updated = Method().Update(input, call);
    // Final gets no output and a separate count, which leaves call.written as Update set it.
    size_t nothing = 0;
    const MethodStatus ended = Method().Final({{}, nothing, call.random, call.cancel});
    return MethodStatusToCryptoStatus(updated != MethodStatus::Ok ? updated : ended);
}

CryptoStatus PaddedCipherOperation::Init(const InitRequest& request) {
    m_encrypting = request.direction == Direction::Forward;
    m_tailLength = 0;
    return ChooseMethod(request, /*holdBackLastBlock=*/true);
}

CryptoStatus PaddedCipherOperation::Update(ByteView input, const TransformCall& call) {
    CRYPTO_TRY(CipherOperation::Update(input, call));
    // Reached only after success, because a refused Update consumed nothing. With 8-byte blocks, a
    // tail of 5 and 6 more bytes leave 3.
    m_tailLength = (m_tailLength + input.size()) % Method().BlockSize();
    return CryptoStatus::Ok;
}

CryptoStatus PaddedCipherOperation::Final(const TransformCall& call) {
    return m_encrypting ? AddPadding(call) : RemovePadding(call);
}

CryptoStatus PaddedCipherOperation::AddPadding(const TransformCall& call) {
    // With 8-byte blocks, a tail of 3 gives five bytes of value 5, and a tail of 0 gives eight of
    // value 8.
    const size_t length = Method().BlockSize() - std::exchange(m_tailLength, 0);
    std::array<uint8_t, kLargestBlock> padding;
    padding.fill(static_cast<uint8_t>(length));
    return FinishWith(ByteView(padding).first(length), call);
}

CryptoStatus PaddedCipherOperation::RemovePadding(const TransformCall& call) {
    Wiped<std::array<uint8_t, kLargestBlock>> buffer{};
    size_t heldBack = 0;
    CRYPTO_TRY(CipherOperation::Final({buffer, heldBack, call.random, call.cancel}));
    if (heldBack != Method().BlockSize()) return CryptoStatus::BadLength;

    const ByteView block = ByteView(buffer).first(heldBack);
    const uint8_t length = block.back();
    // The range tests come first, as last(length) must not reach beyond the block.
    if (length == 0 || length > block.size() || std::ranges::count(block.last(length), length) != length)
        return CryptoStatus::BadData;
    return Deliver(block.first(block.size() - length), call);
}

}  // namespace crypto
