// AES-CBC, SHA-1 and SHA-256 through the public handles, each beside Nettle on the same bytes.
// The mark is 1.5 times Nettle's time with NETTLE_FAT_OVERRIDE=none.
#include <benchmark/benchmark.h>
#include <nettle/cbc.h>
#include <nettle/nettle-meta.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "crypto/Crypto.h"

namespace {

using namespace crypto;

// 16,384 bytes are 1,024 whole AES blocks. Nettle's CBC functions take only whole blocks, so
// another size must stay a multiple of 16.
constexpr size_t kMessageSize = 16 * 1024;
// Long enough for AES-256. The 128-bit cases use the first 16 bytes on both sides.
constexpr std::array<uint8_t, 32> kKey{1, 2, 3};
constexpr std::array<uint8_t, 16> kIv{4, 5, 6};

using NettleContext = std::array<uint64_t, 64>;

// Aborts at once, since the time of a failed call would say nothing about the algorithm.
void Require(CryptoStatus status) {
    if (status != CryptoStatus::Ok) std::abort();
}

template <typename Work>
void Measure(benchmark::State& state, Work work) {
    std::vector<uint8_t> input(kMessageSize);
    std::vector<uint8_t> output(kMessageSize);
    // A multiplicative generator modulo 2^32 that gives its top byte. From 1 the state goes to
    // 69069 (byte 0), then 475559465 (byte 28). The start is fixed, so both libraries see the same
    // input.
    std::ranges::generate(input,
                          [next = 1U]() mutable { return static_cast<uint8_t>((next *= 69069) >> 24); });
    for (auto _ : state) {
        work(ByteView(input), ByteSpan(output));
        // Makes the compiler assume that all memory is read here, so it can't drop the writes to
        // `output`.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kMessageSize));
}

void OurDigest(benchmark::State& state, const InfoDescriptor& type) {
    AlgorithmHandle digest;
    Require(MakeAlgorithm(type, {}, digest));
    // One Init is enough for all iterations, because Final starts the next digest.
    Require(CryptoDigestInit(digest.get(), nullptr, DigestMethodList));
    Measure(state, [&](ByteView input, ByteSpan output) {
        size_t written = 0;
        Require(CryptoDigestUpdate(digest.get(), input));
        Require(CryptoDigestFinal(digest.get(), output, &written));
    });
}

void NettleDigest(benchmark::State& state, const nettle_hash& hash) {
    NettleContext context;
    hash.init(&context);
    // Nettle's digest function resets the context after writing the result, so this loop needs no
    // new init either.
    Measure(state, [&](ByteView input, ByteSpan output) {
        hash.update(&context, input.size(), input.data());
        hash.digest(&context, hash.digest_size, output.data());
    });
}

// Times Update alone. Without a Final, the iterations form one long message, and the input needn't
// end in valid padding when it is decrypted.
void OurAesCbc(benchmark::State& state, size_t keySize, bool encrypt) {
    AlgorithmHandle aes;
    KeyHandle key;
    Require(MakeAlgorithm(AlgInfoAESCBC, kIv, aes));
    Require(MakeKey(KeyInfoItem, ByteView(kKey).first(keySize), key));
    Require(encrypt ? CryptoEncryptInit(aes.get(), key.get(), EncryptMethodList)
                    : CryptoDecryptInit(aes.get(), key.get(), DecryptMethodList));
    // Both functions have the same signature, so the direction is chosen once, outside the timed
    // loop.
    const auto update = encrypt ? CryptoEncryptUpdate : CryptoDecryptUpdate;
    Measure(state, [&](ByteView input, ByteSpan output) {
        size_t written = 0;
        // A call through a function pointer has no default arguments, so the two nulls must be
        // written out.
        Require(update(aes.get(), output, &written, input, nullptr, nullptr));
    });
}

void NettleAesCbc(benchmark::State& state, const nettle_cipher& aes, bool encrypt) {
    NettleContext context;
    (encrypt ? aes.set_encrypt_key : aes.set_decrypt_key)(&context, kKey.data());
    // Nettle writes the last ciphertext block back into the IV, so it needs a copy that can
    // change. The chain thus runs on from one iteration to the next.
    auto iv = kIv;
    Measure(state, [&](ByteView input, ByteSpan output) {
        (encrypt ? cbc_encrypt : cbc_decrypt)(&context, encrypt ? aes.encrypt : aes.decrypt, iv.size(),
                                              iv.data(), input.size(), output.data(), input.data());
    });
}

BENCHMARK_CAPTURE(OurDigest, sha1, AlgInfoSHA1);
BENCHMARK_CAPTURE(NettleDigest, sha1, nettle_sha1);
BENCHMARK_CAPTURE(OurDigest, sha256, AlgInfoSHA256);
BENCHMARK_CAPTURE(NettleDigest, sha256, nettle_sha256);
BENCHMARK_CAPTURE(OurAesCbc, encrypt128, 16, true);
BENCHMARK_CAPTURE(NettleAesCbc, encrypt128, nettle_aes128, true);
BENCHMARK_CAPTURE(OurAesCbc, decrypt128, 16, false);
BENCHMARK_CAPTURE(NettleAesCbc, decrypt128, nettle_aes128, false);
BENCHMARK_CAPTURE(OurAesCbc, encrypt256, 32, true);
BENCHMARK_CAPTURE(NettleAesCbc, encrypt256, nettle_aes256, true);
BENCHMARK_CAPTURE(OurAesCbc, decrypt256, 32, false);
BENCHMARK_CAPTURE(NettleAesCbc, decrypt256, nettle_aes256, false);

}  // namespace
