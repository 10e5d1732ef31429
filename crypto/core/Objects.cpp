#include "crypto/core/Objects.h"

namespace crypto {
namespace {

template <typename Object>
CryptoStatus Create(Object** object) {
    if (!object) return CryptoStatus::NullArgument;
    *object = MakeOwned<Object>().release();
    return *object ? CryptoStatus::Ok : CryptoStatus::OutOfMemory;
}

template <typename Object>
void Destroy(Object** object) {
    if (!object) return;
    if (IsValidHandle(*object)) CryptoDelete{}(*object);
    *object = nullptr;
}

template <typename Object>
CryptoStatus CreateAndSet(CryptoStatus (*set)(Object*, const InfoDescriptor&, const InfoValue&),
                          const InfoDescriptor& type, const InfoValue& parameter,
                          std::unique_ptr<Object, HandleDelete>& handle) {
    handle.reset();
    Object* object = nullptr;
    CRYPTO_TRY(Create(&object));
    handle.reset(object);
    const CryptoStatus status = set(object, type, parameter);
    if (status != CryptoStatus::Ok) handle.reset();
    return status;
}

// When the operation cannot be made, the object stays bound and serves no call.
CryptoStatus BindAlgorithmInfo(AlgorithmObject& object, const InfoDescriptor& type,
                               const InfoValue& parameter) {
    if (!object.infos.IsEmpty()) return CryptoStatus::InfoAlreadyBound;

    const InfoValue* stored = nullptr;
    CRYPTO_TRY(object.infos.Store(type, parameter, stored));
    object.type = &type;
    object.operation = type.build(*stored);
    return object.operation ? CryptoStatus::Ok : CryptoStatus::OutOfMemory;
}

}  // namespace

CryptoStatus CryptoCreateAlgorithm(AlgorithmObject** object) {
    return Create(object);
}

void CryptoDestroyAlgorithm(AlgorithmObject** object) {
    Destroy(object);
}

CryptoStatus CryptoCreateKey(KeyObject** key) {
    return Create(key);
}

void CryptoDestroyKey(KeyObject** key) {
    Destroy(key);
}

CryptoStatus CryptoSetAlgorithmInfo(AlgorithmObject* object, const InfoDescriptor& type,
                                    const InfoValue& parameter) {
    CRYPTO_TRY(ValidateAlgorithmObject(object));
    if (type.kind != InfoKind::Algorithm) return CryptoStatus::BadInfoType;
    return BindAlgorithmInfo(*object, type, parameter);
}

CryptoStatus CryptoSetKeyInfo(KeyObject* key, const InfoDescriptor& type, const InfoValue& parameter) {
    CRYPTO_TRY(ValidateKeyObject(key));
    if (type.kind != InfoKind::Key) return CryptoStatus::WrongKind;
    if (!key->infos.IsEmpty()) return CryptoStatus::KeyAlreadySet;

    const InfoValue* stored = nullptr;
    return key->infos.Store(type, parameter, stored);
}

CryptoStatus GetAlgorithmInfo(AlgorithmObject* object, const InfoDescriptor& type, InfoValue& value) {
    CRYPTO_TRY(ValidateAlgorithmObject(object));
    if (type.kind != InfoKind::Algorithm) return CryptoStatus::BadInfoType;
    if (!object->operation) return CryptoStatus::NoInfoBound;
    return object->infos.Get(type, value);
}

CryptoStatus GetKeyInfo(KeyObject* key, const InfoDescriptor& type, InfoValue& value) {
    CRYPTO_TRY(ValidateKeyObject(key));
    if (type.kind != InfoKind::Key) return CryptoStatus::WrongKind;
    if (key->infos.IsEmpty()) return CryptoStatus::KeyNotSet;
    return key->infos.Get(type, value);
}

CryptoStatus MakeAlgorithm(const InfoDescriptor& type, const InfoValue& parameter, AlgorithmHandle& object) {
    return CreateAndSet(CryptoSetAlgorithmInfo, type, parameter, object);
}

CryptoStatus MakeKey(const InfoDescriptor& type, const InfoValue& parameter, KeyHandle& key) {
    return CreateAndSet(CryptoSetKeyInfo, type, parameter, key);
}

}  // namespace crypto
