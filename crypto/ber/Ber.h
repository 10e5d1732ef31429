// Reading BER and writing DER (X.690), as far as keys and algorithm parameters need them.
#pragma once

#include <cstdint>

#include "crypto/Status.h"

namespace crypto {

enum class [[nodiscard]] BerStatus : int32_t{
    Ok = 0,
    Truncated = 2048,
    Malformed = 2049,  // a length form, or the content of an integer or bit string
    MissingElement = 2053,
    ContentMismatch = 2054,  // a constructed element's content and what its children take differ
    UnexpectedTag = 2055,
};

constexpr CryptoStatus BerStatusToCryptoStatus(BerStatus status) {
    if (status == BerStatus::Ok) return CryptoStatus::Ok;
    return status == BerStatus::Truncated ? CryptoStatus::BadLength : CryptoStatus::BadData;
}

// The first identifier octet of an element.
enum class Tag : uint8_t {
    Integer = 0x02,
    BitString = 0x03,
    OctetString = 0x04,
    Null = 0x05,
    ObjectIdentifier = 0x06,
    Sequence = 0x30,
    Context0 = 0xA0,
    Context1 = 0xA1,
    Context2 = 0xA2,
};

}  // namespace crypto
