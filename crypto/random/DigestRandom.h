#pragma once

#include "crypto/digest/Md5.h"

namespace crypto {

// sum = (sum + addend + carry) mod 2^(8 * sum.size()), big-endian. The addend may be the shorter.
constexpr void AddBigEndian(ByteSpan sum, ByteView addend, unsigned carry = 0) {
    for (size_t i = 1; i <= sum.size(); ++i) {
        carry += sum[sum.size() - i];
        if (i <= addend.size()) carry += addend[addend.size() - i];
        sum[sum.size() - i] = static_cast<uint8_t>(carry);
        carry >>= 8;
    }
}

// A deterministic generator over a digest. It gathers no entropy: the same seeds give the same bytes,
// however the draws are split.
template <typename Hash>
class DigestRandomCore {
public:
    void Seed(ByteView seed) {
        if (m_seedsLeft == kInitialSeeds) {
            m_hash.Final(m_increment);
            m_increment.back() |= 1;
        }
        if (m_seedsLeft > 0) --m_seedsLeft;
        // A seed that follows output is chained to the state, so it can only add to what was there.
        if (m_seedsLeft == 0 && !m_seedPending) m_hash.Update(m_state);
        m_hash.Update(seed);
        m_seedPending = true;
    }

    void Generate(ByteSpan output) {
        State();
        for (uint8_t& byte : output) {
            if (m_available == 0) NextBlock();
            byte = m_block[m_block.size() - m_available--];
        }
    }

    // The state with any pending seed folded in, for generators that draw from it their own way.
    ByteSpan State() {
        if (std::exchange(m_seedPending, false)) {
            m_available = 0;
            m_hash.Final(m_state);
        }
        return m_state;
    }

private:
    static constexpr int kInitialSeeds = 2;

    void NextBlock() {
        Hash::Compute(m_state, m_block);
        m_available = m_block.size();
        m_seedsLeft == 0 ? AddBigEndian(m_state, m_increment) : AddBigEndian(m_state, {}, 1);
    }

    Hash m_hash;
    Wiped<typename Hash::Digest> m_state{};
    Wiped<typename Hash::Digest> m_increment{};
    Wiped<typename Hash::Digest> m_block{};
    size_t m_available = 0;  // bytes at the end of m_block not yet handed out
    int m_seedsLeft = kInitialSeeds;
    bool m_seedPending = false;
};

// The source of RSA blinding values.
using Md5Random = DigestRandomCore<Md5>;

}  // namespace crypto
