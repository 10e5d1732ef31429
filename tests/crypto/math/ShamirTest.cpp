/*
 * Splits secrets into shares and puts them together again, with a hand-worked example, random
 * secrets at several thresholds, and arguments that must be refused. AllShares draws all 255
 * shares from one ShareSplitState, and CombineFirst joins the leading ones for ShareCombine. Each
 * share ends with the number x at which it was taken, so shares can be combined in any order.
 */
#include "crypto/math/Shamir.h"

#include "tests/crypto/TestSupport.h"

namespace crypto {
namespace {

std::vector<Bytes> AllShares(ByteView secret, uint32_t threshold, ByteView coefficients) {
    ShareSplitState state;
    EXPECT_OK(ShareSplitInit(state, threshold, coefficients));
    std::vector<Bytes> shares(255, Bytes(secret.size() + 1));
    for (Bytes& share : shares)
        EXPECT_OK(ShareSplit(state, share, secret));
    // The 255 nonzero values of x are used up. The refused call gets the first share as its
    // output, so that share stays right only if nothing is written.
    EXPECT_EQ(ShareSplit(state, shares.front(), secret), MethodStatus::NoMoreShares);
    return shares;
}

Bytes CombineFirst(size_t count, const std::vector<Bytes>& shares) {
    Bytes joined;
    for (size_t i = 0; i < count; ++i)
        joined.insert(joined.end(), shares[i].begin(), shares[i].end());
    Bytes secret(shares.front().size() - 1);
    EXPECT_OK(ShareCombine(secret, joined, shares.front().size()));
    return secret;
}

// Worked by hand: 42 + x + 80 x^2 and 00 + 80 x, where 80 * 2 = 1D and 80 * 4 = 3A.
TEST(Shamir, SharesAreValuesOfPolynomialsOverTheField11D) {
    const std::vector<Bytes> shares = AllShares(Hex("42 00"), 3, Hex("01 80 80 00"));
    // At x = 1 the first byte is 42 ^ 01 ^ 80 = C3; at x = 2 it is 42 ^ 02 ^ 3A = 7A.
    EXPECT_EQ(shares[0], Hex("c3 80 01"));
    EXPECT_EQ(shares[1], Hex("7a 1d 02"));
    EXPECT_EQ(shares[254].back(), 255);
}

TEST(Shamir, AnyThresholdOfSharesRestoresTheSecretAndFewerDoNot) {
    std::mt19937 source;
    for (const uint32_t threshold : {2U, 3U, 17U, 255U}) {
        const Bytes secret = RandomBytes(source, 16);
        // Each secret byte needs threshold - 1 coefficients beside itself: 32 bytes for a
        // threshold of 3.
        std::vector<Bytes> shares = AllShares(secret, threshold, RandomBytes(source, (threshold - 1) * 16));
        for (int round = 0; round < 10; ++round) {
            std::shuffle(shares.begin(), shares.end(), source);
            EXPECT_EQ(CombineFirst(threshold, shares), secret);
            EXPECT_NE(CombineFirst(threshold - 1, shares), secret);
        }
        EXPECT_EQ(CombineFirst(255, shares), secret);
    }
    EXPECT_EQ(CombineFirst(2, AllShares({}, 2, {})), Bytes{});
}

TEST(Shamir, RefusesWhatCannotWork) {
    ShareSplitState state;
    EXPECT_EQ(ShareSplitInit(state, 1, {}), MethodStatus::BadParameter);
    EXPECT_EQ(ShareSplitInit(state, 256, {}), MethodStatus::BadParameter);

    Bytes output(2);
    ASSERT_OK(ShareSplitInit(state, 2, {}));
    EXPECT_EQ(ShareSplit(state, output, Hex("42")), MethodStatus::BadLength);
    EXPECT_EQ(ShareCombine(output, Hex("43 01 40"), 2), MethodStatus::BadLength);
    EXPECT_EQ(ShareCombine(output, Hex("43 01 43 01"), 2), MethodStatus::BadData);
    // A share numbered 0 would be the secret itself, the value of the polynomial at zero.
    EXPECT_EQ(ShareCombine(output, Hex("42 00 43 01 44 01"), 2), MethodStatus::BadData);
}

}  // namespace
}  // namespace crypto
