/*
 * Gathers one message in a block as long as the modulus, and does the padding and the RSA step
 * when the message ends. Init must come first, as it sizes the block and sets the direction that
 * decides how much Update accepts. Final then either pads and encrypts or decrypts and unpads,
 * through the routines of the RsaPadding it was built with. It wipes the block and resets the
 * count whether or not that worked, so the next message starts empty.
 */
#include "crypto/rsa/PaddedRsa.h"

namespace crypto {
namespace {

// Three framing bytes and at least eight of padding.
constexpr size_t kLeastOverhead = 11;

}  // namespace

CryptoStatus PaddedRsaOperation::Init(const InitRequest& request) {
    m_encrypting = request.direction == Direction::Forward;
    m_used = 0;
    CRYPTO_TRY(CipherOperation::Init(request));
    if (Method().BlockSize() <= kLeastOverhead) return CryptoStatus::NotSupported;
    return m_block.Allocate(Method().BlockSize()) ? CryptoStatus::Ok : CryptoStatus::OutOfMemory;
}

size_t PaddedRsaOperation::LongestMessage() const {
    return m_block.size() - kLeastOverhead;
}

CryptoStatus PaddedRsaOperation::Update(ByteView input, const TransformCall&) {
    const size_t limit = m_encrypting ? LongestMessage() : m_block.size();
    // m_used never exceeds the limit, so the subtraction cannot wrap.
    if (input.size() > limit - m_used) return CryptoStatus::BadLength;
    CopyBytes(m_block.span().subspan(m_used), input);
    m_used += input.size();
    return CryptoStatus::Ok;
}

CryptoStatus PaddedRsaOperation::Final(const TransformCall& call) {
    const CryptoStatus status = m_encrypting ? Seal(call) : Open(call);
    CryptoWipe(m_block.data(), m_block.size());
    m_used = 0;
    return status;
}

CryptoStatus PaddedRsaOperation::Seal(const TransformCall& call) {
    if (!m_padding.add) return CryptoStatus::NotSupported;
    const ByteSpan block = m_block;
    // Moves the message to the end, where the padding routine expects it. Past half a block the
    // two ranges overlap: 100 bytes in a 128-byte block go from 0..99 to 28..127.
    CopyBytes(block.last(m_used), block.first(m_used));
    CRYPTO_TRY(m_padding.add(block, m_used, Parameter(), call));
    return FinishWith(block, call);
}

// The raw method takes a whole block in before it writes, so it can work in place.
CryptoStatus PaddedRsaOperation::Open(const TransformCall& call) {
    if (m_used != m_block.size()) return CryptoStatus::BadLength;
    size_t opened = 0;
    CRYPTO_TRY(FinishWith(m_block, {m_block, opened, call.random, call.cancel}));

    if (!m_padding.remove) return CryptoStatus::NotSupported;
    ByteView message;
    CRYPTO_TRY(m_padding.remove(m_block, Parameter(), message));
    return message.size() <= LongestMessage() ? Deliver(message, call) : CryptoStatus::BadData;
}

}  // namespace crypto
