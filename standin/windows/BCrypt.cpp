/*
 * Carries out a part of Windows CNG with Nettle's AES-256. A provider holds just the chaining
 * mode, and generating a key copies that mode with the secret, so a mode set later does not reach
 * existing keys. Encryption and decryption check the parameters against the key's mode, answer a
 * null output with the room to reserve, and otherwise transform a private copy that Deliver hands
 * out. Providers and keys share one count of open handles.
 */
#include "standin/windows/BCrypt.h"

#include <nettle/aes.h>
#include <nettle/cbc.h>
#include <nettle/gcm.h>
#include <nettle/memops.h>
#include <nettle/nettle-meta.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "platform/windows/BCrypt.h"
#include "standin/Faults.h"
#include "standin/World.h"
#include "standin/windows/Entropy.h"

using namespace standin;

// A provider starts in CBC and changes mode through BCryptSetProperty.
struct BCRYPT_ALG__ {
    bool gcm = false;
};

// Lives in the buffer that the caller passes as the key object, so its size is what
// BCRYPT_OBJECT_LENGTH reports.
struct BCRYPT_KEY__ {
    bool gcm;
    std::array<BYTE, AES256_KEY_SIZE> secret;
};

namespace {

using Bytes = std::vector<BYTE>;
using AuthInfo = BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO;

constexpr ULONG kBlockSize = AES_BLOCK_SIZE;

// Whether a call gives what the key's mode needs, and nothing that the stand-in does not do.
bool FitsMode(const BCRYPT_KEY__& key, const AuthInfo* info, ULONG ivSize, ULONG flags) {
    // CBC takes its IV from the `iv` argument. GCM takes a 12-byte nonce from `info` and leaves
    // `iv` unused, and its tag must have the full 16 bytes.
    if (!key.gcm) return !info && ivSize == kBlockSize && flags == BCRYPT_BLOCK_PADDING;
    return info && info->cbNonce == GCM_IV_SIZE && info->cbTag == GCM_DIGEST_SIZE && info->cbAuthData == 0 &&
           flags == 0;
}

// Transforms `data` in place and returns its tag.
std::array<BYTE, GCM_DIGEST_SIZE> Gcm(decltype(gcm_aes256_encrypt)* crypt, const BCRYPT_KEY__& key,
                                      const AuthInfo& info, Bytes& data) {
    gcm_aes256_ctx context;
    // Nettle needs this order: key, nonce, data, then digest. The tag covers the ciphertext in
    // both directions, so decrypting with the same key and nonce computes the tag that encrypting
    // gave.
    gcm_aes256_set_key(&context, key.secret.data());
    gcm_aes256_set_iv(&context, info.cbNonce, info.pbNonce);
    crypt(&context, data.size(), data.data(), data.data());
    std::array<BYTE, GCM_DIGEST_SIZE> tag;
    gcm_aes256_digest(&context, tag.size(), tag.data());
    return tag;
}

void CbcEncrypt(const BCRYPT_KEY__& key, BYTE* iv, Bytes& data) {
    // Each padding byte holds the padding's length, and there is at least one: 20 bytes get 12
    // bytes of value 12, and 16 bytes get a whole further block of 16s.
    const auto padding = static_cast<BYTE>(kBlockSize - data.size() % kBlockSize);
    data.insert(data.end(), padding, padding);
    aes256_ctx context;
    aes256_set_encrypt_key(&context, key.secret.data());
    // Nettle moves the IV on in place, so the caller's buffer ends up holding the last block of
    // ciphertext.
    cbc_encrypt(&context, nettle_aes256.encrypt, kBlockSize, iv, data.size(), data.data(), data.data());
}

// Needs at least one whole block, which BCryptDecrypt checks first. Returns false if the padding
// is malformed.
bool CbcDecrypt(const BCRYPT_KEY__& key, BYTE* iv, Bytes& data) {
    aes256_ctx context;
    aes256_set_decrypt_key(&context, key.secret.data());
    cbc_decrypt(&context, nettle_aes256.decrypt, kBlockSize, iv, data.size(), data.data(), data.data());
    const BYTE padding = data.back();
    // The range is tested before the count because it bounds the step back from the end: at most
    // 16 bytes, in data of at least 16.
    if (padding == 0 || padding > kBlockSize ||
        std::count(data.end() - padding, data.end(), padding) != padding)
        return false;
    data.resize(data.size() - padding);
    return true;
}

NTSTATUS Deliver(const Bytes& data, BYTE* output, ULONG room, ULONG* written) {
    *written = static_cast<ULONG>(data.size());
    // The size is already reported at this point, so a caller whose buffer is too small learns how
    // much it needs.
    if (data.size() > room) return STATUS_UNSUCCESSFUL;
    std::ranges::copy(data, output);
    return STATUS_SUCCESS;
}

NTSTATUS ReportRoom(ULONG room, ULONG* written) {
    *written = room;
    return STATUS_SUCCESS;
}

}  // namespace

NTSTATUS BCryptOpenAlgorithmProvider(BCRYPT_ALG_HANDLE* provider, const WCHAR* algorithm, const WCHAR*,
                                     ULONG) {
    if (Fails("BCryptOpenAlgorithmProvider") || std::u16string_view(algorithm) != BCRYPT_AES_ALGORITHM)
        return STATUS_UNSUCCESSFUL;
    *provider = new BCRYPT_ALG__;
    ++The<Cng>().openHandles;
    return STATUS_SUCCESS;
}

NTSTATUS BCryptCloseAlgorithmProvider(BCRYPT_ALG_HANDLE provider, ULONG) {
    delete provider;
    --The<Cng>().openHandles;
    return STATUS_SUCCESS;
}

NTSTATUS BCryptGetProperty(BCRYPT_ALG_HANDLE, const WCHAR* name, BYTE* output, ULONG room, ULONG* written,
                           ULONG) {
    const std::u16string_view property = name;
    if (Fails("BCryptGetProperty") || room < sizeof(ULONG)) return STATUS_UNSUCCESSFUL;
    if (property != BCRYPT_OBJECT_LENGTH && property != BCRYPT_BLOCK_LENGTH) return STATUS_UNSUCCESSFUL;
    const ULONG value = property == BCRYPT_BLOCK_LENGTH ? kBlockSize : ULONG{sizeof(BCRYPT_KEY__)};
    // Copied as bytes because the output is a plain byte buffer that need not be aligned for a
    // ULONG.
    std::memcpy(output, &value, sizeof value);
    return ReportRoom(sizeof value, written);
}

NTSTATUS BCryptSetProperty(BCRYPT_ALG_HANDLE provider, const WCHAR* name, const BYTE* value, ULONG size,
                           ULONG) {
    if (Fails("BCryptSetProperty") || std::u16string_view(name) != BCRYPT_CHAINING_MODE)
        return STATUS_UNSUCCESSFUL;
    // The size is in bytes and alone bounds the text, which needs no closing zero.
    const std::u16string_view mode(reinterpret_cast<const WCHAR*>(value), size / sizeof(WCHAR));
    if (mode != BCRYPT_CHAIN_MODE_CBC && mode != BCRYPT_CHAIN_MODE_GCM) return STATUS_UNSUCCESSFUL;
    provider->gcm = mode == BCRYPT_CHAIN_MODE_GCM;
    return STATUS_SUCCESS;
}

NTSTATUS BCryptGenerateSymmetricKey(BCRYPT_ALG_HANDLE provider, BCRYPT_KEY_HANDLE* key, BYTE* keyObject,
                                    ULONG keyObjectSize, const BYTE* secret, ULONG secretSize, ULONG) {
    // The key is built inside the caller's buffer, so a buffer smaller than the key must be
    // refused before the construction below.
    if (Fails("BCryptGenerateSymmetricKey") || keyObjectSize < sizeof(BCRYPT_KEY__) ||
        secretSize != AES256_KEY_SIZE)
        return STATUS_UNSUCCESSFUL;
    *key = new (keyObject) BCRYPT_KEY__{provider->gcm, {}};
    std::copy_n(secret, secretSize, (*key)->secret.begin());
    ++The<Cng>().openHandles;
    return STATUS_SUCCESS;
}

// Frees nothing, since the key sits in the caller's buffer. It writes to that buffer, so the
// buffer must outlive this call.
NTSTATUS BCryptDestroyKey(BCRYPT_KEY_HANDLE key) {
    *key = {};
    --The<Cng>().openHandles;
    return STATUS_SUCCESS;
}

NTSTATUS BCryptEncrypt(BCRYPT_KEY_HANDLE key, const BYTE* input, ULONG inputSize, void* paddingInfo, BYTE* iv,
                       ULONG ivSize, BYTE* output, ULONG room, ULONG* written, ULONG flags) {
    const auto* info = static_cast<const AuthInfo*>(paddingInfo);
    if (Fails("BCryptEncrypt") || !FitsMode(*key, info, ivSize, flags)) return STATUS_UNSUCCESSFUL;
    // CBC rounds up past the input to make room for the padding: 0 bytes need 16, 16 need 32 and
    // 20 need 32. GCM keeps the length. A size query returns before the tag or the IV is touched.
    if (!output) return ReportRoom(key->gcm ? inputSize : (inputSize / kBlockSize + 1) * kBlockSize, written);

    // Working on a copy lets input and output be the same buffer.
    Bytes data(input, input + inputSize);
    if (key->gcm)
        std::ranges::copy(Gcm(gcm_aes256_encrypt, *key, *info, data), info->pbTag);
    else
        CbcEncrypt(*key, iv, data);
    return Deliver(data, output, room, written);
}

NTSTATUS BCryptDecrypt(BCRYPT_KEY_HANDLE key, const BYTE* input, ULONG inputSize, void* paddingInfo, BYTE* iv,
                       ULONG ivSize, BYTE* output, ULONG room, ULONG* written, ULONG flags) {
    const auto* info = static_cast<const AuthInfo*>(paddingInfo);
    if (Fails("BCryptDecrypt") || !FitsMode(*key, info, ivSize, flags)) return STATUS_UNSUCCESSFUL;
    // Padded ciphertext is whole blocks and never empty, and CbcDecrypt reads its last byte.
    if (!key->gcm && (inputSize == 0 || inputSize % kBlockSize != 0)) return STATUS_UNSUCCESSFUL;
    // For CBC this is an upper bound: the text is 1 to 16 bytes shorter, and the real call reports
    // its exact size.
    if (!output) return ReportRoom(inputSize, written);

    Bytes data(input, input + inputSize);
    if (key->gcm) {
        const auto tag = Gcm(gcm_aes256_decrypt, *key, *info, data);
        // The tag is compared before Deliver, so text that fails the check does not reach the
        // output. The comparison's time does not depend on where the tags differ.
        if (!memeql_sec(tag.data(), info->pbTag, tag.size())) return STATUS_AUTH_TAG_MISMATCH;
    } else if (!CbcDecrypt(*key, iv, data)) {
        return STATUS_UNSUCCESSFUL;
    }
    return Deliver(data, output, room, written);
}

NTSTATUS BCryptGenRandom(BCRYPT_ALG_HANDLE, BYTE* output, ULONG size, ULONG) {
    if (Fails("BCryptGenRandom")) return STATUS_UNSUCCESSFUL;
    // Aborts the process if the system gives no random bytes, so the fault switch is the one way
    // to a failure status.
    FillAtRandom(output, size);
    return STATUS_SUCCESS;
}
