#include "crypto/core/InfoDescriptor.h"

namespace crypto {

CryptoStatus InfoList::Store(const InfoDescriptor& type, InfoValue parameter, const InfoValue*& stored) {
    if (type.store)
        CRYPTO_TRY(type.store(m_resources, parameter));
    else
        parameter = {};
    CRYPTO_TRY(AddInfo(type.storedAs ? *type.storedAs : type, parameter));
    stored = &m_newest->value;
    return CryptoStatus::Ok;
}

const InfoValue* InfoList::FindInfo(const InfoDescriptor& type) const {
    for (const Entry* entry = m_newest; entry; entry = entry->older) {
        if (entry->type == &type) return &entry->value;
    }
    return nullptr;
}

CryptoStatus InfoList::Get(const InfoDescriptor& type, InfoValue& value) {
    if (const InfoValue* found = FindInfo(type)) {
        value = *found;
        return CryptoStatus::Ok;
    }
    if (!type.derive)
        return type.kind == InfoKind::Key ? CryptoStatus::KeyInfoNotAvailable
                                          : CryptoStatus::InfoNotAvailable;
    CRYPTO_TRY(type.derive(*this, value));
    return AddInfo(type, value);
}

CryptoStatus InfoList::AddInfo(const InfoDescriptor& type, const InfoValue& value) {
    const Entry* entry = m_resources.Make<Entry>(Entry{&type, value, m_newest});
    if (!entry) return CryptoStatus::OutOfMemory;
    m_newest = entry;
    return CryptoStatus::Ok;
}

}  // namespace crypto
