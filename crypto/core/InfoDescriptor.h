// What stands behind an info type, and the list in which an object or key keeps its values.
#pragma once

#include "crypto/InfoTypes.h"
#include "crypto/core/ResourceList.h"

namespace crypto {

class InfoList;
class OperationObject;

enum class InfoKind { Algorithm, Key };

struct InfoDescriptor {
    InfoKind kind = InfoKind::Algorithm;

    // Checks the caller's parameter and turns it into the value to keep, which refers only to
    // `resources`. Null for a type that takes no parameter.
    CryptoStatus (*store)(ResourceList& resources, InfoValue& value) = nullptr;

    // The type under which the stored value is kept, when `store` converts it. Null for this type.
    const InfoDescriptor* storedAs = nullptr;

    // Algorithms only: makes the operation for a stored value, which outlives it. Null result: no memory.
    Owned<OperationObject> (*build)(const InfoValue& stored) = nullptr;

    // Produces this type's value from the others the owner holds. Null when that is never possible.
    CryptoStatus (*derive)(InfoList& owner, InfoValue& value) = nullptr;
};

// The value its owner was given, and those derived from it since.
class InfoList {
public:
    ResourceList& Resources() { return m_resources; }
    bool IsEmpty() const { return m_newest == nullptr; }

    // A failure leaves the list as it was.
    CryptoStatus Store(const InfoDescriptor& type, InfoValue parameter, const InfoValue*& stored);

    // Finds the value, or derives and keeps it.
    CryptoStatus Get(const InfoDescriptor& type, InfoValue& value);

    // The same, for a caller that knows which alternative the type holds.
    template <typename T>
    CryptoStatus GetAs(const InfoDescriptor& type, T& value) {
        InfoValue found;
        CRYPTO_TRY(Get(type, found));
        value = std::get<T>(found);
        return CryptoStatus::Ok;
    }

private:
    struct Entry {
        const InfoDescriptor* type;
        InfoValue value;
        const Entry* older;
    };

    // Null when the list holds no value of the type.
    const InfoValue* FindInfo(const InfoDescriptor& type) const;
    CryptoStatus AddInfo(const InfoDescriptor& type, const InfoValue& value);

    ResourceList m_resources;
    const Entry* m_newest = nullptr;
};

}  // namespace crypto
