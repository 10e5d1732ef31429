#include "secure/engines/Engines.h"

#include "secure/Steps.h"
#include "secure/tools/Codec.h"

namespace SCE {

Status RSAEncryption::OpenDigest(const char* keyFile, Buffer& data, Buffer& digest) {
    CRYPTO_TRY(SplitRSABlock(data, digest));
    return RSADecryptBlock(keyFile, digest);
}

Status RSAAESEncryption::SealDigest(const char* keyFile, Buffer& data) {
    if (Has(kCipherPayload)) CRYPTO_TRY(BuildKeyBlock(data));
    return RSAEncryptBlock(keyFile, data);
}

Status RSAAESEncryption::OpenDigest(const char* keyFile, Buffer& data, Buffer& digest) {
    CRYPTO_TRY(SplitRSABlock(data, digest));
    CRYPTO_TRY(RSADecryptBlock(keyFile, digest));
    return Has(kCipherPayload) ? ParseKeyBlock(digest) : Status::Ok;
}

Status AESEncryption::OpenDigest(const char*, Buffer& data, Buffer& digest) {
    CRYPTO_TRY(SplitDigestBlock(data, digest));
    return AESDecryptPayload(digest);
}

Status RFC1113Encode::EncryptBytes(ByteView bytes, Buffer& output, const char*) {
    return CatchOutOfMemory([&] { return Take(Encode(bytes), output, Status::EncodeFailed); });
}

Status RFC1113Encode::DecryptBytes(ByteView bytes, Buffer& output, const char*) {
    return CatchOutOfMemory([&] { return Take(Decode(bytes), output, Status::EncodeFailed); });
}

}  // namespace SCE
