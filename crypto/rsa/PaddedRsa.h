#pragma once

#include "crypto/cipher/CipherOperation.h"

namespace crypto {

// A padding scheme. A null routine is a direction that the scheme does not serve.
struct RsaPadding {
    // The message already ends the block; fills in what goes before it.
    CryptoStatus (*add)(ByteSpan block, size_t messageLength, const InfoValue& parameter,
                        const TransformCall& call);
    // Finds the message in the block, which it may overwrite.
    CryptoStatus (*remove)(ByteSpan block, const InfoValue& parameter, ByteView& message);
};

// One RSA block for each message: Update only collects, and Final does the work.
class PaddedRsaOperation final : public CipherOperation {
public:
    PaddedRsaOperation(const InfoDescriptor& rawKind, const InfoValue& parameter, RsaPadding padding)
        : CipherOperation(rawKind, parameter), m_padding(padding) {}

    CryptoStatus Init(const InitRequest& request) override;
    CryptoStatus Update(ByteView input, const TransformCall& call) override;
    CryptoStatus Final(const TransformCall& call) override;

private:
    CryptoStatus Seal(const TransformCall& call);
    CryptoStatus Open(const TransformCall& call);
    size_t LongestMessage() const;

    RsaPadding m_padding;
    bool m_encrypting = false;
    SecureBytes m_block;
    size_t m_used = 0;
};

// The `build` of an info type that pads for the methods of `RawKind`.
template <const InfoDescriptor& RawKind, const RsaPadding& Padding>
Owned<OperationObject> BuildPaddedRsa(const InfoValue& stored) {
    return MakeOwned<PaddedRsaOperation>(RawKind, stored, Padding);
}

}  // namespace crypto
