// The generator of FIPS 186-2, appendix 3, with SHA-1 as its G function.
#include "crypto/core/Methods.h"
#include "crypto/core/Operation.h"
#include "crypto/digest/Sha1.h"
#include "crypto/math/BigNum.h"
#include "crypto/random/DigestRandom.h"

namespace crypto {
namespace {

// bytes = bytes mod (q - 1) + 1
BigNumStatus ReduceBelow(ByteView q, ByteSpan bytes) {
    BigNum modulus;
    BigNum drawn;
    BigNum reduced;
    CRYPTO_TRY(BigNumFromBytes(q, modulus));
    // The modulus becomes q - 1, so the remainder lies in 0..q - 2 and the added one moves it to
    // 1..q - 1. With q = 11, a draw of 25 gives 25 mod 10 = 5, then 6; zero cannot come out.
    CRYPTO_TRY(BigNumSubWord(1, modulus));
    CRYPTO_TRY(BigNumFromBytes(bytes, drawn));
    CRYPTO_TRY(BigNumMod(drawn, modulus, reduced));
    CRYPTO_TRY(BigNumAddWord(1, reduced));
    return BigNumToBytesFixed(reduced, bytes.size(), bytes);
}

class Sha1Random final : public RandomContext {
public:
    explicit Sha1Random(const RandomSha1Parameters& parameters)
        : m_q(parameters.q), m_seedKeyLength(parameters.seedKey.size()) {
        CopyBytes(m_seedKey, parameters.seedKey);
    }

    void Seed(ByteView seed) override { m_core.Seed(seed); }

    // Each call starts a new piece, so two short draws differ from one long one.
    MethodStatus Generate(ByteSpan output) override {
        // Asked for before the test for an empty output, so even a draw of no bytes folds a
        // pending seed into the state.
        const ByteSpan state = m_core.State();
        if (output.empty()) return MethodStatus::Ok;

        // xkey is a view of the core's state or of m_seedKey, not a copy. What the loop adds to it
        // is therefore still there for the next call.
        const ByteSpan xkey = m_seedKeyLength != 0 ? MixIntoSeedKey(state) : state;
        Wiped<Sha1::Digest> piece{};
        for (ByteSpan rest = output; !rest.empty();) {
            Sha1GFunction(xkey, piece);
            // The last piece may be cut: 50 bytes take 20, 20 and 10, and the other 10 bytes of
            // the third piece are dropped.
            rest = CopyBytes(rest, ByteView(piece).first(std::min(piece.size(), rest.size())));
            AddBigEndian(xkey, piece, 1);
        }
        // The whole output counts as one big-endian number here, so with a q the caller has to
        // draw all of it in a single call.
        return m_q.empty() || ReduceBelow(m_q, output) == BigNumStatus::Ok ? MethodStatus::Ok
                                                                           : MethodStatus::Failed;
    }

private:
    ByteSpan MixIntoSeedKey(ByteView state) {
        // The result stays in m_seedKey, so each draw mixes the state into what the draw before
        // left there.
        XorBytes(m_seedKey, state);
        return ByteSpan(m_seedKey).first(m_seedKeyLength);
    }

    DigestRandomCore<Sha1> m_core;
    ByteView m_q;  // the algorithm object's copy
    std::array<uint8_t, Sha1::kBlockSize> m_seedKey{};
    size_t m_seedKeyLength;
};

CryptoStatus StoreParameters(ResourceList& resources, InfoValue& value) {
    if (std::holds_alternative<std::monostate>(value)) value = RandomSha1Parameters{};
    auto* parameters = std::get_if<RandomSha1Parameters>(&value);
    if (!parameters) return CryptoStatus::BadInfoParameter;
    const size_t keyLength = parameters->seedKey.size();
    // A seed key is either absent or 20 to 64 bytes long. The lower bound lets it take in the
    // whole 20-byte state, the upper one is the size of m_seedKey.
    if (keyLength != 0 && (keyLength < Sha1::kDigestSize || keyLength > Sha1::kBlockSize))
        return CryptoStatus::BadInfoParameter;
    CRYPTO_TRY(resources.TrackCopy(parameters->q));
    return resources.TrackCopy(parameters->seedKey);
}

Owned<OperationObject> Build(const InfoValue& stored) {
    return MakeOwned<RandomOperation>(Family::Random, AlgInfoRandomSHA1, stored);
}

MethodStatus Start(ContextBlock& context, const MethodArguments& arguments) {
    return context.Start<Sha1Random>(std::get<RandomSha1Parameters>(arguments.parameter));
}

}  // namespace

constinit const InfoDescriptor AlgInfoRandomSHA1{.store = StoreParameters, .build = Build};
constinit const AlgorithmMethod kSha1RandomMethod{&AlgInfoRandomSHA1, Direction::Backward, nullptr, Start};

}  // namespace crypto
