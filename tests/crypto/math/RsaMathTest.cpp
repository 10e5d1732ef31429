/*
 * Checks RSA private-key arithmetic on keys built here from GMP primes. CrtKey supplies primes,
 * exponents and coefficients; GMP raises messages to the public exponent and RsaCrtMultiPrime has
 * to bring them back. The blinding pair is compared with one derived here step by step through
 * MD5. The last test runs blinding and the private operation together while allocations fail.
 */
#include "crypto/math/RsaMath.h"

#include <nettle/md5.h>

#include "tests/crypto/math/Expectations.h"

namespace crypto {
namespace {

// A private key in the order of PKCS #1, on random primes of the given sizes.
struct CrtKey {
    explicit CrtKey(std::initializer_list<size_t> primeBits) {
        Numbers numbers;
        for (const size_t bits : primeBits) {
            mpz_class prime;
            mpz_nextprime(prime.get_mpz_t(), numbers.OfBits(bits).get_mpz_t());
            // n still holds only the earlier primes at this point, which is why it is multiplied
            // last. For primes p, q, s the coefficients are q^-1 mod p and then (p * q)^-1 mod s,
            // one fewer than the primes.
            if (primes.size() == 1) coefficients.push_back(Big(Power(prime, -1, n)));
            if (primes.size() >= 2) coefficients.push_back(Big(Power(n, -1, prime)));
            primes.push_back(Big(prime));
            exponents.push_back(Big(Power(e, -1, prime - 1)));
            n *= prime;
        }
    }

    mpz_class e = 65537;
    mpz_class n = 1;
    std::vector<BigNum> primes, exponents, coefficients;
};

Bytes Md5Of(ByteView message) {
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, message.size(), message.data());
    Bytes digest(MD5_DIGEST_SIZE);
    md5_digest(&context, digest.size(), digest.data());
    return digest;
}

TEST(RsaCrt, UndoesThePublicOperation) {
    Numbers numbers;
    // Unequal primes come in both orders, since a residue modulo one prime may then be far larger
    // than the other prime.
    for (const CrtKey& key : {CrtKey{256, 256}, CrtKey{70, 300}, CrtKey{300, 70}, CrtKey{128, 90, 200, 64}}) {
        // Besides the extremes, m takes the first two primes, each of which is zero modulo one
        // factor of n.
        for (const mpz_class& m : {mpz_class(0), mpz_class(1), mpz_class(key.n - 1), Mpz(key.primes[0]),
                                   Mpz(key.primes[1]), numbers.Below(key.n), numbers.Below(key.n)}) {
            BigNum r;
            EXPECT_COMPUTES(
                RsaCrtMultiPrime(Big(Power(m, key.e, key.n)), key.primes, key.exponents, key.coefficients, r),
                r, m);
        }
    }
}

TEST(RsaCrt, RefusesAnIncompleteKeyAndHeedsCancellation) {
    const CrtKey key{64, 64, 64};
    const CancelCallback stop{[](void*) { return 1; }};
    BigNum r;
    EXPECT_EQ(RsaCrtMultiPrime(Big(2), key.primes, key.exponents, std::span(key.coefficients).first(1), r),
              BigNumStatus::EmptyInput);
    EXPECT_EQ(RsaCrtMultiPrime(Big(2), key.primes, key.exponents, key.coefficients, r, &stop),
              BigNumStatus::Cancelled);
}

TEST(RsaBlinding, IsDerivedFromThePrimesAndTheInput) {
    // With a modulus of 16 bytes, r is the generator's first block: the digest of the seed's digest.
    const CrtKey key{60, 66};
    const auto padded = [](const BigNum& prime) {
        Bytes bytes = BigEndian(Mpz(prime));
        // The zeros go behind the big-endian bytes: the 60-bit prime fills 8 bytes and is followed
        // by 8 zeros.
        bytes.resize(16);
        return bytes;
    };
    for (const Bytes& input : {Text("a block"), Bytes{}}) {
        const Bytes seed = Md5Of(Join({padded(key.primes[0]), Md5Of(Join({padded(key.primes[1]), input}))}));
        const Bytes block = Md5Of(Md5Of(seed));
        // Dropping the first of 16 bytes leaves at most 120 bits, so r is below the modulus, which
        // has at least 125.
        const mpz_class r = Mpz(ByteView(block).subspan(1));

        BigNum blind, unblind;
        EXPECT_COMPUTES(
            RsaBlindingPair(key.primes[0], key.primes[1], input, Big(key.e), Big(key.n), blind, unblind),
            blind, Power(r, key.e, key.n));
        EXPECT_TRUE(Holds(unblind, Power(r, -1, key.n)));
        // RsaPrecomputeBlinding takes no input, so its pair is compared only with the one derived
        // from an empty input.
        if (!input.empty()) continue;

        Bytes blindBytes(16), unblindBytes(16);
        EXPECT_OK(RsaPrecomputeBlinding(BigEndian(key.n), BigEndian(key.e), BigEndian(Mpz(key.primes[0])),
                                        BigEndian(Mpz(key.primes[1])), blindBytes, unblindBytes));
        EXPECT_TRUE(Holds(blind, Mpz(blindBytes)));
        EXPECT_TRUE(Holds(unblind, Mpz(unblindBytes)));
    }
}

TEST(RsaBlinding, DrawsAgainUntilThereIsAnInverse) {
    BigNum blind, unblind;
    for (uint8_t input = 0; input < 30; ++input) {  // every third draw is a multiple of 3
        ASSERT_OK(RsaBlindingPair(Big(3), Big(89), {&input, 1}, Big(5), Big(267), blind, unblind));
        // blind is r^5 and unblind is r^-1, so blind * unblind^5 is 1 whichever r was drawn.
        EXPECT_TRUE(Mpz(blind) * Power(Mpz(unblind), 5, 267) % 267 == 1);
    }
    EXPECT_EQ(RsaBlindingPair(Big(11), Big(13), {}, Big(7), Big(143), blind, unblind),
              BigNumStatus::NoInverse);
}

TEST(RsaMath, SurvivesEveryFailedAllocation) {
    const CrtKey key{128, 128, 70};
    // Built outside the lambda, because Big aborts the process when its own allocation fails.
    const BigNum e = Big(key.e), n = Big(key.n);
    const size_t allocations = FailEachNumberAllocation([&] {
        BigNum blind, unblind, r;
        CRYPTO_TRY(RsaBlindingPair(key.primes[0], key.primes[1], {}, e, n, blind, unblind));
        return RsaCrtMultiPrime(blind, key.primes, key.exponents, key.coefficients, r);
    });
    EXPECT_GT(allocations, 0U);
}

}  // namespace
}  // namespace crypto
