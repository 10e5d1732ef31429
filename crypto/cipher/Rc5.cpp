// RC5 with 32-bit words (RFC 2040).
#include <bit>

#include "crypto/cipher/Cbc.h"

namespace crypto {
namespace {

constexpr uint32_t kLatestVersion = 16;
constexpr uint32_t kWordBits = 32;
constexpr uint32_t kMostRounds = 255;
constexpr size_t kLongestKey = 255;

// Rotation counts depend on the data, and just their low five bits matter: 37 rotates by 5.
constexpr int Amount(uint32_t word) {
    return static_cast<int>(word % kWordBits);
}

class Rc5 {
public:
    static constexpr size_t kBlockSize = 8;

    static ByteView IvOf(const InfoValue& parameter) { return std::get<Rc5CbcParameters>(parameter).iv; }

    MethodStatus Key(const MethodArguments& arguments, Direction) {
        const auto key = std::get<ByteView>(arguments.key);
        if (key.size() > kLongestKey) return MethodStatus::NotSupported;
        // Two table words for each round and two for the start: 12 rounds need 26. Expand reads
        // this length, so it has to be set first.
        m_length = 2 * size_t{std::get<Rc5CbcParameters>(arguments.parameter).rounds} + 2;
        Expand(key);
        return MethodStatus::Ok;
    }

    void Encrypt(uint8_t* block) const {
        uint32_t a = LoadLE32(block) + m_table[0];
        uint32_t b = LoadLE32(block + 4) + m_table[1];
        // The second line uses the a just computed, so the two can't be reordered.
        for (size_t i = 2; i < m_length; i += 2) {
            a = std::rotl(a ^ b, Amount(b)) + m_table[i];
            b = std::rotl(b ^ a, Amount(a)) + m_table[i + 1];
        }
        StoreLE32(block, a);
        StoreLE32(block + 4, b);
    }

    void Decrypt(uint8_t* block) const {
        uint32_t a = LoadLE32(block);
        uint32_t b = LoadLE32(block + 4);
        // Walks the pairs from the last back to index 2 and leaves entries 0 and 1 for the end.
        // With 12 rounds i runs from 24 to 2, and with no rounds the loop is skipped.
        for (size_t i = m_length - 2; i != 0; i -= 2) {
            b = std::rotr(b - m_table[i + 1], Amount(a)) ^ a;
            a = std::rotr(a - m_table[i], Amount(b)) ^ b;
        }
        StoreLE32(block, a - m_table[0]);
        StoreLE32(block + 4, b - m_table[1]);
    }

private:
    // An empty key counts as one zero word.
    void Expand(ByteView key) {
        constexpr uint32_t kP = 0xB7E15163;
        constexpr uint32_t kQ = 0x9E3779B9;
        for (size_t i = 0; i < m_length; ++i)
            m_table[i] = kP + static_cast<uint32_t>(i) * kQ;

        Wiped<std::array<uint32_t, (kLongestKey + 3) / 4>> words{};
        // At least one, because the count is a divisor in the mixing loop.
        const size_t wordCount = std::max<size_t>((key.size() + 3) / 4, 1);
        // Key bytes fill the words from the low end, and a short last word keeps zeros at its top.
        for (size_t i = 0; i < key.size(); ++i)
            words[i / 4] |= uint32_t{key[i]} << (8 * (i % 4));

        uint32_t a = 0;
        uint32_t b = 0;
        // Three passes over the longer of the two arrays, while the shorter one repeats. A 16-byte
        // key and 12 rounds give 26 and 4 words, hence 78 steps.
        for (size_t step = 0; step < 3 * std::max(m_length, wordCount); ++step) {
            uint32_t& entry = m_table[step % m_length];
            uint32_t& word = words[step % wordCount];
            // Both the table entry and a take the new value, and the line for b already uses it.
            a = entry = std::rotl(entry + a + b, 3);
            b = word = std::rotl(word + a + b, Amount(a + b));
        }
    }

    // Sized for 255 rounds, that is 512 words. Entries from m_length on are not set.
    std::array<uint32_t, 2 * kMostRounds + 2> m_table;
    size_t m_length;
};

CryptoStatus StoreParameters(ResourceList& resources, InfoValue& value) {
    auto* parameters = std::get_if<Rc5CbcParameters>(&value);
    if (!parameters) return CryptoStatus::BadInfoParameter;
    // The limit on rounds also keeps m_length within the table. A well-formed request for an
    // unsupported variant gets a different status from a value of the wrong type.
    if (parameters->version > kLatestVersion || parameters->rounds > kMostRounds ||
        parameters->wordBits != kWordBits)
        return CryptoStatus::InfoNotAvailable;
    return KeepIv(resources, parameters->iv, Rc5::kBlockSize);
}

}  // namespace

constinit const InfoDescriptor AlgInfoRC5CBC{
    .store = StoreParameters,
    .build = BuildCipher<CipherOperation, AlgInfoRC5CBC>,
};

// Built with AlgInfoRC5CBC as its kind, so it runs the same methods as the unpadded form. The
// padding comes from PaddedCipherOperation alone.
constinit const InfoDescriptor AlgInfoRC5CBCPad{
    .store = StoreParameters,
    .build = BuildCipher<PaddedCipherOperation, AlgInfoRC5CBC>,
};

constinit const CipherMethods kRc5Methods = CbcMethods<Rc5>(AlgInfoRC5CBC, KeyInfoItem);

}  // namespace crypto
