#pragma once

#include <cstdint>

namespace crypto {

// What the library's public calls return.
enum class [[nodiscard]] CryptoStatus : int32_t{
    Ok = 0,
    InfoAlreadyBound = 512,
    BadInfoParameter = 513,
    NotInitialised = 514,  // also an Update or Final against the direction of the last Init
    NoInfoBound = 515,
    BadAlgorithmObject = 516,
    WrongKind = 517,  // the bound info type does not serve this call
    OutOfMemory = 518,
    Cancelled = 519,
    Failed = 520,
    Reserved521 = 521,
    Reserved522 = 522,
    MethodFatal = 523,
    BadData = 524,
    BadLength = 525,
    KeyAlreadySet = 526,
    WrongKeyForm = 527,
    BadKeyLength = 528,
    KeyNotSet = 529,
    BadKeyObject = 530,
    BadInfoType = 531,
    ModulusTooLong = 533,
    MethodNotReady = 534,
    NotSupported = 535,
    OutputTooSmall = 536,
    RandomNotInitialised = 538,
    BadRandomObject = 539,
    InfoNotAvailable = 541,
    KeyInfoNotAvailable = 542,
    TooFewShares = 543,
    ShareCountError = 544,
    NoMatchingMethod = 545,
    BadPublicExponent = 547,
    NullArgument = 548,
    Reserved550 = 550,
    Reserved551 = 551,
};

// What the algorithms underneath the handles return.
enum class [[nodiscard]] MethodStatus : int32_t{
    Ok = 0,           Cancelled = 1,          Failed = 2,         Reserved3 = 3,     Reserved4 = 4,
    BadData = 5,      BadLength = 6,          ModulusTooLong = 7, NotSupported = 9,  OutputTooSmall = 10,
    NotReady = 11,    BadKeyLength = 12,      WrongKeyForm = 13,  NoMoreShares = 14, BadParameter = 15,
    OutOfMemory = 16, BadPublicExponent = 17, Fatal = 18,         Reserved19 = 19,   Reserved20 = 20,
};

// A value without a public counterpart becomes Failed.
CryptoStatus MethodStatusToCryptoStatus(MethodStatus status);

}  // namespace crypto

// Returns the status of `call` from the enclosing function unless it is Ok. Serves every status
// enumeration of the library.
#define CRYPTO_TRY(call)                                                                             \
    do {                                                                                             \
        if (const auto cryptoTryStatus = (call); cryptoTryStatus != decltype(cryptoTryStatus)::Ok) { \
            return cryptoTryStatus;                                                                  \
        }                                                                                            \
    } while (false)
