// The operations that run a cipher method, with and without block padding.
#pragma once

#include "crypto/core/Methods.h"
#include "crypto/core/Operation.h"

namespace crypto {

// An Update that is refused for lack of room has consumed nothing. Final ends the message whatever it
// returns.
class CipherContext : public MethodContext {
public:
    virtual size_t BlockSize() const = 0;
    virtual MethodStatus Update(ByteView input, const TransformCall& call) = 0;
    virtual MethodStatus Final(const TransformCall& call) = 0;
};

// Passes everything to the method.
class CipherOperation : public MethodOperation<CipherContext, Transform> {
public:
    CipherOperation(const InfoDescriptor& kind, const InfoValue& parameter)
        : MethodOperation(Family::Cipher, kind, parameter) {}

    CryptoStatus Update(ByteView input, const TransformCall& call) override;
    CryptoStatus Final(const TransformCall& call) override;

protected:
    // Update and Final in one. The message ends also when the Update fails.
    CryptoStatus FinishWith(ByteView input, const TransformCall& call);
};

// For RC4 and raw RSA, which do the same in both directions.
class SymmetricCipherOperation final : public CipherOperation {
public:
    using CipherOperation::CipherOperation;
    bool IsSymmetric() const override { return true; }
};

// Adds and removes the padding of PKCS #5: p bytes of value p, one to a whole block.
class PaddedCipherOperation final : public CipherOperation {
public:
    using CipherOperation::CipherOperation;

    CryptoStatus Init(const InitRequest& request) override;
    CryptoStatus Update(ByteView input, const TransformCall& call) override;
    CryptoStatus Final(const TransformCall& call) override;

private:
    CryptoStatus AddPadding(const TransformCall& call);
    CryptoStatus RemovePadding(const TransformCall& call);

    bool m_encrypting = false;
    size_t m_tailLength = 0;  // of the message so far, beyond whole blocks
};

// The `build` of an info type that runs the methods of `Kind`.
template <typename Cipher, const InfoDescriptor& Kind>
Owned<OperationObject> BuildCipher(const InfoValue& stored) {
    return MakeOwned<Cipher>(Kind, stored);
}

// The method pair of a symmetric operation.
constexpr CipherMethods BothDirections(const InfoDescriptor& kind, const InfoDescriptor& keyForm,
                                       decltype(AlgorithmMethod::start) start) {
    return {{&kind, Direction::Forward, &keyForm, start}, {&kind, Direction::Backward, &keyForm, start}};
}

// Hands `bytes` to the caller of a Final.
CryptoStatus Deliver(ByteView bytes, const TransformCall& call);

}  // namespace crypto
