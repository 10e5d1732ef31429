#pragma once

#include "crypto/core/InfoDescriptor.h"

namespace crypto {

inline constexpr size_t kLongestRsaModulus = 4096 / 8;

// Turn a key's integers into copies in `resources`, without leading zeros.
CryptoStatus KeepRsaKey(ResourceList& resources, RsaPublicKey& key);
CryptoStatus KeepRsaKey(ResourceList& resources, RsaPrivateKey& key);

// Whether the methods can work with a kept key's public half. A private key needs its public exponent
// as well, for blinding.
MethodStatus CheckRsaKey(ByteView modulus, ByteView publicExponent);

}  // namespace crypto
