/*
 * Computes the MD5 compression function. The compiler builds the sine table, and the rounds table
 * holds what changes every 16 steps. Compress runs 64 steps over each block on a copy of the
 * state, then adds the copy back, so each block's result is the starting state of the next.
 */
#include "crypto/digest/Md5.h"

#include <numbers>

namespace crypto {
namespace {

// The Taylor series, after reducing x to one period.
constexpr long double Sine(long double x) {
    constexpr long double kPi = std::numbers::pi_v<long double>;
    // For 4 this leaves about -2.283, whose sine, like that of 4, is about -0.757.
    while (x > kPi)
        x -= 2 * kPi;
    long double sum = 0;
    long double term = x;
    for (int n = 1; n < 60; n += 2) {
        sum += term;
        // At n = 1 this turns x into -x^3 / 6, at n = 3 that into x^5 / 120.
        term *= -x * x / ((n + 1) * (n + 2));
    }
    return sum;
}

// Step i adds the first 32 fraction bits of |sin(i + 1)|.
constexpr auto kSines = [] {
    std::array<uint32_t, 64> table{};
    for (size_t i = 0; i < table.size(); ++i) {
        const long double sine = Sine(static_cast<long double>(i + 1));
        // The sine of a nonzero integer is strictly between -1 and 1, so the product fits 32 bits;
        // the cast drops the rest. For i = 0, 0.84147 * 2^32 gives 0xD76AA478.
        table[i] = static_cast<uint32_t>((sine < 0 ? -sine : sine) * 0x1p32L);
    }
    return table;
}();

// The word index uses the step number over all 64 steps: step 17 is in the second round and reads
// word (1 + 5 * 17) % 16 = 6. The strides are odd, so a round reads each word once.
struct Round {
    uint32_t (*mix)(uint32_t b, uint32_t c, uint32_t d);
    size_t firstWord;
    size_t wordStride;
    std::array<int, 4> rotations;
};

constexpr Round kRounds[] = {
    {[](uint32_t b, uint32_t c, uint32_t d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
};

}  // namespace

void Md5Core::Compress(State& state, const uint8_t* blocks, size_t count) {
    for (; count != 0; --count, blocks += Md5::kBlockSize) {
        auto [a, b, c, d] = state;
#pragma GCC unroll 64
        for (size_t step = 0; step < kSines.size(); ++step) {
            const Round& round = kRounds[step / 16];
            const uint32_t word = LoadLE32(blocks + 4 * ((round.firstWord + round.wordStride * step) % 16));
            const uint32_t sum = a + round.mix(b, c, d) + word + kSines[step];
            a = d;
            d = c;
            c = b;
            b += std::rotl(sum, round.rotations[step % 4]);
        }
        // The bindings are copies, so state still holds the value from before this block.
        state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
    }
}

}  // namespace crypto
