// Three-key triple DES (FIPS 46-3). Parity bits are ignored and weak keys accepted.
#include <bit>

#include "crypto/cipher/Cbc.h"

namespace crypto {
namespace {

// The standard's tables. Bits are numbered from 1, most significant first.
// clang-format off
constexpr std::array<uint8_t, 64> kInitialPermutation{
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17,  9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

constexpr std::array<uint8_t, 32> kRoundPermutation{
    16, 7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};

// Positions 8, 16 and so on up to 64 are absent, which is how the parity bits drop out. The first
// 28 entries form the upper half of the key state, the other 28 the lower.
constexpr std::array<uint8_t, 56> kKeyChoice1{
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18,
    10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22,
    14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};

constexpr std::array<uint8_t, 48> kKeyChoice2{
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10,
    23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48,
    44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// The shifts add up to 28, so the halves are back where they began after the last round.
constexpr std::array<uint8_t, 16> kKeyShifts{1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// A row of sixteen entries is written as sixteen hexadecimal digits.
constexpr uint64_t kSBoxes[8][4] = {
    {0xE4D12FB83A6C5907, 0x0F74E2D1A6CB9538, 0x41E8D62BFC973A50, 0xFC8249175B3EA06D},
    {0xF18E6B34972DC05A, 0x3D47F28EC01A69B5, 0x0E7BA4D158C6932F, 0xD8A13F42B67C05E9},
    {0xA09E63F51DC7B428, 0xD709346A285ECBF1, 0xD6498F30B12C5AE7, 0x1AD069874FE3B52C},
    {0x7DE3069A1285BC4F, 0xD8B56F03472C1AE9, 0xA690CB7DF13E5284, 0x3F06A1D8945BC72E},
    {0x2C417AB6853FD0E9, 0xEB2C47D150FA3986, 0x421BAD78F9C5630E, 0xB8C71E2D6F09A453},
    {0xC1AF92680D34E75B, 0xAF427C9561DE0B38, 0x9EF528C3704A1DB6, 0x432C95FABE17608D},
    {0x4B2EF08D3C975A61, 0xD0B7491AE35C2F86, 0x14BDC37EAF680592, 0x6BD814A7950FE23C},
    {0xD2846FB1A93E50C7, 0x1FD8A374C56B0E92, 0x7B419CE206ADF358, 0x21E74A8DFC90356B}};
// clang-format on

constexpr uint64_t SelectBits(uint64_t input, unsigned inputWidth, ByteView positions) {
    // The first position listed becomes the most significant bit of the result. Position 1 of a
    // 64-bit input is fetched by shifting right by 63, position 64 by shifting by 0.
    uint64_t output = 0;
    for (const uint8_t position : positions)
        output = output << 1 | (input >> (inputWidth - position) & 1);
    return output;
}

// Swaps index and value of the initial permutation. Its first entry is 58, so entry 58 here,
// counted from 1, is 1.
constexpr auto kFinalPermutation = [] {
    std::array<uint8_t, 64> inverse{};
    for (size_t i = 0; i < inverse.size(); ++i)
        inverse[kInitialPermutation[i] - 1U] = static_cast<uint8_t>(i + 1);
    return inverse;
}();

// Each S-box with the round permutation already applied to its output.
constexpr auto kPermutedBoxes = [] {
    std::array<std::array<uint32_t, 64>, 8> tables{};
    for (unsigned box = 0; box < 8; ++box) {
        for (unsigned input = 0; input < 64; ++input) {
            // The outer two of the six bits choose the row and the middle four the column. Input
            // 38 is 100110 in binary: row 2, column 3, which in the first box is the digit 8.
            const unsigned row = (input >> 4 & 2) | (input & 1);
            const unsigned column = input >> 1 & 15;
            const uint64_t digit = kSBoxes[box][row] >> (60 - 4 * column) & 15;
            // The digit is first put where its box belongs in the 32-bit word, the first box in
            // the top four bits and the last in the bottom four.
            tables[box][input] =
                static_cast<uint32_t>(SelectBits(digit << (28 - 4 * box), 32, kRoundPermutation));
        }
    }
    return tables;
}();

// The expansion gives each box four bits and their two neighbours, which a rotation lines up.
uint32_t RoundFunction(uint32_t half, uint64_t roundKey) {
    // Box 0 rotates by 5, which brings bits 32, 1, 2, 3, 4 and 5 into the low six places. Box 7
    // rotates by 33, which std::rotl takes as 1. The round key is used six bits at a time from the
    // top of its 48. The table entries of different boxes share no bits, so OR joins them.
    uint32_t output = 0;
    for (unsigned box = 0; box < 8; ++box)
        output |=
            kPermutedBoxes[box]
                          [(std::rotl(half, static_cast<int>(4 * box + 5)) ^ roundKey >> (42 - 6 * box)) &
                           63];
    return output;
}

uint64_t LoadBlock(const uint8_t* bytes) {
    return uint64_t{LoadBE32(bytes)} << 32 | LoadBE32(bytes + 4);
}

class DesEde3 {
public:
    static constexpr size_t kBlockSize = 8;

    static ByteView IvOf(const InfoValue& parameter) { return std::get<ByteView>(parameter); }

    // Decryption is encryption with the round keys backwards: for the middle key, and for the whole.
    MethodStatus Key(const MethodArguments& arguments, Direction direction) {
        // 24 bytes are read below without a length check. The methods are declared with
        // KeyInfoItem24, which accepts no other length.
        const auto key = std::get<ByteView>(arguments.key);
        for (size_t stage = 0; stage < m_stages.size(); ++stage) {
            Expand(LoadBlock(&key[8 * stage]), m_stages[stage]);
            // Forward reverses the middle schedule, giving encrypt, decrypt, encrypt. Backward
            // reverses the outer two instead, and the swap of whole stages below then puts the
            // third key first: decrypt, encrypt, decrypt.
            if ((stage == 1) == (direction == Direction::Forward)) std::ranges::reverse(m_stages[stage]);
        }
        if (direction == Direction::Backward) std::ranges::reverse(m_stages);
        return MethodStatus::Ok;
    }

    // Between two stages the final and the initial permutation cancel.
    void Encrypt(uint8_t* block) const {
        uint64_t bits = SelectBits(LoadBlock(block), 64, kInitialPermutation);
        auto left = static_cast<uint32_t>(bits >> 32);
        auto right = static_cast<uint32_t>(bits);
        for (const Schedule& stage : m_stages) {
            for (const uint64_t roundKey : stage)
                left = std::exchange(right, left ^ RoundFunction(right, roundKey));
            // Undoes the exchange of the last round, as DES requires before its final permutation.
            // The next stage needs the halves in this order too.
            std::swap(left, right);
        }
        bits = SelectBits(uint64_t{left} << 32 | right, 64, kFinalPermutation);
        StoreBE32(block, static_cast<uint32_t>(bits >> 32));
        StoreBE32(block + 4, static_cast<uint32_t>(bits));
    }

    // The direction lies wholly in the schedules, so Key must have been called with
    // Direction::Backward for this to decrypt.
    void Decrypt(uint8_t* block) const { Encrypt(block); }

private:
    using Schedule = std::array<uint64_t, kKeyShifts.size()>;

    static void Expand(uint64_t key, Schedule& schedule) {
        constexpr uint64_t kHalfMask = (uint64_t{1} << 28) - 1;
        const auto rotate = [](uint64_t half, unsigned shift) {
            // The mask cuts off what the left shift pushes beyond 28 bits. Without it, bits of the
            // lower half would spill into the upper one when the two are joined.
            return (half << shift | half >> (28 - shift)) & kHalfMask;
        };
        uint64_t halves = SelectBits(key, 64, kKeyChoice1);
        for (size_t round = 0; round < schedule.size(); ++round) {
            // The rotations accumulate: each round starts from the halves of the round before, not
            // from the original key.
            halves =
                rotate(halves >> 28, kKeyShifts[round]) << 28 | rotate(halves & kHalfMask, kKeyShifts[round]);
            schedule[round] = SelectBits(halves, 56, kKeyChoice2);
        }
    }

    // In the order in which Encrypt runs them, which for decryption is the reverse of the key's
    // order.
    std::array<Schedule, 3> m_stages;
};

}  // namespace

constinit const InfoDescriptor AlgInfoDESEDE3CBC{
    .store = StoreIv<DesEde3::kBlockSize>,
    .build = BuildCipher<CipherOperation, AlgInfoDESEDE3CBC>,
};

constinit const CipherMethods kDesEde3Methods = CbcMethods<DesEde3>(AlgInfoDESEDE3CBC, KeyInfoItem24);

}  // namespace crypto
