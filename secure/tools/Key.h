#pragma once

#include "crypto/Crypto.h"
#include "secure/Buffer.h"

namespace SCE {

// A library key together with the bytes it was set from.
class Key {
public:
    // Nothing when the library refuses the bytes.
    static std::optional<Key> Make(const crypto::InfoDescriptor& type, Buffer bytes) {
        Key key(std::move(bytes));
        if (crypto::MakeKey(type, key.Bytes(), key.m_object) != crypto::CryptoStatus::Ok) return std::nullopt;
        return key;
    }

    crypto::KeyObject* GetKeyObject() const { return m_object.get(); }
    ByteView Bytes() const { return m_bytes; }
    size_t Length() const { return m_bytes.Size(); }

private:
    explicit Key(Buffer bytes) : m_bytes(std::move(bytes)) {}

    Buffer m_bytes;
    crypto::KeyHandle m_object;
};

}  // namespace SCE
