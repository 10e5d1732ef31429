// The work behind a bound algorithm object. The public calls have checked the handles, the family and
// the order of calls before they reach an operation.
#pragma once

#include "crypto/core/InfoDescriptor.h"
#include "crypto/core/Method.h"

namespace crypto {

// Which public calls serve an operation.
enum class Family { None, Encode, Digest, Random, Cipher };

class OperationObject {
public:
    explicit OperationObject(Family family = Family::None) : m_family(family) {}
    virtual ~OperationObject() = default;

    Family GetFamily() const { return m_family; }

    virtual CryptoStatus Init(const InitRequest&) { return CryptoStatus::WrongKind; }

    // True when both directions are the same computation, so that either may follow either Init.
    virtual bool IsSymmetric() const { return false; }

    // See MethodContext::RawState.
    virtual ByteSpan RawState() { return {}; }

private:
    Family m_family;
};

// What an Update or Final of a Transform is given besides its input.
struct TransformCall {
    ByteSpan output;
    size_t& written;  // zero on entry
    AlgorithmObject* random;
    const CancelCallback* cancel;
};

// An operation of the Encode or Cipher family: bytes in, bytes out, in the direction of the last Init.
class Transform : public OperationObject {
public:
    using OperationObject::OperationObject;
    virtual CryptoStatus Update(ByteView input, const TransformCall& call) = 0;
    virtual CryptoStatus Final(const TransformCall& call) = 0;
};

// An operation that leaves its work to the method chosen at Init.
template <typename Context, typename Base = OperationObject>
class MethodOperation : public Base {
public:
    MethodOperation(Family family, const InfoDescriptor& kind, const InfoValue& parameter)
        : Base(family), m_kind(kind), m_parameter(parameter) {}

    CryptoStatus Init(const InitRequest& request) override { return ChooseMethod(request, false); }
    ByteSpan RawState() override { return Method().RawState(); }
    Context& Method() { return m_context.As<Context>(); }

protected:
    const InfoValue& Parameter() const { return m_parameter; }

    CryptoStatus ChooseMethod(const InitRequest& request, bool holdBackLastBlock) {
        return RunMethodChooser(m_context, m_kind, m_parameter, request, holdBackLastBlock);
    }

private:
    const InfoDescriptor& m_kind;
    const InfoValue& m_parameter;
    ContextBlock m_context;
};

class DigestContext : public MethodContext {
public:
    virtual void Update(ByteView input) = 0;
    virtual MethodStatus Final(ByteSpan output, size_t& written) = 0;
};

class RandomContext : public MethodContext {
public:
    virtual void Seed(ByteView seed) = 0;
    virtual MethodStatus Generate(ByteSpan output) = 0;
};

using DigestOperation = MethodOperation<DigestContext>;
using RandomOperation = MethodOperation<RandomContext>;

}  // namespace crypto
