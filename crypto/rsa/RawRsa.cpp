// The RSA public-key and private-key operations on blocks as long as the modulus.
#include <array>

#include "crypto/cipher/CipherOperation.h"
#include "crypto/math/ModExp.h"
#include "crypto/math/Modular.h"
#include "crypto/math/RsaMath.h"
#include "crypto/rsa/RsaKeys.h"

namespace crypto {
namespace {

// Cuts the input into blocks, and leaves the arithmetic on each to its subclasses.
class RsaContext : public CipherContext {
public:
    size_t BlockSize() const override { return m_blockSize; }

    MethodStatus Update(ByteView input, const TransformCall& call) override {
        // Counts whole blocks before anything is taken in, so a refused call leaves the context as
        // it was. With a 128-byte block, 100 bytes pending and 200 more, (100 + 200) / 128 = 2
        // blocks come out, and an output of 255 bytes has room for only one.
        if ((m_pendingLength + input.size()) / m_blockSize > call.output.size() / m_blockSize)
            return MethodStatus::OutputTooSmall;
        while (m_pendingLength + input.size() >= m_blockSize) {
            // In the same case the first round takes 28 bytes and the second 128, and the last 44
            // wait for the next call. The loop condition guarantees that the input has the missing
            // bytes. Since the block is copied before the output is written, a single block can be
            // transformed in place.
            const size_t missing = m_blockSize - m_pendingLength;
            CopyBytes(PendingBlock().last(missing), input.first(missing));
            CRYPTO_TRY(
                BigNumStatusToMethodStatus(TransformPending(call.output.subspan(call.written), call.cancel)));
            call.written += m_blockSize;
            m_pendingLength = 0;
            input = input.subspan(missing);
        }
        CopyBytes(PendingBlock().subspan(m_pendingLength), input);
        m_pendingLength += input.size();
        return MethodStatus::Ok;
    }

    MethodStatus Final(const TransformCall&) override {
        // The block is wiped and the count reset even when bytes are left over, which is an error
        // because nothing here pads.
        CryptoWipe(m_pending.data(), m_blockSize);
        return std::exchange(m_pendingLength, 0) == 0 ? MethodStatus::Ok : MethodStatus::BadLength;
    }

protected:
    MethodStatus LoadPublicHalf(ByteView modulus, ByteView publicExponent) {
        CRYPTO_TRY(CheckRsaKey(modulus, publicExponent));
        // Update divides by this length and PendingBlock cuts m_pending to it, so the modulus must
        // be neither empty nor longer than kLongestRsaModulus.
        m_blockSize = modulus.size();
        CRYPTO_TRY(BigNumStatusToMethodStatus(BigNumFromBytes(modulus, m_modulus)));
        return BigNumStatusToMethodStatus(BigNumFromBytes(publicExponent, m_publicExponent));
    }

    const BigNum& Modulus() const { return m_modulus; }
    const BigNum& PublicExponent() const { return m_publicExponent; }
    ByteSpan PendingBlock() { return ByteSpan(m_pending).first(m_blockSize); }

private:
    // x is the pending block, and below the modulus.
    virtual BigNumStatus Apply(const BigNum& x, BigNum& y, const CancelCallback* cancel) = 0;

    BigNumStatus TransformPending(ByteSpan output, const CancelCallback* cancel) {
        BigNum x;
        BigNum y;
        CRYPTO_TRY(BigNumFromBytes(PendingBlock(), x));
        // Arithmetic modulo n cannot tell x from x + n: with modulus 33, an input of 35 would act
        // as 2. Such a block is refused rather than silently reduced.
        if (BigNumCompare(x, m_modulus) >= 0) return BigNumStatus::NotReduced;
        CRYPTO_TRY(Apply(x, y, cancel));
        // The result is padded with leading zeros, so each output block is as long as the modulus
        // however small the number.
        return BigNumToBytesFixed(y, m_blockSize, output);
    }

    BigNum m_modulus;
    BigNum m_publicExponent;
    size_t m_blockSize = 0;
    std::array<uint8_t, kLongestRsaModulus> m_pending{};
    size_t m_pendingLength = 0;
};

class PublicContext final : public RsaContext {
public:
    MethodStatus Load(const RsaPublicKey& key) {
        CRYPTO_TRY(LoadPublicHalf(key.modulus, key.publicExponent));
        // Raising to the power 1 would give the input back unchanged.
        return PublicExponent().Equals(1) ? MethodStatus::BadPublicExponent : MethodStatus::Ok;
    }

private:
    BigNumStatus Apply(const BigNum& x, BigNum& y, const CancelCallback* cancel) override {
        return BigNumModExp(x, PublicExponent(), Modulus(), y, cancel);
    }
};

class PrivateContext final : public RsaContext {
public:
    // The private exponent of the key is not loaded. The arithmetic uses an exponent for each
    // prime and the coefficients that join the partial results.
    MethodStatus Load(const RsaPrivateKey& key) {
        CRYPTO_TRY(LoadPublicHalf(key.modulus, key.publicExponent));
        CRYPTO_TRY(LoadIntegers(key.primes, m_primes));
        CRYPTO_TRY(LoadIntegers(key.exponents, m_exponents));
        return LoadIntegers(key.coefficients, m_coefficients);
    }

    MethodStatus Load(const RsaBlindingKey& blinded) {
        CRYPTO_TRY(Load(blinded.key));
        // Apply then uses the key's own pair for every block instead of making one.
        m_pairIsFixed = true;
        CRYPTO_TRY(BigNumStatusToMethodStatus(BigNumFromBytes(blinded.blind, m_blind)));
        return BigNumStatusToMethodStatus(BigNumFromBytes(blinded.unblind, m_unblind));
    }

private:
    static MethodStatus LoadIntegers(std::span<const ByteView> integers, SecureArray<BigNum>& numbers) {
        if (!numbers.Allocate(integers.size())) return MethodStatus::OutOfMemory;
        for (size_t i = 0; i < integers.size(); ++i)
            CRYPTO_TRY(BigNumStatusToMethodStatus(BigNumFromBytes(integers[i], numbers[i])));
        return MethodStatus::Ok;
    }

    // The private exponents never meet the caller's number, only a multiple that the caller cannot know.
    BigNumStatus Apply(const BigNum& x, BigNum& y, const CancelCallback* cancel) override {
        // The new pair is made from the first two primes, the block and the public half, so the
        // key needs at least two primes and PendingBlock must still hold x.
        if (!m_pairIsFixed) {
            CRYPTO_TRY(RsaBlindingPair(m_primes[0], m_primes[1], PendingBlock(), PublicExponent(), Modulus(),
                                       m_blind, m_unblind));
        }
        BigNum blinded;
        BigNum raised;
        // The pair cancels out if m_blind is r^e and m_unblind the inverse of r, as (x * r^e)^d =
        // x^d * r. With n = 33, e = 3, d = 7 and r = 2 the pair is 8 and 17. Then x = 5 is blinded
        // to 40 mod 33 = 7, raised to 7^7 mod 33 = 28, and unblinded to 28 * 17 mod 33 = 14, which
        // is 5^7 mod 33.
        CRYPTO_TRY(BigNumModMul(x, m_blind, Modulus(), blinded));
        CRYPTO_TRY(RsaCrtMultiPrime(blinded, m_primes, m_exponents, m_coefficients, raised, cancel));
        return BigNumModMul(raised, m_unblind, Modulus(), y);
    }

    SecureArray<BigNum> m_primes;
    SecureArray<BigNum> m_exponents;
    SecureArray<BigNum> m_coefficients;
    BigNum m_blind;
    BigNum m_unblind;
    bool m_pairIsFixed = false;
};

template <typename Context, typename Key>
MethodStatus Start(ContextBlock& block, const MethodArguments& arguments) {
    // The context is built inside the method's block first, and the key is loaded into it after; a
    // null here means there was no room for it.
    auto* context = block.Emplace<Context>();
    return context ? context->Load(std::get<Key>(arguments.key)) : MethodStatus::OutOfMemory;
}

}  // namespace

constinit const InfoDescriptor AlgInfoRSAPublic{.build =
                                                    BuildCipher<SymmetricCipherOperation, AlgInfoRSAPublic>};
constinit const InfoDescriptor AlgInfoRSAPrivate{
    .build = BuildCipher<SymmetricCipherOperation, AlgInfoRSAPrivate>};

// Raw RSA does the same exponentiation whichever way it is called, so one start routine serves
// both directions.
constinit const CipherMethods kRsaPublicMethods =
    BothDirections(AlgInfoRSAPublic, KeyInfoRSAPublic, Start<PublicContext, RsaPublicKey>);
constinit const CipherMethods kRsaPrivateMethods =
    BothDirections(AlgInfoRSAPrivate, KeyInfoRSAPrivate, Start<PrivateContext, RsaPrivateKey>);
// The same algorithm as above under a second key type, whose keys bring their blinding pair along.
constinit const CipherMethods kRsaPrivatePrecomputedMethods =
    BothDirections(AlgInfoRSAPrivate, KeyInfoRSABlinding, Start<PrivateContext, RsaBlindingKey>);

}  // namespace crypto
