/*
 * Computes the SHA-256 compression function, deriving its constants at compile time. The prime and
 * root helpers fill both the initial state and the round constants. Compress then mixes each block
 * into the state over 64 steps, keeping its message schedule in a ring of 16 words.
 */
#include "crypto/digest/Sha256.h"

namespace crypto {
namespace {

__extension__ using Wide = unsigned __int128;

// Trial division stops at the candidate itself at the latest. The argument must be at least 1,
// because a candidate of 1 has no divisor from 2 upwards.
constexpr uint32_t NextPrime(uint32_t after) {
    for (uint32_t candidate = after + 1;; ++candidate) {
        uint32_t divisor = 2;
        while (candidate % divisor != 0)
            ++divisor;
        if (divisor == candidate) return candidate;
    }
}

// The first 32 fraction bits of the square or cube root of a small number, found bit by bit.
constexpr uint32_t RootFraction(uint32_t number, int degree) {
    // The integer root of number * 2^(32 * degree) is the wanted root times 2^32. The largest use,
    // the cube root of 311, needs 105 bits here, and a trial power stays below 2^111.
    const Wide scaled = Wide{number} << (32 * degree);
    uint64_t root = 0;
    for (uint64_t bit = uint64_t{1} << 36; bit != 0; bit >>= 1) {
        Wide power = 1;
        for (int i = 0; i < degree; ++i)
            power *= root | bit;
        if (power <= scaled) root |= bit;
    }
    // The cast drops the integer part: for the square root of 2, 0x16A09E667 becomes 0x6A09E667.
    return static_cast<uint32_t>(root);
}

template <size_t Count>
constexpr std::array<uint32_t, Count> RootsOfFirstPrimes(int degree) {
    std::array<uint32_t, Count> table{};
    uint32_t prime = 1;
    for (uint32_t& entry : table) {
        prime = NextPrime(prime);
        entry = RootFraction(prime, degree);
    }
    return table;
}

constexpr auto kRoundConstants = RootsOfFirstPrimes<64>(3);

// The rotations are nested, which saves a register copy for each.
constexpr uint32_t SmallSigma0(uint32_t x) {
    // Rotations add up when nested, so this is x rotated by 7 and by 7 + 11 = 18.
    return std::rotr(x ^ std::rotr(x, 11), 7) ^ (x >> 3);
}

constexpr uint32_t SmallSigma1(uint32_t x) {
    return std::rotr(x ^ std::rotr(x, 2), 17) ^ (x >> 10);
}

constexpr uint32_t BigSigma0(uint32_t x) {
    // Rotates by 2, 2 + 11 = 13 and 13 + 9 = 22.
    return std::rotr(x ^ std::rotr(x ^ std::rotr(x, 9), 11), 2);
}

constexpr uint32_t BigSigma1(uint32_t x) {
    return std::rotr(x ^ std::rotr(x ^ std::rotr(x, 14), 5), 6);
}

}  // namespace

constinit const Sha256Core::State Sha256Core::kInitialState = RootsOfFirstPrimes<8>(2);

void Sha256Core::Compress(State& state, const uint8_t* blocks, size_t count) {
    if (count == 0) return;
    Wiped<std::array<uint32_t, 16>> w;  // the last 16 words of the message schedule
    for (; count != 0; --count, blocks += Sha256::kBlockSize) {
        auto [a, b, c, d, e, f, g, h] = state;
#pragma GCC unroll 64
        for (size_t step = 0; step < kRoundConstants.size(); ++step) {
            uint32_t& word = w[step % 16];
            if (step < 16)
                word = LoadBE32(blocks + 4 * step);
            else
                word +=
                    SmallSigma0(w[(step - 15) % 16]) + w[(step - 7) % 16] + SmallSigma1(w[(step - 2) % 16]);
            const uint32_t t1 = h + word + kRoundConstants[step] + (g ^ (e & (f ^ g))) + BigSigma1(e);
            // The second part is the bitwise majority of a, b and c: b is flipped only where both
            // others differ from it.
            const uint32_t t2 = BigSigma0(a) + (b ^ ((a ^ b) & (b ^ c)));
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d,
                 state[4] + e, state[5] + f, state[6] + g, state[7] + h};
    }
}

}  // namespace crypto
