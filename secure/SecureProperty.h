#pragma once

#include <map>

#include "crypto/Memory.h"
#include "secure/SecureObject.h"

namespace SCE {

// Scheme ids with a meaning outside the table of schemes.
inline constexpr uint32_t kSchemeInData = 1;  // read the id from the data's version signature
inline constexpr uint32_t kProductFileScheme = 0xCACAFE80;

// How a piece of protected data is to be opened. Good for one use: handing it to an engine scrubs it.
// Its bytes are overwritten with zeros when they are replaced or let go.
class SecureProperty {
public:
    SecureProperty(uint32_t scheme, uint32_t expectedVersion) : schemeId(scheme), version(expectedVersion) {}

    // Copies the bytes; key material also sets `keyLength`. Throws std::bad_alloc when memory is exhausted.
    void SetProperty(BytesProperty id, ByteView bytes);
    // Empty when absent.
    ByteView GetProperty(BytesProperty id) const;

    // Forgets everything but the scheme and the version.
    void ScrubProperties();

    uint32_t schemeId;
    uint32_t version;
    uint32_t keyLength = 0;
    uint32_t modulusBits = 0;  // 0 means 1024
    EngineVariant variant = EngineVariant::Default;

private:
    std::map<BytesProperty, crypto::SecureBytes> m_bytes;
};

}  // namespace SCE
