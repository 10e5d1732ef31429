// Base64 with the alphabet of RFC 1113. No line breaks are written; white space is skipped on reading.
#include <array>

#include "crypto/core/Operation.h"

namespace crypto {
namespace {

// The pad character sits at index 64, so kPad works both as an index here and as a decoded value.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupCharacters = 4;

// What a character decodes to, beyond the values 0 to 63.
constexpr uint8_t kPad = 64;
constexpr uint8_t kSpace = 65;
constexpr uint8_t kForeign = 66;

// Every byte starts out as foreign, so only characters entered afterwards are accepted. The index
// is cast to unsigned because char may be signed.
constexpr auto kValues = [] {
    std::array<uint8_t, 256> table{};
    table.fill(kForeign);
    for (size_t value = 0; value < kAlphabet.size(); ++value)
        table[static_cast<uint8_t>(kAlphabet[value])] = static_cast<uint8_t>(value);
    for (const char space : {'\r', '\n', ' ', '\t'})
        table[static_cast<uint8_t>(space)] = kSpace;
    return table;
}();

// Carries an incomplete group from one Update to the next in m_pending. Init selects the direction
// and empties the group; Final deals with what is left.
class Base64 final : public Transform {
public:
    Base64() : Transform(Family::Encode) {}

    CryptoStatus Init(const InitRequest& request) override {
        m_encoding = request.direction == Direction::Forward;
        m_count = 0;
        return CryptoStatus::Ok;
    }

    CryptoStatus Update(ByteView input, const TransformCall& call) override {
        return m_encoding ? EncodeUpdate(input, call) : DecodeUpdate(input, call);
    }

    CryptoStatus Final(const TransformCall& call) override {
        // With nothing pending, as after empty input or a whole number of encoded groups, there is
        // no output to add.
        if (m_count == 0) return CryptoStatus::Ok;
        return m_encoding ? EncodeFinal(call) : DecodeFinal(call);
    }

private:
    CryptoStatus EncodeUpdate(ByteView input, const TransformCall& call) {
        // The size is checked before any byte is taken, so a refused call leaves the pending bytes
        // as they were and reports the space needed. With 2 bytes pending and 5 new ones, 7 / 3 *
        // 4 = 8 characters are written and 1 byte stays.
        call.written = (m_count + input.size()) / kGroupBytes * kGroupCharacters;
        if (call.written > call.output.size()) return CryptoStatus::OutputTooSmall;
        ByteSpan output = call.output;
        for (const uint8_t byte : input) {
            m_pending[m_count++] = byte;
            if (m_count == kGroupBytes) output = EncodePending(output);
        }
        return CryptoStatus::Ok;
    }

    CryptoStatus EncodeFinal(const TransformCall& call) {
        call.written = kGroupCharacters;
        if (call.written > call.output.size()) return CryptoStatus::OutputTooSmall;
        EncodePending(call.output);
        return CryptoStatus::Ok;
    }

    ByteSpan EncodePending(ByteSpan output) {
        uint32_t bits = 0;
        for (size_t i = 0; i < m_count; ++i)
            bits |= uint32_t{m_pending[i]} << (16 - 8 * i);
        for (size_t i = 0; i < kGroupCharacters; ++i)
            output[i] = static_cast<uint8_t>(kAlphabet[i <= m_count ? (bits >> (18 - 6 * i)) & 63 : kPad]);
        m_count = 0;
        return output.subspan(kGroupCharacters);
    }

    // A whole group is held back until another character shows that it is not the padded end.
    CryptoStatus DecodeUpdate(ByteView input, const TransformCall& call) {
        for (const uint8_t character : input) {
            const uint8_t value = kValues[character];
            if (value == kSpace) continue;
            if (value == kForeign) return CryptoStatus::BadData;
            if (m_count == kGroupCharacters) {
                // More characters follow this group, so it must not contain a pad.
                if (ValuesBeforePad() != kGroupCharacters) return CryptoStatus::BadData;
                CRYPTO_TRY(DecodePending(kGroupBytes, call));
            }
            m_pending[m_count++] = value;
        }
        return CryptoStatus::Ok;
    }

    // Whatever follows the first pad character of the last group is ignored.
    CryptoStatus DecodeFinal(const TransformCall& call) {
        // One value has only 6 bits and cannot make a byte. Two values give 1 byte, three give 2,
        // four give 3.
        if (m_count == kGroupCharacters && ValuesBeforePad() >= 2)
            return DecodePending(ValuesBeforePad() - 1, call);
        // A full group that gets here has too few values before its pad; one to three characters
        // are an incomplete group. Either way the group is dropped.
        return std::exchange(m_count, 0) == kGroupCharacters ? CryptoStatus::BadData
                                                             : CryptoStatus::BadLength;
    }

    // Gives kGroupCharacters when there is no pad. It searches the whole array, so it is
    // meaningful only while the group is full.
    size_t ValuesBeforePad() const {
        return static_cast<size_t>(std::ranges::find(m_pending, kPad) - m_pending.begin());
    }

    CryptoStatus DecodePending(size_t bytes, const TransformCall& call) {
        // Groups are appended after what this call has already written, so call.written must be
        // right on entry.
        const ByteSpan output = call.output.subspan(call.written);
        call.written += bytes;
        if (bytes > output.size()) return CryptoStatus::OutputTooSmall;
        uint32_t bits = 0;
        // The mask turns a pad, 64, into zero bits. "TQ==" gives 0x4D0000, of which only the top
        // byte is written.
        for (const uint8_t value : m_pending)
            bits = bits << 6 | (value & 63U);
        for (size_t i = 0; i < bytes; ++i)
            output[i] = static_cast<uint8_t>(bits >> (16 - 8 * i));
        m_count = 0;
        return CryptoStatus::Ok;
    }

    std::array<uint8_t, kGroupCharacters> m_pending{};  // bytes when encoding, values when decoding
    size_t m_count = 0;
    bool m_encoding = false;
};

}  // namespace

constinit const InfoDescriptor AlgInfoBase64{
    .build = [](const InfoValue&) -> Owned<OperationObject> { return MakeOwned<Base64>(); },
};

}  // namespace crypto
