// Cipher block chaining over any block cipher.
#pragma once

#include <array>
#include <concepts>

#include "crypto/cipher/CipherOperation.h"

namespace crypto {

// A block cipher keyed for one direction. `Key` checks the key and the parameter and builds the
// schedule; `Encrypt` and `Decrypt` transform one block in place.
template <typename T>
concept BlockCipher = requires(T cipher, const MethodArguments& arguments, uint8_t* block) {
    { T::kBlockSize } -> std::convertible_to<size_t>;
    { T::IvOf(arguments.parameter) } -> std::same_as<ByteView>;
    { cipher.Key(arguments, Direction::Forward) } -> std::same_as<MethodStatus>;
    cipher.Encrypt(block);
    cipher.Decrypt(block);
};

// Checks an IV and takes a copy. A longer one is cut to the block size.
inline CryptoStatus KeepIv(ResourceList& resources, ByteView& iv, size_t blockSize) {
    if (iv.size() < blockSize) return CryptoStatus::BadInfoParameter;
    iv = iv.first(blockSize);
    return resources.TrackCopy(iv);
}

// The `store` of an info type whose whole parameter is the IV.
template <size_t BlockSize>
CryptoStatus StoreIv(ResourceList& resources, InfoValue& value) {
    auto* iv = std::get_if<ByteView>(&value);
    return iv ? KeepIv(resources, *iv, BlockSize) : CryptoStatus::BadInfoParameter;
}

// After Final the chain is back at the IV, ready for another message.
template <BlockCipher Cipher, Direction kDirection>
class CbcContext final : public CipherContext {
public:
    static MethodStatus Start(ContextBlock& block, const MethodArguments& arguments) {
        auto* context = block.Emplace<CbcContext>();
        if (!context) return MethodStatus::OutOfMemory;
        CopyBytes(context->m_iv, Cipher::IvOf(arguments.parameter));
        context->m_chain = context->m_iv;
        context->m_holdBack = kDecrypting && arguments.holdBackLastBlock;
        return context->m_cipher.Key(arguments, kDirection);
    }

    size_t BlockSize() const override { return kBlockSize; }

    MethodStatus Update(ByteView input, const TransformCall& call) override {
        const size_t available = m_pendingLength + input.size();
        const size_t blocks = (m_holdBack && available != 0 ? available - 1 : available) / kBlockSize;
        if (blocks * kBlockSize > call.output.size()) {
            if (!kDecrypting) call.written = blocks * kBlockSize;
            return MethodStatus::OutputTooSmall;
        }

        call.written = blocks * kBlockSize;
        ByteSpan output = call.output.first(call.written);
        if (!output.empty() && m_pendingLength != 0) {
            const size_t missing = kBlockSize - m_pendingLength;
            Hold(input.first(missing));
            input = input.subspan(missing);
            Chain(m_pending.data(), output.first(kBlockSize));
            output = output.subspan(kBlockSize);
            m_pendingLength = 0;
        }
        Chain(input.data(), output);
        Hold(input.subspan(output.size()));
        return MethodStatus::Ok;
    }

    MethodStatus Final(const TransformCall& call) override {
        const MethodStatus status = FlushHeldBlock(call);
        m_chain = m_iv;
        m_pendingLength = 0;
        return status;
    }

private:
    static constexpr size_t kBlockSize = Cipher::kBlockSize;
    static constexpr bool kDecrypting = kDirection == Direction::Backward;
    using Block = std::array<uint8_t, kBlockSize>;

    void Hold(ByteView bytes) {
        CopyBytes(ByteSpan(m_pending).subspan(m_pendingLength), bytes);
        m_pendingLength += bytes.size();
    }

    MethodStatus FlushHeldBlock(const TransformCall& call) {
        if (m_pendingLength == 0) return MethodStatus::Ok;
        if (kDecrypting && m_pendingLength > call.output.size()) return MethodStatus::OutputTooSmall;
        if (m_pendingLength != kBlockSize) return MethodStatus::BadLength;
        Chain(m_pending.data(), call.output.first(kBlockSize));
        call.written = kBlockSize;
        return MethodStatus::Ok;
    }

    // Fills `output`, a whole number of blocks. The blocks are local copies so that the compiler,
    // knowing that nothing aliases them, can treat each as a few words.
    void Chain(const uint8_t* input, ByteSpan output) {
        Block chain = m_chain;
        for (size_t offset = 0; offset < output.size(); offset += kBlockSize) {
            Block block;
            std::memcpy(block.data(), input + offset, kBlockSize);
            if constexpr (kDecrypting) {
                const Block ciphertext = block;
                m_cipher.Decrypt(block.data());
                XorBytes(block, chain);
                chain = ciphertext;
            } else {
                XorBytes(block, chain);
                m_cipher.Encrypt(block.data());
                chain = block;
            }
            std::memcpy(&output[offset], block.data(), kBlockSize);
        }
        m_chain = chain;
    }

    Cipher m_cipher{};
    Block m_iv{};
    Block m_chain{};
    Block m_pending{};
    size_t m_pendingLength = 0;
    bool m_holdBack = false;
};

template <BlockCipher Cipher>
constexpr CipherMethods CbcMethods(const InfoDescriptor& kind, const InfoDescriptor& keyForm) {
    return {{&kind, Direction::Forward, &keyForm, CbcContext<Cipher, Direction::Forward>::Start},
            {&kind, Direction::Backward, &keyForm, CbcContext<Cipher, Direction::Backward>::Start}};
}

}  // namespace crypto
