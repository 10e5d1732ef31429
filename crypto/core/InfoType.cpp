#include "crypto/core/InfoType.h"

namespace crypto {

CryptoStatus InfoList::Store(const InfoType& type, InfoValue parameter, const InfoValue*& stored) {
    if (type.store)
        CRYPTO_TRY(type.store(m_resources, parameter));
    else
        parameter = {};
    CRYPTO_TRY(Add(type.storedAs ? *type.storedAs : type, parameter));
    stored = &m_newest->value;
    return CryptoStatus::Ok;
}

const InfoValue* InfoList::Find(const InfoType& type) const {
    for (const Entry* entry = m_newest; entry; entry = entry->older) {
        if (entry->type == &type) return &entry->value;
    }
    return nullptr;
}

CryptoStatus InfoList::Get(const InfoType& type, InfoValue& value) {
    if (const InfoValue* found = Find(type)) {
        value = *found;
        return CryptoStatus::Ok;
    }
    if (!type.derive)
        return type.kind == InfoKind::Key ? CryptoStatus::KeyInfoNotAvailable
                                          : CryptoStatus::InfoNotAvailable;
    CRYPTO_TRY(type.derive(*this, value));
    return Add(type, value);
}

CryptoStatus InfoList::Add(const InfoType& type, const InfoValue& value) {
    const Entry* entry = m_resources.Make<Entry>(Entry{&type, value, m_newest});
    if (!entry) return CryptoStatus::OutOfMemory;
    m_newest = entry;
    return CryptoStatus::Ok;
}

}  // namespace crypto
