// The Init, Update and Final calls: each checks its handles and its place in the order of calls, then
// hands over to the object's operation.
#include "crypto/core/Objects.h"

namespace crypto {
namespace {

// The object is validated before its fields are read, and the operation is tested before its
// family is asked for. The later casts to concrete operation types depend on the family matching.
CryptoStatus CheckBound(const AlgorithmObject* object, Family family) {
    CRYPTO_TRY(family == Family::Random ? ValidateRandomObject(object) : ValidateAlgorithmObject(object));
    if (!object->operation) return CryptoStatus::NoInfoBound;
    return object->operation->GetFamily() == family ? CryptoStatus::Ok : CryptoStatus::WrongKind;
}

// Digests and random generators have no direction. Their Init calls record Backward, which this
// default matches.
CryptoStatus CheckStarted(const AlgorithmObject* object, Family family,
                          Direction direction = Direction::Backward) {
    CRYPTO_TRY(CheckBound(object, family));
    // An object that was not started holds an empty optional, which equals no direction. A
    // symmetric operation may be started one way and continued the other, so RC4 data can be
    // decrypted after CryptoEncryptInit.
    if (object->started == direction || (object->started && object->operation->IsSymmetric()))
        return CryptoStatus::Ok;
    return family == Family::Random ? CryptoStatus::RandomNotInitialised : CryptoStatus::NotInitialised;
}

CryptoStatus Init(AlgorithmObject* object, Family family, const InitRequest& request) {
    CRYPTO_TRY(CheckBound(object, family));
    // Cleared before anything of the new request is tried. If the key or the operation's Init then
    // fails, the object counts as not started, and the previous message can't be continued with
    // half-replaced state.
    object->started.reset();
    // A missing key is passed on, since encoders and random generators have none.
    if (request.key) CRYPTO_TRY(ValidateKeyObject(request.key));
    CRYPTO_TRY(object->operation->Init(request));
    object->started = request.direction;
    return CryptoStatus::Ok;
}

// An Update of a Transform when there is input, else its Final.
CryptoStatus Step(AlgorithmObject* object, Family family, Direction direction, std::optional<ByteView> input,
                  ByteSpan output, size_t* written, AlgorithmObject* random = nullptr,
                  const CancelCallback* cancel = nullptr) {
    CRYPTO_TRY(CheckStarted(object, family, direction));
    if (random) CRYPTO_TRY(ValidateRandomObject(random));
    if (!written) return CryptoStatus::NullArgument;

    *written = 0;
    // The call refers to the caller's count, so what the operation writes shows up there directly.
    // It was zeroed above, so a failure that sets no count reports 0 bytes.
    const TransformCall call{output, *written, random, cancel};
    // The cast is unchecked. It holds because CheckStarted has matched the family, and Step is
    // called for encoders and ciphers alone.
    auto& transform = static_cast<Transform&>(*object->operation);
    // An empty view is still an Update, and std::nullopt is what asks for Final. The started mark
    // stays set after Final, so refusing further calls is up to the method, as Rc4 does with its
    // ended flag.
    return input ? transform.Update(*input, call) : transform.Final(call);
}

// Needs an object that has passed CheckStarted for Family::Digest, because neither the pointer nor
// the cast is checked here.
DigestContext& DigestOf(AlgorithmObject* object) {
    return static_cast<DigestOperation&>(*object->operation).Method();
}

// The same precondition holds here with Family::Random.
RandomContext& GeneratorOf(AlgorithmObject* object) {
    return static_cast<RandomOperation&>(*object->operation).Method();
}

}  // namespace

CryptoStatus CryptoEncodeInit(AlgorithmObject* object) {
    // Encoders take no key and no method list, so both are left empty.
    return Init(object, Family::Encode, {Direction::Forward, nullptr, {}});
}

CryptoStatus CryptoEncodeUpdate(AlgorithmObject* object, ByteSpan output, size_t* written, ByteView input) {
    return Step(object, Family::Encode, Direction::Forward, input, output, written);
}

CryptoStatus CryptoEncodeFinal(AlgorithmObject* object, ByteSpan output, size_t* written) {
    return Step(object, Family::Encode, Direction::Forward, std::nullopt, output, written);
}

CryptoStatus CryptoDecodeInit(AlgorithmObject* object) {
    // Decoding shares the family with encoding and differs in direction. An object started for one
    // refuses the calls of the other unless its operation is symmetric.
    return Init(object, Family::Encode, {Direction::Backward, nullptr, {}});
}

CryptoStatus CryptoDecodeUpdate(AlgorithmObject* object, ByteSpan output, size_t* written, ByteView input) {
    return Step(object, Family::Encode, Direction::Backward, input, output, written);
}

CryptoStatus CryptoDecodeFinal(AlgorithmObject* object, ByteSpan output, size_t* written) {
    return Step(object, Family::Encode, Direction::Backward, std::nullopt, output, written);
}

// Only RSA runs long enough to poll the cancel callback, and only in Update and Final.

CryptoStatus CryptoDigestInit(AlgorithmObject* object, KeyObject* key, MethodList methods,
                              const CancelCallback*) {
    // The direction is a fixed value that CheckStarted expects by default, not a choice between
    // two ways of digesting.
    return Init(object, Family::Digest, {Direction::Backward, key, methods});
}

CryptoStatus CryptoDigestUpdate(AlgorithmObject* object, ByteView input, const CancelCallback*) {
    CRYPTO_TRY(CheckStarted(object, Family::Digest));
    // The pointer is tested, not the length: an empty input passes if its pointer is not null.
    if (!input.data()) return CryptoStatus::NullArgument;
    DigestOf(object).Update(input);
    return CryptoStatus::Ok;
}

CryptoStatus CryptoDigestFinal(AlgorithmObject* object, ByteSpan output, size_t* written,
                               const CancelCallback*) {
    CRYPTO_TRY(CheckStarted(object, Family::Digest));
    if (!written) return CryptoStatus::NullArgument;
    // The count is handed over as it stands, without the zeroing that Step does, so its value
    // after a failure depends on the digest method.
    return MethodStatusToCryptoStatus(DigestOf(object).Final(output, *written));
}

CryptoStatus CryptoRandomInit(AlgorithmObject* random, MethodList methods, const CancelCallback*) {
    return Init(random, Family::Random, {Direction::Backward, nullptr, methods});
}

CryptoStatus CryptoRandomUpdate(AlgorithmObject* random, ByteView seed, const CancelCallback*) {
    // Seeding needs an earlier CryptoRandomInit, otherwise the result is RandomNotInitialised.
    CRYPTO_TRY(CheckStarted(random, Family::Random));
    GeneratorOf(random).Seed(seed);
    return CryptoStatus::Ok;
}

CryptoStatus CryptoGenerateRandomBytes(AlgorithmObject* random, ByteSpan output, const CancelCallback*) {
    // Generating leaves the started mark alone, so one Init can serve many requests.
    CRYPTO_TRY(CheckStarted(random, Family::Random));
    return MethodStatusToCryptoStatus(GeneratorOf(random).Generate(output));
}

CryptoStatus CryptoEncryptInit(AlgorithmObject* object, KeyObject* key, MethodList methods,
                               const CancelCallback*) {
    // Method selection and key setup happen within the operation's Init, so their errors surface
    // here rather than at the first Update.
    return Init(object, Family::Cipher, {Direction::Forward, key, methods});
}

CryptoStatus CryptoEncryptUpdate(AlgorithmObject* object, ByteSpan output, size_t* written, ByteView input,
                                 AlgorithmObject* random, const CancelCallback* cancel) {
    // The random object may be null. If one is given, Step validates it before the cipher sees it.
    return Step(object, Family::Cipher, Direction::Forward, input, output, written, random, cancel);
}

CryptoStatus CryptoEncryptFinal(AlgorithmObject* object, ByteSpan output, size_t* written,
                                AlgorithmObject* random, const CancelCallback* cancel) {
    return Step(object, Family::Cipher, Direction::Forward, std::nullopt, output, written, random, cancel);
}

CryptoStatus CryptoDecryptInit(AlgorithmObject* object, KeyObject* key, MethodList methods,
                               const CancelCallback*) {
    // Backward is recorded as the started direction, which the two decrypt calls below ask for.
    return Init(object, Family::Cipher, {Direction::Backward, key, methods});
}

CryptoStatus CryptoDecryptUpdate(AlgorithmObject* object, ByteSpan output, size_t* written, ByteView input,
                                 AlgorithmObject* random, const CancelCallback* cancel) {
    return Step(object, Family::Cipher, Direction::Backward, input, output, written, random, cancel);
}

CryptoStatus CryptoDecryptFinal(AlgorithmObject* object, ByteSpan output, size_t* written,
                                AlgorithmObject* random, const CancelCallback* cancel) {
    // For a padded cipher this is where the last block is checked and its remaining bytes are
    // delivered, so output is needed here too.
    return Step(object, Family::Cipher, Direction::Backward, std::nullopt, output, written, random, cancel);
}

}  // namespace crypto
