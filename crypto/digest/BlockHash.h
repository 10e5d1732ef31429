#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "crypto/Bytes.h"
#include "crypto/Memory.h"

namespace crypto {

// The buffering and padding that MD5, SHA-1 and SHA-256 share. `Core` gives the initial chaining
// value, the byte order and the compression function. The state is wiped on destruction.
template <typename Core>
class BlockHash {
public:
    static constexpr size_t kBlockSize = 64;
    static constexpr size_t kDigestSize = sizeof(typename Core::State);
    using Digest = std::array<uint8_t, kDigestSize>;

    static void Compute(ByteView message, std::span<uint8_t, kDigestSize> digest) {
        BlockHash hash;
        hash.Update(message);
        hash.Final(digest);
    }

    // Whole blocks are compressed where they lie, whatever their alignment.
    void Update(ByteView input) {
        const size_t buffered = m_running.length % kBlockSize;
        m_running.length += input.size();
        if (buffered != 0) {
            const size_t taken = std::min(kBlockSize - buffered, input.size());
            CopyBytes(ByteSpan(m_running.buffer).subspan(buffered), input.first(taken));
            if (buffered + taken < kBlockSize) return;
            Core::Compress(m_running.chain, m_running.buffer.data(), 1);
            input = input.subspan(taken);
        }
        Core::Compress(m_running.chain, input.data(), input.size() / kBlockSize);
        CopyBytes(m_running.buffer, input.last(input.size() % kBlockSize));
    }

    // Writes the digest and starts a new message.
    void Final(std::span<uint8_t, kDigestSize> digest) {
        static constexpr std::array<uint8_t, kBlockSize> kPadding{0x80};
        const std::array<uint8_t, 8> length = EncodeLength(m_running.length * 8);
        const size_t zeros =
            (2 * kBlockSize - 1 - length.size() - m_running.length % kBlockSize) % kBlockSize;
        Update(ByteView(kPadding).first(1 + zeros));
        Update(length);
        for (size_t i = 0; i < m_running.chain.size(); ++i)
            Store(&digest[4 * i], m_running.chain[i]);
        m_running = {};
    }

    // Any bytes are a valid state.
    ByteSpan RawState() { return RawBytes<Running>(m_running); }

private:
    struct Running {
        typename Core::State chain = Core::kInitialState;
        uint64_t length = 0;
        std::array<uint8_t, kBlockSize> buffer{};
    };

    static constexpr bool kBigEndian = Core::kByteOrder == std::endian::big;

    static void Store(uint8_t* bytes, uint32_t word) {
        kBigEndian ? StoreBE32(bytes, word) : StoreLE32(bytes, word);
    }

    static std::array<uint8_t, 8> EncodeLength(uint64_t bits) {
        std::array<uint8_t, 8> bytes{};
        Store(&bytes[kBigEndian ? 0 : 4], static_cast<uint32_t>(bits >> 32));
        Store(&bytes[kBigEndian ? 4 : 0], static_cast<uint32_t>(bits));
        return bytes;
    }

    Wiped<Running> m_running{};
};

}  // namespace crypto
