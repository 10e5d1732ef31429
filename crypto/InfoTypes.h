// The catalogue of info types: the algorithms an object can be bound to and the forms a key can take.
#pragma once

#include <cstdint>
#include <variant>

#include "crypto/Bytes.h"

namespace crypto {

// The address of an info type is its identity.
struct InfoDescriptor;

struct Rc2CbcParameters {
    uint32_t effectiveKeyBits = 0;  // 1 to 1024
    ByteView iv;
};

struct Rc5CbcParameters {
    uint32_t version = 16;
    uint32_t rounds = 12;
    uint32_t wordBits = 32;
    ByteView iv;
};

struct RandomSha1Parameters {
    ByteView q;        // when given, each draw is reduced into the range 1 to q - 1
    ByteView seedKey;  // empty, or 20 to 64 bytes
};

// Each name is null for its default, the text shown, or the content of the matching object identifier.
struct OaepParameters {
    ByteView hash;                // "sha1"
    ByteView maskFunction;        // "mgf1"
    ByteView maskHash;            // "sha1"
    ByteView source;              // "specifiedParameters"
    ByteView encodingParameters;  // P, the label
};

struct Threshold {
    uint32_t shares = 0;  // 2 to 255
};

// The integers of RSA keys are unsigned and big-endian.
struct RsaPublicKey {
    ByteView modulus;
    ByteView publicExponent;
};

struct RsaPrivateKey {
    ByteView modulus;
    ByteView publicExponent;
    ByteView privateExponent;
    std::span<const ByteView> primes;        // two or more
    std::span<const ByteView> exponents;     // one for each prime
    std::span<const ByteView> coefficients;  // one for each prime but the first
};

struct RsaPrivateKeyCrt {
    ByteView modulus;
    ByteView publicExponent;
    ByteView privateExponent;
    ByteView prime1;
    ByteView prime2;
    ByteView exponent1;
    ByteView exponent2;
    ByteView coefficient;
};

struct RsaBlindingKey {
    RsaPrivateKey key;
    ByteView blind;    // r^e mod n
    ByteView unblind;  // 1/r mod n
};

struct ECDomainParameters;
class ECDomain;

// The parameter of an info type. It only refers to bytes; the library copies what it keeps. A value
// of another alternative than the type takes gives BadInfoParameter.
using InfoValue = std::variant<std::monostate, ByteView, Rc2CbcParameters, Rc5CbcParameters,
                               RandomSha1Parameters, OaepParameters, Threshold, RsaPublicKey, RsaPrivateKey,
                               RsaPrivateKeyCrt, RsaBlindingKey, const ECDomainParameters*, const ECDomain*>;

// Algorithms, each with the parameter it takes.
extern const InfoDescriptor AlgInfoMD5;
extern const InfoDescriptor AlgInfoSHA1;
extern const InfoDescriptor AlgInfoSHA256;
extern const InfoDescriptor AlgInfoBase64;
extern const InfoDescriptor AlgInfoAESCBC;           // a 16-byte IV; pads; keys of 16, 24 or 32 bytes
extern const InfoDescriptor AlgInfoAES256CBC;        // a 16-byte IV; pads; keys of 32 bytes
extern const InfoDescriptor AlgInfoDESEDE3CBC;       // an 8-byte IV
extern const InfoDescriptor AlgInfoRC2CBC;           // Rc2CbcParameters
extern const InfoDescriptor AlgInfoRC5CBC;           // Rc5CbcParameters
extern const InfoDescriptor AlgInfoRC5CBCPad;        // Rc5CbcParameters; pads
extern const InfoDescriptor AlgInfoRC4;              // needs a new Init after each Final
extern const InfoDescriptor AlgInfoRSAPrivate;       // whole blocks, unpadded
extern const InfoDescriptor AlgInfoRSAPublic;        // whole blocks, unpadded
extern const InfoDescriptor AlgInfoRSAPKCS1Private;  // encrypts block type 1, decrypts block type 2
extern const InfoDescriptor AlgInfoRSAPKCS1Public;   // encrypts block type 2, decrypts block type 1
extern const InfoDescriptor AlgInfoRSAOAEPPublic;    // OaepParameters or none; only encrypts
extern const InfoDescriptor AlgInfoRSAOAEPPrivate;   // OaepParameters or none; only decrypts
extern const InfoDescriptor AlgInfoRSAOAEPBER;       // an encoded AlgorithmIdentifier; only decrypts
extern const InfoDescriptor AlgInfoRandomSHA1;       // RandomSha1Parameters or none
extern const InfoDescriptor AlgInfoSecretSharing;    // Threshold
extern const InfoDescriptor AlgInfoECParameters;     // const ECDomainParameters*

// The forms in which a key is set.
extern const InfoDescriptor KeyInfoItem;           // raw key bytes
extern const InfoDescriptor KeyInfoRSAPrivateBER;  // a PKCS #8 PrivateKeyInfo
extern const InfoDescriptor KeyInfoRSAPublicBER;   // an X.509 SubjectPublicKeyInfo

// The forms the methods work from, derived on demand.
extern const InfoDescriptor KeyInfoItem16;
extern const InfoDescriptor KeyInfoItem24;
extern const InfoDescriptor KeyInfoItem32;
extern const InfoDescriptor KeyInfoRSAPrivate;     // RsaPrivateKey
extern const InfoDescriptor KeyInfoRSAPrivateCRT;  // RsaPrivateKeyCrt
extern const InfoDescriptor KeyInfoRSAPublic;      // RsaPublicKey
extern const InfoDescriptor KeyInfoRSABlinding;    // RsaBlindingKey

}  // namespace crypto
