#include "crypto/core/Methods.h"

#include <array>

namespace crypto {
namespace {

constexpr std::array<const AlgorithmMethod*, 11> CipherList(AlgorithmMethod CipherMethods::*direction) {
    return {
        &kSha1Method,
        &kMd5Method,
        &(kRc2Methods.*direction),
        &(kDesEde3Methods.*direction),
        &(kRc4Methods.*direction),
        &(kRc5Methods.*direction),
        &(kAesMethods.*direction),
        &(kAes256Methods.*direction),
        &(kRsaPrivateMethods.*direction),
        &(kRsaPrivatePrecomputedMethods.*direction),
        &(kRsaPublicMethods.*direction),
    };
}

constexpr std::array kDigests{&kSha1Method, &kMd5Method, &kSha256Method};
constexpr std::array kGenerators{&kSha1RandomMethod};
constexpr std::array kEncrypting = CipherList(&CipherMethods::encrypt);
constexpr std::array kDecrypting = CipherList(&CipherMethods::decrypt);

}  // namespace

constinit const MethodList DigestMethodList = kDigests;
constinit const MethodList RandomMethodList = kGenerators;
constinit const MethodList EncryptMethodList = kEncrypting;
constinit const MethodList DecryptMethodList = kDecrypting;

}  // namespace crypto
