// The RC4 stream cipher.
#include <array>
#include <numeric>

#include "crypto/cipher/CipherOperation.h"

namespace crypto {
namespace {

class Rc4 final : public CipherContext {
public:
    static constexpr size_t kStateSize = 256;

    // The key must not be empty, since its length is a divisor below. Start checks that before it
    // constructs the context.
    explicit Rc4(ByteView key) {
        auto& s = m_state.permutation;
        std::iota(s.begin(), s.end(), uint8_t{0});
        uint8_t j = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            j = static_cast<uint8_t>(j + s[i] + key[i % key.size()]);
            std::swap(s[i], s[j]);
        }
    }

    size_t BlockSize() const override { return 1; }

    MethodStatus Update(ByteView input, const TransformCall& call) override {
        // Tested before a key byte is drawn, so a refused call leaves the stream where it was and
        // can be repeated.
        if (input.size() > call.output.size()) return MethodStatus::OutputTooSmall;
        if (m_state.ended != 0) return MethodStatus::NotReady;
        for (size_t n = 0; n < input.size(); ++n)
            call.output[n] = input[n] ^ NextKeyByte();
        call.written = input.size();
        return MethodStatus::Ok;
    }

    MethodStatus Final(const TransformCall&) override {
        // The first Final marks the message as ended and succeeds. Later calls of Final get
        // NotReady, as does an Update with enough room.
        return std::exchange(m_state.ended, 1) == 0 ? MethodStatus::Ok : MethodStatus::NotReady;
    }

    ByteSpan RawState() override { return RawBytes(m_state); }

private:
    uint8_t NextKeyByte() {
        auto& [s, i, j, ended] = m_state;
        // The indices are bytes and wrap from 255 to 0 by themselves. The swap has to precede the
        // lookup, though the sum of the two entries is the same either way.
        j += s[++i];
        std::swap(s[i], s[j]);
        return s[static_cast<uint8_t>(s[i] + s[j])];
    }

    // All bytes, so that no restored state can index outside the permutation.
    struct {
        std::array<uint8_t, kStateSize> permutation;
        uint8_t i;
        uint8_t j;
        uint8_t ended;
    } m_state{};
};

MethodStatus Start(ContextBlock& context, const MethodArguments& arguments) {
    const auto key = std::get<ByteView>(arguments.key);
    // Key setup takes 256 steps, so bytes beyond that would have no effect on the state.
    if (key.empty() || key.size() > Rc4::kStateSize) return MethodStatus::BadKeyLength;
    return context.Start<Rc4>(key);
}

}  // namespace

constinit const InfoDescriptor AlgInfoRC4{.build = BuildCipher<SymmetricCipherOperation, AlgInfoRC4>};
// The cipher XORs with the key stream, so one start function serves both directions.
constinit const CipherMethods kRc4Methods = BothDirections(AlgInfoRC4, KeyInfoItem, Start);

}  // namespace crypto
