// Every method of the library, for the standard lists and for callers who want a narrower one.
#pragma once

#include "crypto/core/Method.h"

namespace crypto {

struct CipherMethods {
    AlgorithmMethod encrypt;
    AlgorithmMethod decrypt;
};

extern const AlgorithmMethod kMd5Method;
extern const AlgorithmMethod kSha1Method;
extern const AlgorithmMethod kSha256Method;
extern const AlgorithmMethod kSha1RandomMethod;

extern const CipherMethods kAesMethods;
extern const CipherMethods kAes256Methods;
extern const CipherMethods kDesEde3Methods;
extern const CipherMethods kRc2Methods;
extern const CipherMethods kRc4Methods;
extern const CipherMethods kRc5Methods;
extern const CipherMethods kRsaPublicMethods;
extern const CipherMethods kRsaPrivateMethods;             // blinds each block afresh
extern const CipherMethods kRsaPrivatePrecomputedMethods;  // blinds with one pair kept in the key

}  // namespace crypto
