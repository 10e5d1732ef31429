// The workers over Windows CNG: AES-256 in padded CBC and in GCM. Nothing that CNG throws leaves them.
#pragma once

#include <string_view>

#include "platform/windows/BCrypt.h"
#include "secure/workers/CipherWorker.h"

namespace SCE {

// GCM data is the tag, the nonce, and a ciphertext as long as the plaintext.
inline constexpr size_t kGcmTagSize = 16;
inline constexpr size_t kGcmNonceSize = 12;
inline constexpr size_t kGcmOverhead = kGcmTagSize + kGcmNonceSize;

class CNGBase : public ISCEAESEncryptDecrypt {
public:
    CNGBase(const CNGBase&) = delete;
    CNGBase& operator=(const CNGBase&) = delete;
    ~CNGBase() override;

    std::optional<Buffer> ProcessBuffer(ByteView input) final;
    Status GetLastError() const final { return m_lastError; }

protected:
    // A direction's CNG function and the errors it records.
    struct Way {
        decltype(BCryptEncrypt)* call;
        Status sizeFailed;
        Status failed;
        Status threw;
    };
    static const Way kEncrypting;
    static const Way kDecrypting;

    CNGBase(const Way& way, std::u16string_view chainingMode, ByteView key, ByteView iv = {});

    // Asks CNG for the output's size, then for the output. GCM passes its record; CBC passes null.
    Status Transform(ByteView input, BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO* authentication, Buffer& output);

private:
    Status Init(std::u16string_view chainingMode, ByteView key);
    std::optional<ULONG> GetLength(const WCHAR* property);
    virtual Status Run(ByteView input, Buffer& output) { return Transform(input, nullptr, output); }

    const Way& m_way;
    Buffer m_iv;
    Buffer m_keyObject;
    BCRYPT_ALG_HANDLE m_provider = nullptr;
    BCRYPT_KEY_HANDLE m_key = nullptr;
    Status m_lastError = Status::NoError;  // anything else also means that it is no longer ready
};

class CNGCBCEncrypt final : public CNGBase {
public:
    CNGCBCEncrypt(ByteView key, ByteView iv) : CNGBase(kEncrypting, BCRYPT_CHAIN_MODE_CBC, key, iv) {}
};

class CNGCBCDecrypt final : public CNGBase {
public:
    CNGCBCDecrypt(ByteView key, ByteView iv) : CNGBase(kDecrypting, BCRYPT_CHAIN_MODE_CBC, key, iv) {}
};

class CNGGCMEncrypt final : public CNGBase {
public:
    explicit CNGGCMEncrypt(ByteView key) : CNGBase(kEncrypting, BCRYPT_CHAIN_MODE_GCM, key) {}

private:
    Status Run(ByteView input, Buffer& output) override;
};

class CNGGCMDecrypt final : public CNGBase {
public:
    explicit CNGGCMDecrypt(ByteView key) : CNGBase(kDecrypting, BCRYPT_CHAIN_MODE_GCM, key) {}

private:
    Status Run(ByteView input, Buffer& output) override;
};

}  // namespace SCE
