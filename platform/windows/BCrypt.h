// Windows CNG: AES in CBC and GCM mode, and the system's random generator.
#pragma once

#include "platform/windows/Types.h"

using NTSTATUS = int32_t;

constexpr bool BCRYPT_SUCCESS(NTSTATUS status) {
    return status >= 0;
}

inline constexpr NTSTATUS STATUS_SUCCESS = 0;
inline constexpr NTSTATUS STATUS_UNSUCCESSFUL = static_cast<NTSTATUS>(0xC0000001);
inline constexpr NTSTATUS STATUS_AUTH_TAG_MISMATCH = static_cast<NTSTATUS>(0xC000A002);

using BCRYPT_ALG_HANDLE = struct BCRYPT_ALG__*;
using BCRYPT_KEY_HANDLE = struct BCRYPT_KEY__*;

inline constexpr WCHAR BCRYPT_AES_ALGORITHM[] = u"AES";
inline constexpr WCHAR BCRYPT_OBJECT_LENGTH[] = u"ObjectLength";
inline constexpr WCHAR BCRYPT_BLOCK_LENGTH[] = u"BlockLength";
inline constexpr WCHAR BCRYPT_CHAINING_MODE[] = u"ChainingMode";
inline constexpr WCHAR BCRYPT_CHAIN_MODE_CBC[] = u"ChainingModeCBC";
inline constexpr WCHAR BCRYPT_CHAIN_MODE_GCM[] = u"ChainingModeGCM";

inline constexpr ULONG BCRYPT_BLOCK_PADDING = 1;
inline constexpr ULONG BCRYPT_USE_SYSTEM_PREFERRED_RNG = 2;

// Its initialisers are those of BCRYPT_INIT_AUTH_MODE_INFO.
struct BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO {
    ULONG cbSize = sizeof(BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO);
    ULONG dwInfoVersion = 1;
    const BYTE* pbNonce = nullptr;
    ULONG cbNonce = 0;
    const BYTE* pbAuthData = nullptr;
    ULONG cbAuthData = 0;
    BYTE* pbTag = nullptr;  // written by encryption, checked by decryption
    ULONG cbTag = 0;
    BYTE* pbMacContext = nullptr;
    ULONG cbMacContext = 0;
    ULONG cbAAD = 0;
    uint64_t cbData = 0;
    ULONG dwFlags = 0;
};

NTSTATUS BCryptOpenAlgorithmProvider(BCRYPT_ALG_HANDLE* provider, const WCHAR* algorithm,
                                     const WCHAR* implementation, ULONG flags);
NTSTATUS BCryptCloseAlgorithmProvider(BCRYPT_ALG_HANDLE provider, ULONG flags);
NTSTATUS BCryptGetProperty(BCRYPT_ALG_HANDLE provider, const WCHAR* name, BYTE* output, ULONG room,
                           ULONG* written, ULONG flags);
NTSTATUS BCryptSetProperty(BCRYPT_ALG_HANDLE provider, const WCHAR* name, const BYTE* value, ULONG size,
                           ULONG flags);

// The key lives in `keyObject` until it is destroyed. It takes the provider's chaining mode, and
// stays usable when the provider is closed.
NTSTATUS BCryptGenerateSymmetricKey(BCRYPT_ALG_HANDLE provider, BCRYPT_KEY_HANDLE* key, BYTE* keyObject,
                                    ULONG keyObjectSize, const BYTE* secret, ULONG secretSize, ULONG flags);
NTSTATUS BCryptDestroyKey(BCRYPT_KEY_HANDLE key);

// With a null output they only report the room needed. Otherwise they overwrite `iv`.
NTSTATUS BCryptEncrypt(BCRYPT_KEY_HANDLE key, const BYTE* input, ULONG inputSize, void* paddingInfo, BYTE* iv,
                       ULONG ivSize, BYTE* output, ULONG room, ULONG* written, ULONG flags);
NTSTATUS BCryptDecrypt(BCRYPT_KEY_HANDLE key, const BYTE* input, ULONG inputSize, void* paddingInfo, BYTE* iv,
                       ULONG ivSize, BYTE* output, ULONG room, ULONG* written, ULONG flags);

NTSTATUS BCryptGenRandom(BCRYPT_ALG_HANDLE provider, BYTE* output, ULONG size, ULONG flags);
