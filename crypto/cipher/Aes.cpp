// AES (FIPS 197), one table lookup for each state byte and round. A column is a little-endian word.
#include <bit>

#include "crypto/cipher/Cbc.h"

namespace crypto {
namespace {

using ByteTable = std::array<uint8_t, 256>;

// The product in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr uint8_t Multiply(unsigned a, unsigned b) {
    // Adds up shifted copies of `a`, one for each set bit of `b`. The XOR with 0x11B brings `a`
    // back under 0x100 after a shift: 0x80 doubled becomes 0x1B.
    unsigned product = 0;
    for (; b != 0; b >>= 1, a = (a << 1) ^ (a & 0x80 ? 0x11B : 0)) {
        if (b & 1) product ^= a;
    }
    return static_cast<uint8_t>(product);
}

// The field inverse, then the affine map. The powers of 3 and of its inverse 0xF6 pair every element
// with its own.
constexpr ByteTable kSubstitution = [] {
    // Zero has no inverse, so its entry is set here and the loop never reaches it. The powers of 3
    // run through all 255 other elements before returning to 1. Element 1 is its own inverse and
    // gives 0x63 ^ 0x1F = 0x7C.
    ByteTable table{0x63};
    uint8_t element = 1;
    uint8_t inverse = 1;
    do {
        table[element] = static_cast<uint8_t>(0x63 ^ inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^
                                              std::rotl(inverse, 3) ^ std::rotl(inverse, 4));
        element = Multiply(element, 3);
        inverse = Multiply(inverse, 0xF6);
    } while (element != 1);
    return table;
}();

constexpr ByteTable Invert(const ByteTable& permutation) {
    ByteTable inverse{};
    for (size_t i = 0; i < permutation.size(); ++i)
        inverse[permutation[i]] = static_cast<uint8_t>(i);
    return inverse;
}

struct RoundTables {
    ByteTable substitute;
    std::array<std::array<uint32_t, 256>, 4> mix;  // what a byte of each row, substituted, adds to its column
};

// `mixColumn` is the first column of the mixing matrix; the other columns are rotations of it,
// hence the rotl for each row. In the forward tables byte 0 is substituted by 0x63, whose products
// with 2, 1, 1 and 3 make the column 0xA56363C6; the entry for row 1 is 0x6363C6A5.
constexpr RoundTables MakeTables(const ByteTable& substitute, std::array<uint8_t, 4> mixColumn) {
    RoundTables tables{substitute, {}};
    for (size_t byte = 0; byte < substitute.size(); ++byte) {
        uint32_t column = 0;
        for (size_t row = 0; row < 4; ++row)
            column |= uint32_t{Multiply(substitute[byte], mixColumn[row])} << (8 * row);
        for (size_t row = 0; row < 4; ++row)
            tables.mix[row][byte] = std::rotl(column, static_cast<int>(8 * row));
    }
    return tables;
}

constexpr RoundTables kForward = MakeTables(kSubstitution, {2, 1, 1, 3});
constexpr RoundTables kBackward = MakeTables(Invert(kSubstitution), {14, 9, 13, 11});

constexpr uint8_t Row(uint32_t column, size_t row) {
    return static_cast<uint8_t>(column >> (8 * row));
}

// Each makes one column from row 0 of `a`, row 1 of `b`, row 2 of `c` and row 3 of `d`.
constexpr uint32_t Substitute(const RoundTables& tables, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    const ByteTable& box = tables.substitute;
    return box[Row(a, 0)] | uint32_t{box[Row(b, 1)]} << 8 | uint32_t{box[Row(c, 2)]} << 16 |
           uint32_t{box[Row(d, 3)]} << 24;
}

constexpr uint32_t SubstituteAndMix(const RoundTables& tables, uint32_t a, uint32_t b, uint32_t c,
                                    uint32_t d) {
    return tables.mix[0][Row(a, 0)] ^ tables.mix[1][Row(b, 1)] ^ tables.mix[2][Row(c, 2)] ^
           tables.mix[3][Row(d, 3)];
}

// With the same word for all four columns no row is shifted, which leaves the plain substitution
// of each byte.
constexpr uint32_t SubstituteWord(uint32_t word) {
    return Substitute(kForward, word, word, word, word);
}

// The schedule serves one direction only: after Key with Backward its order and content suit
// Decrypt, and Encrypt would give wrong results. Key must succeed before either is called.
class Aes {
public:
    static constexpr size_t kBlockSize = 16;

    static ByteView IvOf(const InfoValue& parameter) { return std::get<ByteView>(parameter); }

    MethodStatus Key(const MethodArguments& arguments, Direction direction) {
        const auto key = std::get<ByteView>(arguments.key);
        if (key.size() != 16 && key.size() != 24 && key.size() != 32) return MethodStatus::BadKeyLength;
        Expand(key);
        if (direction == Direction::Backward) ReverseSchedule();
        return MethodStatus::Ok;
    }

    // The rows shift one way or the other, which is all that tells the two apart but for the tables.
    void Encrypt(uint8_t* block) const { Run<kForward, 1>(block); }
    void Decrypt(uint8_t* block) const { Run<kBackward, 3>(block); }

private:
    using Columns = std::array<uint32_t, 4>;
    static constexpr size_t kMostRounds = 14;

    uint32_t& Word(size_t index) { return m_roundKeys[index / 4][index % 4]; }

    void Expand(ByteView key) {
        const size_t keyWords = key.size() / 4;
        // Keys of 4, 6 or 8 words give 10, 12 or 14 rounds. One more round key than rounds is
        // needed, so the schedule has 44, 52 or 60 words.
        m_rounds = keyWords + 6;
        for (size_t i = 0; i < keyWords; ++i)
            Word(i) = LoadLE32(&key[4 * i]);
        uint8_t roundConstant = 1;
        for (size_t i = keyWords; i < 4 * (m_rounds + 1); ++i) {
            uint32_t word = Word(i - 1);
            if (i % keyWords == 0) {
                // In a little-endian word this rotation moves the byte of row 1 to row 0, and the
                // round constant, in the low byte, is added to row 0. The constant doubles in the
                // field, so 0x80 is followed by 0x1B.
                word = SubstituteWord(std::rotr(word, 8)) ^ roundConstant;
                roundConstant = Multiply(roundConstant, 2);
            } else if (keyWords == 8 && i % keyWords == 4) {
                // Only 32-byte keys have this extra substitution, halfway between two round
                // constants.
                word = SubstituteWord(word);
            }
            Word(i) = Word(i - keyWords) ^ word;
        }
    }

    // The schedule of the equivalent inverse cipher: the round keys backwards, the inner ones unmixed.
    void ReverseSchedule() {
        std::ranges::reverse(std::span(m_roundKeys).first(m_rounds + 1));
        // The first and last round keys are left alone, since no mixing stands next to them. For
        // the others, SubstituteWord cancels the inverse substitution built into the kBackward
        // tables, so that only the inverse column mixing remains. Decryption needs it because its
        // rounds mix before they add the key.
        for (size_t i = 4; i < 4 * m_rounds; ++i) {
            const uint32_t word = SubstituteWord(Word(i));
            Word(i) = SubstituteAndMix(kBackward, word, word, word, word);
        }
    }

    template <auto Combine, size_t Shift>
    static Columns Round(const RoundTables& tables, const Columns& s, const Columns& key) {
        const auto column = [&](size_t i) {
            // With a Shift of 1, rows 1, 2 and 3 come from columns i + 1, i + 2 and i + 3. With 3
            // they come from i + 3, i + 2 and i + 1, which undoes the first. Row 2 moves by two
            // columns either way.
            return key[i] ^ Combine(tables, s[i], s[(i + Shift) % 4], s[(i + 2) % 4], s[(i + 3 * Shift) % 4]);
        };
        return {column(0), column(1), column(2), column(3)};
    }

    template <const RoundTables& Tables, size_t Shift>
    [[gnu::flatten]] void Run(uint8_t* block) const {
        const auto load = [&](size_t i) { return LoadLE32(block + 4 * i) ^ m_roundKeys[0][i]; };
        Columns state{load(0), load(1), load(2), load(3)};
        for (size_t round = 1; round < m_rounds; ++round)
            state = Round<SubstituteAndMix, Shift>(Tables, state, m_roundKeys[round]);
        // The last round does not mix columns, so it uses the plain substitution table.
        state = Round<Substitute, Shift>(Tables, state, m_roundKeys[m_rounds]);
#pragma GCC unroll 4
        for (size_t i = 0; i < state.size(); ++i)
            StoreLE32(block + 4 * i, state[i]);
    }

    // Sized for the longest key. Shorter keys use the first m_rounds + 1 entries, and
    // ReverseSchedule must reverse just those.
    std::array<Columns, kMostRounds + 1> m_roundKeys;
    size_t m_rounds;
};

}  // namespace

constinit const InfoDescriptor AlgInfoAESCBC{
    .store = StoreIv<Aes::kBlockSize>,
    .build = BuildCipher<PaddedCipherOperation, AlgInfoAESCBC>,
};

constinit const InfoDescriptor AlgInfoAES256CBC{
    .store = StoreIv<Aes::kBlockSize>,
    .build = BuildCipher<PaddedCipherOperation, AlgInfoAES256CBC>,
};

// Both lists run the same cipher and differ in the info type and the key form they are registered
// under.
constinit const CipherMethods kAesMethods = CbcMethods<Aes>(AlgInfoAESCBC, KeyInfoItem);
constinit const CipherMethods kAes256Methods = CbcMethods<Aes>(AlgInfoAES256CBC, KeyInfoItem32);

}  // namespace crypto
