#include "secure/engines/Engines.h"

#include "secure/Steps.h"
#include "secure/tools/Codec.h"

namespace SCE {

Status RSAAESEncryption::SealDigest(const char* keyFile, Buffer& data) {
    if (Has(kCipherPayload)) CRYPTO_TRY(BuildKeyBlock(data));
    return RSAEncryptBlock(keyFile, data);
}

Status RSAAESEncryption::OpenDigest(const char* keyFile, Buffer& data) {
    CRYPTO_TRY(RSADecryptBlock(keyFile, data));
    return Has(kCipherPayload) ? ParseKeyBlock(data) : Status::Ok;
}

Status RFC1113Encode::EncryptBytes(ByteView bytes, Buffer& output, const char*) {
    return CatchOutOfMemory([&] { return Take(Encode(bytes), output, Status::EncodeFailed); });
}

Status RFC1113Encode::DecryptBytes(ByteView bytes, Buffer& output, const char*) {
    return CatchOutOfMemory([&] { return Take(Decode(bytes), output, Status::EncodeFailed); });
}

}  // namespace SCE
