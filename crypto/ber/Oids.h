// The content bytes of the object identifiers the library knows.
#pragma once

#include <cstdint>

namespace crypto::oid {

// Tag and length are left out, since the reader strips them and the writer adds them. The first
// byte holds 40 times the first number plus the second, so 0x2A is 1.2. Larger numbers take seven
// bits a byte, with the top bit set on all but the last: 86 48 is 6 * 128 + 72 = 840.
inline constexpr uint8_t kRsaEncryption[] = {0x2A, 0x86, 0x48, 0x86, 0xF7,
                                             0x0D, 1,    1,    1};  // 1.2.840.113549.1.1.1
inline constexpr uint8_t kRsaesOaep[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 1, 1, 7};
inline constexpr uint8_t kMgf1[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 1, 1, 8};
inline constexpr uint8_t kPSpecified[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 1, 1, 9};
inline constexpr uint8_t kMd5[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 2, 5};
inline constexpr uint8_t kRc4[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 3, 4};
inline constexpr uint8_t kX500Rsa[] = {0x55, 8, 1, 1};                        // 2.5.8.1.1
inline constexpr uint8_t kSha1[] = {0x2B, 14, 3, 2, 26};                      // 1.3.14.3.2.26
inline constexpr uint8_t kSha256[] = {0x60, 0x86, 0x48, 1, 101, 3, 4, 2, 1};  // 2.16.840.1.101.3.4.2.1

}  // namespace crypto::oid
