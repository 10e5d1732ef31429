#include "secure/SecureProperty.h"

namespace SCE {

void SecureProperty::SetProperty(BytesProperty id, ByteView bytes) {
    if (!m_bytes[id].Assign(bytes)) throw std::bad_alloc();
    if (id == BytesProperty::KeyMaterial) keyLength = static_cast<uint32_t>(bytes.size());
}

ByteView SecureProperty::GetProperty(BytesProperty id) const {
    const auto found = m_bytes.find(id);
    return found != m_bytes.end() ? found->second.span() : ByteView();
}

void SecureProperty::ScrubProperties() {
    *this = SecureProperty(schemeId, version);
}

}  // namespace SCE
