/*
 * Runs AES through CNG, with one direction and one chaining mode for each object. The constructor
 * opens the provider, sets the mode and makes the key; ProcessBuffer then calls the virtual Run,
 * which for CBC goes straight to Transform and for GCM adds or strips the tag and the nonce around
 * it. The first failure, in set-up or in a message, is kept in m_lastError, and from then on
 * ProcessBuffer refuses its input.
 */
#include "secure/workers/CngWorkers.h"

#include <array>
#include <utility>

namespace SCE {
namespace {

// The tag and the nonce that head GCM data.
struct GcmHeader {
    // Bytes 16 to 27 of the 28; the tag has 0 to 15.
    ByteSpan Nonce() { return ByteSpan(bytes).last(kGcmNonceSize); }

    // The record points into this header's own bytes, so the header must stay alive and in place
    // until the CNG calls are done. Encryption writes the tag through pbTag, and decryption reads
    // it there.
    BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO Describe() {
        return {
            .pbNonce = Nonce().data(), .cbNonce = kGcmNonceSize, .pbTag = bytes.data(), .cbTag = kGcmTagSize};
    }

    std::array<uint8_t, kGcmOverhead> bytes{};
};

bool GenerateNonce(ByteSpan nonce) {
    return BCRYPT_SUCCESS(BCryptGenRandom(nullptr, nonce.data(), static_cast<ULONG>(nonce.size()),
                                          BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

// The status of `work`, or `thrown` when it throws.
template <typename Work>
Status Guarded(Status thrown, Work work) noexcept {
    try {
        return work();
    } catch (...) {
        return thrown;
    }
}

}  // namespace

const CNGBase::Way CNGBase::kEncrypting{BCryptEncrypt, Status::CngEncryptSizeFailed, Status::EncryptFailed,
                                        Status::CngEncryptThrew};
const CNGBase::Way CNGBase::kDecrypting{BCryptDecrypt, Status::CngDecryptSizeFailed, Status::DecryptFailed,
                                        Status::CngDecryptThrew};

CNGBase::CNGBase(const Way& way, std::u16string_view chainingMode, ByteView key, ByteView iv)
    : m_way(way), m_iv(iv) {
    const Status status = Guarded(Status::CngSetUpThrew, [&] { return Init(chainingMode, key); });
    // Ok is not stored, because readiness is tested against NoError.
    if (status != Status::Ok) m_lastError = status;
}

CNGBase::~CNGBase() {
    try {
        if (m_provider) BCryptCloseAlgorithmProvider(m_provider, 0);
        if (m_key) BCryptDestroyKey(m_key);
    } catch (...) {
        // Nothing more can be done for the handles; the key object is wiped all the same.
    }
}

std::optional<ULONG> CNGBase::GetLength(const WCHAR* property) {
    ULONG length = 0;
    ULONG written = 0;
    if (!BCRYPT_SUCCESS(BCryptGetProperty(m_provider, property, crypto::RawBytes(length).data(),
                                          sizeof length, &written, 0)))
        return std::nullopt;
    return length;
}

Status CNGBase::Init(std::u16string_view chainingMode, ByteView key) {
    if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&m_provider, BCRYPT_AES_ALGORITHM, nullptr, 0)))
        return Status::CngOpenFailed;

    const std::optional<ULONG> objectLength = GetLength(BCRYPT_OBJECT_LENGTH);
    if (!objectLength) return Status::CngObjectLengthFailed;
    // CNG builds the key inside this buffer, so it must live as long as m_key.
    m_keyObject = Buffer(*objectLength);

    const std::optional<ULONG> blockLength = GetLength(BCRYPT_BLOCK_LENGTH);
    if (!blockLength) return Status::CngBlockLengthFailed;
    // Transform's size check allows kAesBlockSize bytes for padding, which is enough only if the
    // block is no longer than that.
    if (*blockLength > kAesBlockSize) return Status::CngBlockTooLong;

    // Set before the key is made, because a key takes its chaining mode from the provider at that
    // moment.
    if (!BCRYPT_SUCCESS(BCryptSetProperty(m_provider, BCRYPT_CHAINING_MODE,
                                          reinterpret_cast<const BYTE*>(chainingMode.data()),
                                          static_cast<ULONG>(chainingMode.size() * sizeof(WCHAR)), 0)))
        return Status::CngChainingModeFailed;

    // The size is tested first, so that the call cannot read 32 bytes from a shorter key.
    const bool keyed = key.size() == kAes256KeySize && BCRYPT_SUCCESS(BCryptGenerateSymmetricKey(
                                                           m_provider, &m_key, m_keyObject.Data(),
                                                           *objectLength, key.data(), kAes256KeySize, 0));
    return keyed ? Status::Ok : Status::CngKeyFailed;
}

std::optional<Buffer> CNGBase::ProcessBuffer(ByteView input) {
    if (m_lastError != Status::NoError) return std::nullopt;
    Buffer output;
    const Status status = Guarded(m_way.threw, [&] { return Run(input, output); });
    if (status == Status::Ok) return output;
    // A tag mismatch is kept like any other failure, so one rejected message ends the worker's
    // use.
    m_lastError = status;
    return std::nullopt;
}

Status CNGBase::Transform(ByteView input, BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO* authentication,
                          Buffer& output) {
    // CNG takes lengths as ULONG. An input that would not fit with one more block is refused
    // before the casts below could cut it short.
    if (!std::in_range<ULONG>(input.size() + kAesBlockSize)) return m_way.sizeFailed;
    ULONG size = 0;
    const auto call = [&](BYTE* target, Status failure) {
        // A fresh copy for each call, so that the second still starts from the IV in m_iv. A GCM
        // worker has none and passes null, as its nonce travels in the record.
        Buffer iv{ByteView(m_iv)};  // CNG overwrites it
        const NTSTATUS status =
            m_way.call(m_key, input.data(), static_cast<ULONG>(input.size()), authentication,
                       iv.IsEmpty() ? nullptr : iv.Data(), static_cast<ULONG>(iv.Size()), target, size, &size,
                       authentication ? 0 : BCRYPT_BLOCK_PADDING);
        if (status == STATUS_AUTH_TAG_MISMATCH) return Status::CngTagMismatch;
        return BCRYPT_SUCCESS(status) ? Status::Ok : failure;
    };

    // A null target makes CNG report only the size it needs. For padded decryption that may still
    // count the padding, so the second call sets `size` again and the output is cut to it.
    CRYPTO_TRY(call(nullptr, m_way.sizeFailed));
    output = Buffer(size);
    CRYPTO_TRY(call(output.Data(), m_way.failed));
    output.SetSize(size);
    return Status::Ok;
}

Status CNGGCMEncrypt::Run(ByteView input, Buffer& output) {
    GcmHeader header;
    // Drawn anew for each message, because GCM loses its protection when a nonce is used twice
    // under one key.
    if (!GenerateNonce(header.Nonce())) return Status::EncryptFailed;
    auto authentication = header.Describe();
    Buffer ciphertext;
    // The tag is in the header only after this call, so the header is joined to the ciphertext
    // below and not before. A 100-byte message gives 128 bytes.
    CRYPTO_TRY(Transform(input, &authentication, ciphertext));

    // An empty message fails here, which is as well: the reader would refuse it.
    std::optional<Buffer> joined = Buffer(header.bytes).Append(ciphertext);
    if (!joined) return Status::EncryptFailed;
    output = std::move(*joined);
    return Status::Ok;
}

Status CNGGCMDecrypt::Run(ByteView input, Buffer& output) {
    // At least one byte must follow the tag and the nonce: 28 bytes are refused, 29 go on. A
    // shorter input would also be too small for the split below.
    if (input.size() <= kGcmOverhead) return Status::CngGcmInputTooShort;
    GcmHeader header;
    crypto::CopyBytes(header.bytes, input.first(kGcmOverhead));
    auto authentication = header.Describe();
    return Transform(input.subspan(kGcmOverhead), &authentication, output);
}

}  // namespace SCE
