// A method is one implementation of an algorithm. Init picks one from the caller's list and starts it
// in a context, which holds all its working state.
#pragma once

#include "crypto/Crypto.h"
#include "crypto/Memory.h"

namespace crypto {

// Digests, generators and decoders count as Backward.
enum class Direction { Backward, Forward };

class MethodContext {
public:
    virtual ~MethodContext() = default;

    // The whole state, for the methods whose state can be saved. Any bytes may be written over it.
    virtual ByteSpan RawState() { return {}; }
};

// Holds one context at a time, and keeps its memory when the next is of the same size.
class ContextBlock {
public:
    ContextBlock() = default;
    ContextBlock(const ContextBlock&) = delete;
    ContextBlock& operator=(const ContextBlock&) = delete;
    ~ContextBlock() { Release(); }

    // Null when out of memory.
    template <typename Context, typename... Args>
    Context* Emplace(Args&&... args) {
        Release();
        if (m_memory.size() != sizeof(Context) && !m_memory.Allocate(sizeof(Context))) return nullptr;
        auto* context = new (m_memory.data()) Context(std::forward<Args>(args)...);
        m_context = context;
        return context;
    }

    // Emplace, for a context that is ready once constructed.
    template <typename Context, typename... Args>
    MethodStatus Start(Args&&... args) {
        return Emplace<Context>(std::forward<Args>(args)...) ? MethodStatus::Ok : MethodStatus::OutOfMemory;
    }

    // The kind that was searched for decides the type.
    template <typename Context>
    Context& As() {
        return static_cast<Context&>(*m_context);
    }

    // Destroys the context and wipes its memory.
    void Release();

private:
    SecureBytes m_memory;
    MethodContext* m_context = nullptr;
};

struct MethodArguments {
    const InfoValue& key;        // in the method's form
    const InfoValue& parameter;  // as the bound info type stored it
    bool holdBackLastBlock;      // so that Final can remove padding
};

struct AlgorithmMethod {
    const InfoDescriptor* kind;
    Direction direction;
    const InfoDescriptor* keyForm;  // null when the method takes no key
    MethodStatus (*start)(ContextBlock& context, const MethodArguments& arguments);
};

struct InitRequest {
    Direction direction;
    KeyObject* key;
    MethodList methods;
};

// Starts the first method of the kind and direction that accepts the key and the parameter. When none
// does, the result is the last refusal, or NoMatchingMethod, and the block is empty.
CryptoStatus RunMethodChooser(ContextBlock& context, const InfoDescriptor& kind, const InfoValue& parameter,
                              const InitRequest& request, bool holdBackLastBlock = false);

}  // namespace crypto
