#include "secure/tools/Codec.h"

#include "crypto/Crypto.h"

namespace SCE {
namespace {

using namespace crypto;

struct Calls {
    decltype(CryptoEncodeInit)* init;
    decltype(CryptoEncodeUpdate)* update;
    decltype(CryptoEncodeFinal)* final;
};

CryptoStatus Run(const Calls& calls, ByteView input, Buffer& output) {
    AlgorithmHandle codec;
    size_t body = 0;
    size_t tail = 0;
    CRYPTO_TRY(MakeAlgorithm(AlgInfoBase64, {}, codec));
    CRYPTO_TRY(calls.init(codec.get()));
    CRYPTO_TRY(calls.update(codec.get(), output, &body, input));
    CRYPTO_TRY(calls.final(codec.get(), ByteSpan(output).subspan(body), &tail));
    output.SetSize(body + tail);
    return CryptoStatus::Ok;
}

std::optional<Buffer> Convert(const Calls& calls, ByteView input, size_t room) {
    Buffer output(room);
    if (Run(calls, input, output) != CryptoStatus::Ok || output.IsEmpty()) return std::nullopt;
    return output;
}

}  // namespace

std::optional<Buffer> Encode(ByteView bytes) {
    return Convert({CryptoEncodeInit, CryptoEncodeUpdate, CryptoEncodeFinal}, bytes,
                   EncodedSize(bytes.size()));
}

std::optional<Buffer> Decode(ByteView text) {
    return Convert({CryptoDecodeInit, CryptoDecodeUpdate, CryptoDecodeFinal}, text, text.size());
}

}  // namespace SCE
