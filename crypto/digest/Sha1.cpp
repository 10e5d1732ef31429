/*
 * Computes the SHA-1 compression function and a bare single-block use of it. Compress expands each
 * block into 80 words inside a 16-word ring and adds the result to the state. Sha1GFunction calls
 * it once and writes the state out big-endian.
 */
#include "crypto/digest/Sha1.h"

namespace crypto {
namespace {

// Includes the round constant, so the caller adds only one term; a new case starts every 20 steps.
constexpr uint32_t Mix(size_t step, uint32_t b, uint32_t c, uint32_t d) {
    switch (step / 20) {
        case 0: return 0x5A827999 + (d ^ (b & (c ^ d)));
        case 1: return 0x6ED9EBA1 + (b ^ c ^ d);
        case 2: return 0x8F1BBCDC + (b & c) + (d & (b ^ c));
        default: return 0xCA62C1D6 + (b ^ c ^ d);
    }
}

}  // namespace

void Sha1Core::Compress(State& state, const uint8_t* blocks, size_t count) {
    if (count == 0) return;
    Wiped<std::array<uint32_t, 16>> w;  // the last 16 words of the message schedule
    for (; count != 0; --count, blocks += Sha1::kBlockSize) {
        auto [a, b, c, d, e] = state;
#pragma GCC unroll 80
        for (size_t step = 0; step < 80; ++step) {
            uint32_t& word = w[step % 16];
            // The slot still holds the word from 16 steps earlier. Step 16 combines slots 0, 2, 8
            // and 13, then overwrites slot 0.
            word = step < 16
                       ? LoadBE32(blocks + 4 * step)
                       : std::rotl(word ^ w[(step - 14) % 16] ^ w[(step - 8) % 16] ^ w[(step - 3) % 16], 1);
            const uint32_t sum = e + word + Mix(step, b, c, d) + std::rotl(a, 5);
            e = d;
            d = c;
            c = std::rotl(b, 30);
            b = a;
            a = sum;
        }
        state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d, state[4] + e};
    }
}

void Sha1GFunction(ByteView input, std::span<uint8_t, Sha1::kDigestSize> output,
                   Sha1Core::State chainingValue) {
    Wiped<std::array<uint8_t, Sha1::kBlockSize>> block{};
    CopyBytes(block, input);
    Sha1Core::Compress(chainingValue, block.data(), 1);
    for (size_t i = 0; i < chainingValue.size(); ++i)
        StoreBE32(&output[4 * i], chainingValue[i]);
    // The parameter is a by-value copy holding the result, so wiping it does not touch the
    // caller's state.
    CryptoWipe(&chainingValue, sizeof chainingValue);
}

}  // namespace crypto
