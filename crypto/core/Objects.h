// What the opaque handles point to.
#pragma once

#include <optional>

#include "crypto/core/Operation.h"

namespace crypto {

// Heads both kinds of object, so that a handle of the wrong kind, or a copy of an object, is refused.
struct HandleMark {
    uint32_t tag;
    const void* self;
};

struct AlgorithmObject {
    static constexpr uint32_t kTag = 0x14000000;

    HandleMark mark{kTag, this};
    InfoList infos;
    const InfoDescriptor* type = nullptr;
    Owned<OperationObject> operation;  // refers to `infos`, so it is destroyed first
    std::optional<Direction> started;  // set by the last Init, if that succeeded
    ByteSpan savedState;
};

struct KeyObject {
    static constexpr uint32_t kTag = 0x150000;

    HandleMark mark{kTag, this};
    InfoList infos;
};

template <typename Object>
bool IsValidHandle(const Object* object) {
    return object && object->mark.tag == Object::kTag && object->mark.self == object;
}

inline CryptoStatus ValidateAlgorithmObject(const AlgorithmObject* object) {
    return IsValidHandle(object) ? CryptoStatus::Ok : CryptoStatus::BadAlgorithmObject;
}

inline CryptoStatus ValidateRandomObject(const AlgorithmObject* random) {
    return IsValidHandle(random) ? CryptoStatus::Ok : CryptoStatus::BadRandomObject;
}

inline CryptoStatus ValidateKeyObject(const KeyObject* key) {
    return IsValidHandle(key) ? CryptoStatus::Ok : CryptoStatus::BadKeyObject;
}

}  // namespace crypto
