// RC2 (RFC 2268).
#include <bit>

#include "crypto/cipher/Cbc.h"

namespace crypto {
namespace {

// The standard's PITABLE.
constexpr std::array<uint8_t, 256> kPiTable{
    0xD9, 0x78, 0xF9, 0xC4, 0x19, 0xDD, 0xB5, 0xED, 0x28, 0xE9, 0xFD, 0x79, 0x4A, 0xA0, 0xD8, 0x9D,
    0xC6, 0x7E, 0x37, 0x83, 0x2B, 0x76, 0x53, 0x8E, 0x62, 0x4C, 0x64, 0x88, 0x44, 0x8B, 0xFB, 0xA2,
    0x17, 0x9A, 0x59, 0xF5, 0x87, 0xB3, 0x4F, 0x13, 0x61, 0x45, 0x6D, 0x8D, 0x09, 0x81, 0x7D, 0x32,
    0xBD, 0x8F, 0x40, 0xEB, 0x86, 0xB7, 0x7B, 0x0B, 0xF0, 0x95, 0x21, 0x22, 0x5C, 0x6B, 0x4E, 0x82,
    0x54, 0xD6, 0x65, 0x93, 0xCE, 0x60, 0xB2, 0x1C, 0x73, 0x56, 0xC0, 0x14, 0xA7, 0x8C, 0xF1, 0xDC,
    0x12, 0x75, 0xCA, 0x1F, 0x3B, 0xBE, 0xE4, 0xD1, 0x42, 0x3D, 0xD4, 0x30, 0xA3, 0x3C, 0xB6, 0x26,
    0x6F, 0xBF, 0x0E, 0xDA, 0x46, 0x69, 0x07, 0x57, 0x27, 0xF2, 0x1D, 0x9B, 0xBC, 0x94, 0x43, 0x03,
    0xF8, 0x11, 0xC7, 0xF6, 0x90, 0xEF, 0x3E, 0xE7, 0x06, 0xC3, 0xD5, 0x2F, 0xC8, 0x66, 0x1E, 0xD7,
    0x08, 0xE8, 0xEA, 0xDE, 0x80, 0x52, 0xEE, 0xF7, 0x84, 0xAA, 0x72, 0xAC, 0x35, 0x4D, 0x6A, 0x2A,
    0x96, 0x1A, 0xD2, 0x71, 0x5A, 0x15, 0x49, 0x74, 0x4B, 0x9F, 0xD0, 0x5E, 0x04, 0x18, 0xA4, 0xEC,
    0xC2, 0xE0, 0x41, 0x6E, 0x0F, 0x51, 0xCB, 0xCC, 0x24, 0x91, 0xAF, 0x50, 0xA1, 0xF4, 0x70, 0x39,
    0x99, 0x7C, 0x3A, 0x85, 0x23, 0xB8, 0xB4, 0x7A, 0xFC, 0x02, 0x36, 0x5B, 0x25, 0x55, 0x97, 0x31,
    0x2D, 0x5D, 0xFA, 0x98, 0xE3, 0x8A, 0x92, 0xAE, 0x05, 0xDF, 0x29, 0x10, 0x67, 0x6C, 0xBA, 0xC9,
    0xD3, 0x00, 0xE6, 0xCF, 0xE1, 0x9E, 0xA8, 0x2C, 0x63, 0x16, 0x01, 0x3F, 0x58, 0xE2, 0x89, 0xA9,
    0x0D, 0x38, 0x34, 0x1B, 0xAB, 0x33, 0xFF, 0xB0, 0xBB, 0x48, 0x0C, 0x5F, 0xB9, 0xB1, 0xCD, 0x2E,
    0xC5, 0xF3, 0xDB, 0x47, 0xE5, 0xA5, 0x9C, 0x77, 0x0A, 0xA6, 0x20, 0x68, 0xFE, 0x7F, 0xC1, 0xAD,
};

constexpr size_t kExpandedKeySize = 128;
// 1024 bits, the whole expanded key.
constexpr uint32_t kMostEffectiveBits = 8 * kExpandedKeySize;

class Rc2 {
public:
    static constexpr size_t kBlockSize = 8;

    static ByteView IvOf(const InfoValue& parameter) { return std::get<Rc2CbcParameters>(parameter).iv; }

    MethodStatus Key(const MethodArguments& arguments, Direction) {
        const auto key = std::get<ByteView>(arguments.key);
        const uint32_t effectiveBits = std::get<Rc2CbcParameters>(arguments.parameter).effectiveKeyBits;
        // Zero effective bits pass StoreParameters and are turned away here. An empty key would
        // make Expand read before the start of its buffer, and one above 128 bytes would not fit
        // in it.
        if (effectiveBits == 0 || key.empty() || key.size() > kExpandedKeySize)
            return MethodStatus::NotSupported;
        Expand(key, effectiveBits);
        return MethodStatus::Ok;
    }

    void Encrypt(uint8_t* block) const {
        Words r = Load(block);
        for (size_t round = 0; round < kRounds; ++round) {
            // The sum is formed as an int and cut to 16 bits before the rotation, which must work
            // on a 16-bit word. Each word already sees the new values of the words before it.
            for (size_t i = 0; i < 4; ++i)
                r[i] = std::rotl(static_cast<uint16_t>(r[i] + MixTerm(r, round, i)), kRotations[i]);
            // Mashing after rounds 4 and 10 splits the sixteen mixing rounds into groups of five,
            // six and five.
            if (!IsFollowedByMash(round)) continue;
            for (size_t i = 0; i < 4; ++i)
                r[i] += MashTerm(r, i);
        }
        Store(block, r);
    }

    void Decrypt(uint8_t* block) const {
        Words r = Load(block);
        // Counts from 15 down to 0. The test reads the value before the decrement, so the unsigned
        // counter ends the loop instead of wrapping into another pass.
        for (size_t round = kRounds; round-- > 0;) {
            // Encryption mashes after it mixes, so the mash is undone first.
            if (IsFollowedByMash(round)) {
                for (size_t i = 4; i-- > 0;)
                    r[i] -= MashTerm(r, i);
            }
            // Going from the last word to the first gives MixTerm the same three other words that
            // it saw during encryption. In ascending order the terms would differ and the
            // subtraction would not cancel.
            for (size_t i = 4; i-- > 0;)
                r[i] = static_cast<uint16_t>(std::rotr(r[i], kRotations[i]) - MixTerm(r, round, i));
        }
        Store(block, r);
    }

private:
    using Words = std::array<uint16_t, 4>;
    static constexpr size_t kRounds = 16;
    static constexpr std::array<int, 4> kRotations{1, 2, 3, 5};

    static bool IsFollowedByMash(size_t round) { return round == 4 || round == 10; }

    static uint16_t LoadWord(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }

    static Words Load(const uint8_t* block) {
        return {LoadWord(block), LoadWord(block + 2), LoadWord(block + 4), LoadWord(block + 6)};
    }

    static void Store(uint8_t* block, const Words& r) {
        StoreLE32(block, r[0] | uint32_t{r[1]} << 16);
        StoreLE32(block + 4, r[2] | uint32_t{r[3]} << 16);
    }

    int MixTerm(const Words& r, size_t round, size_t i) const {
        // Adding 3 modulo 4 steps back one word, so word 0 follows word 3. Where a bit of the
        // previous word is 1 the sum takes the bit of the word two back, and where it is 0 that of
        // the word three back. The key index runs from 0 to 63 over the sixteen rounds, using each
        // key word once.
        const uint16_t previous = r[(i + 3) % 4];
        return m_key[4 * round + i] + (previous & r[(i + 2) % 4]) + (~previous & r[(i + 1) % 4]);
    }

    // The table has 64 words, so the low six bits of the previous word choose the entry.
    uint16_t MashTerm(const Words& r, size_t i) const { return m_key[r[(i + 3) % 4] % m_key.size()]; }

    void Expand(ByteView key, uint32_t effectiveBits) {
        Wiped<std::array<uint8_t, kExpandedKeySize>> bytes{};
        CopyBytes(bytes, key);
        // Each new byte comes from the byte before it and the one a key length back, with the sum
        // taken modulo 256. A key of 128 bytes fills the buffer and skips this loop.
        for (size_t i = key.size(); i < bytes.size(); ++i)
            bytes[i] = kPiTable[static_cast<uint8_t>(bytes[i - 1] + bytes[i - key.size()])];

        // Everything is derived again from the last `effectiveBits` bits.
        const size_t effectiveBytes = (effectiveBits + 7) / 8;
        // For 63 effective bits this is 8 bytes, so first is 120 and the mask below is 0x7F, which
        // drops the one surplus bit. StoreParameters caps the bits at 1024, which keeps this
        // subtraction from wrapping.
        const size_t first = bytes.size() - effectiveBytes;
        bytes[first] = kPiTable[bytes[first] & (0xFFU >> (8 * effectiveBytes - effectiveBits))];
        // Runs downwards because each byte depends on two above it. With first at 120, byte 119 is
        // made from bytes 120 and 127. At 1024 bits first is 0 and nothing is left to replace.
        for (size_t i = first; i-- > 0;)
            bytes[i] = kPiTable[bytes[i + 1] ^ bytes[i + effectiveBytes]];

        for (size_t i = 0; i < m_key.size(); ++i)
            m_key[i] = LoadWord(&bytes[2 * i]);
    }

    std::array<uint16_t, kExpandedKeySize / 2> m_key;
};

// The upper limit on effective bits is enforced here and relied on by Expand. Zero is let through,
// to be refused when the key is set.
CryptoStatus StoreParameters(ResourceList& resources, InfoValue& value) {
    auto* parameters = std::get_if<Rc2CbcParameters>(&value);
    if (!parameters || parameters->effectiveKeyBits > kMostEffectiveBits)
        return CryptoStatus::BadInfoParameter;
    return KeepIv(resources, parameters->iv, Rc2::kBlockSize);
}

}  // namespace

constinit const InfoDescriptor AlgInfoRC2CBC{
    .store = StoreParameters,
    .build = BuildCipher<CipherOperation, AlgInfoRC2CBC>,
};

constinit const CipherMethods kRc2Methods = CbcMethods<Rc2>(AlgInfoRC2CBC, KeyInfoItem);

}  // namespace crypto
