// Threshold secret sharing behind the cipher calls. Each encrypt Update is given the same secret and
// writes one share; each decrypt Update takes one share, and decrypt Final writes the secret. A failed
// call counts no share.
#include "crypto/core/Operation.h"
#include "crypto/math/Shamir.h"

namespace crypto {
namespace {

// Splits a secret into shares, or joins shares into a secret, one share to an Update. Init picks
// the direction and clears the state, the first Update allocates m_material, and m_count follows
// the shares that succeeded. Final wants the threshold reached, writes the secret when joining,
// and resets the object for another run. The two directions share m_material but fill it
// differently: threshold - 1 random pieces for a split, threshold whole shares for a join.
class SecretSharing final : public Transform {
public:
    explicit SecretSharing(uint32_t threshold) : Transform(Family::Cipher), m_threshold(threshold) {}

    CryptoStatus Init(const InitRequest& request) override {
        m_splitting = request.direction == Direction::Forward;
        return Reset();
    }

    CryptoStatus Update(ByteView input, const TransformCall& call) override {
        if (input.empty()) return CryptoStatus::BadData;
        return m_splitting ? WriteShare(input, call) : TakeShare(input);
    }

    CryptoStatus Final(const TransformCall& call) override {
        // A split that stops early would leave a secret that nobody can rejoin. With a threshold
        // of 3 and two shares written, Final fails without a reset, so the missing share can still
        // be asked for.
        if (m_count < m_threshold)
            return m_splitting ? CryptoStatus::ShareCountError : CryptoStatus::TooFewShares;
        // A failure here returns before the reset, so after OutputTooSmall the shares are still
        // held and Final can be called again with a larger buffer.
        if (!m_splitting) CRYPTO_TRY(WriteSecret(call));
        return Reset();
    }

private:
    CryptoStatus Reset() {
        m_count = 0;
        m_material.Clear();
        return CryptoStatus::Ok;
    }

    CryptoStatus AllocateMaterial(size_t pieces, size_t pieceLength) {
        // The length is bounded before the multiplication, since an unbounded length times the
        // number of pieces could wrap round to a small size.
        const bool allocated = pieceLength <= kMaxAllocation && m_material.Allocate(pieces * pieceLength);
        return allocated ? CryptoStatus::Ok : CryptoStatus::OutOfMemory;
    }

    CryptoStatus BeginSplit(ByteView secret, const TransformCall& call) {
        CRYPTO_TRY(AllocateMaterial(m_threshold - 1, secret.size()));
        // A threshold of 3 and a 16-byte secret take 2 * 16 = 32 random bytes.
        CRYPTO_TRY(CryptoGenerateRandomBytes(call.random, m_material, call.cancel));
        m_secret = secret;
        return ShareSplitInit(m_split, m_threshold, m_material) == MethodStatus::Ok ? CryptoStatus::Ok
                                                                                    : CryptoStatus::Failed;
    }

    CryptoStatus WriteShare(ByteView secret, const TransformCall& call) {
        // Until a share has been written, a retry starts over with fresh coefficients. After that
        // they must stay fixed, because shares made from different coefficients do not combine.
        if (m_count == 0) CRYPTO_TRY(BeginSplit(secret, call));
        // The comparison is of address and length, not of content. The caller has to pass the same
        // buffer each time; an equal copy elsewhere gets BadData.
        if (secret.data() != m_secret.data() || secret.size() != m_secret.size())
            return CryptoStatus::BadData;
        // The length is set before the check, so it is there for the caller even when the output
        // is too small. A 16-byte secret needs 17 bytes.
        call.written = secret.size() + 1;
        if (call.written > call.output.size()) return CryptoStatus::OutputTooSmall;

        const MethodStatus status = ShareSplit(m_split, call.output.first(call.written), secret);
        if (status == MethodStatus::NoMoreShares) return CryptoStatus::ShareCountError;
        if (status != MethodStatus::Ok) return CryptoStatus::Failed;
        ++m_count;
        return CryptoStatus::Ok;
    }

    // Holds for a join only, where the material is threshold shares long: 51 bytes at a threshold
    // of 3 are shares of 17. A split holds one piece fewer.
    size_t ShareLength() const { return m_material.size() / m_threshold; }

    // Shares beyond the threshold are not needed, and not looked at.
    CryptoStatus TakeShare(ByteView share) {
        if (m_count == m_threshold) return CryptoStatus::Ok;
        if (m_count == 0) CRYPTO_TRY(AllocateMaterial(m_threshold, share.size()));
        // The first share sets the length, and later ones must match it.
        if (share.size() != ShareLength()) return CryptoStatus::BadLength;
        // The old count picks the slot and is then raised: with 17-byte shares the third one goes
        // to offset 34.
        CopyBytes(m_material.span().subspan(m_count++ * share.size()), share);
        return CryptoStatus::Ok;
    }

    CryptoStatus WriteSecret(const TransformCall& call) {
        // This cannot wrap below zero, because Update turns away empty shares and so a share has
        // at least one byte.
        call.written = ShareLength() - 1;
        if (call.written > call.output.size()) return CryptoStatus::OutputTooSmall;
        const MethodStatus status = ShareCombine(call.output.first(call.written), m_material, ShareLength());
        return status == MethodStatus::Ok ? CryptoStatus::Ok : CryptoStatus::BadData;
    }

    const uint32_t m_threshold;
    bool m_splitting = false;
    size_t m_count = 0;      // shares written or taken
    SecureBytes m_material;  // the coefficients of a split, or the shares taken
    ByteView m_secret;       // only ever compared
    ShareSplitState m_split;
};

// Build reads the threshold without a check of its own, so type and range have to be settled here.
CryptoStatus StoreThreshold(ResourceList&, InfoValue& value) {
    const auto* threshold = std::get_if<Threshold>(&value);
    const bool valid =
        threshold && threshold->shares >= kMinShareThreshold && threshold->shares <= kMaxShareCount;
    return valid ? CryptoStatus::Ok : CryptoStatus::BadInfoParameter;
}

Owned<OperationObject> Build(const InfoValue& stored) {
    return MakeOwned<SecretSharing>(std::get<Threshold>(stored).shares);
}

}  // namespace

constinit const InfoDescriptor AlgInfoSecretSharing{.store = StoreThreshold, .build = Build};

}  // namespace crypto
