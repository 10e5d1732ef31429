#include "crypto/core/ResourceList.h"

namespace crypto {

// A loop, because the length of the chain depends on outside input and recursion would follow it.
ResourceList::~ResourceList() {
    while (m_newest)
        m_newest = std::move(m_newest->older);
}

CryptoStatus ResourceList::TrackCopy(ByteView& bytes) {
    ByteSpan copy;
    CRYPTO_TRY(TrackAllocation(bytes.size(), copy));
    CopyBytes(copy, bytes);
    bytes = copy;
    return CryptoStatus::Ok;
}

}  // namespace crypto
