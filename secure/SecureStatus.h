#pragma once

#include <cstdint>

namespace SCE {

// What every operation of the secure content engine returns.
enum class [[nodiscard]] Status : int32_t{
    Ok = 7000,
    OutOfMemory = -7001,
    DigestFailed = -7004,
    NoKey = -7005,         // also no IV, and no random bytes to make either from
    EncodeFailed = -7006,  // from the armour engine also a failed decoding
    DecodeFailed = -7007,
    EncryptFailed = -7008,
    DecryptFailed = -7009,
    JoinFailed = -7010,
    SplitFailed = -7011,
    WrongVersion = -7013,
    DigestMismatch = -7014,
    NoEngine = -7015,
    TooShort = -7016,
    TooLongForBlock = -7017,
    NoError = -7021,  // a cipher worker's last error until it records one
    CngOpenFailed = -7022,
    CngObjectLengthFailed = -7023,
    CngBlockLengthFailed = -7024,
    CngBlockTooLong = -7025,
    CngChainingModeFailed = -7026,
    CngKeyFailed = -7027,
    CngSetUpThrew = -7028,
    CngEncryptSizeFailed = -7029,
    CngEncryptThrew = -7030,
    CngDecryptSizeFailed = -7031,
    CngDecryptThrew = -7032,
    CngTagMismatch = -7033,
    UnknownProvider = -7034,
    CngGcmInputTooShort = -7035,
};

}  // namespace SCE
