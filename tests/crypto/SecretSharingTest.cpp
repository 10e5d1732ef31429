/*
 * Splits a secret into numbered shares through the encryption calls and restores it through the
 * decryption calls. The fixture initialises both directions with a null key and a threshold of
 * three. Each encryption update yields one share, and shares fed to the combiner as pieces give
 * the secret in the final call.
 */
#include "tests/crypto/TestSupport.h"

namespace crypto {
namespace {

using enum CryptoStatus;

class SecretSharingTest : public testing::Test {
protected:
    SecretSharingTest() {
        EXPECT_OK(CryptoEncryptInit(splitter.object.get(), nullptr, {}));
        EXPECT_OK(CryptoDecryptInit(combiner.object.get(), nullptr, {}));
    }

    std::vector<Bytes> Split(size_t count) {
        std::vector<Bytes> shares(count);
        std::ranges::generate(shares, [&] { return splitter.Update(secret).bytes; });
        return shares;
    }

    const Bytes secret = Text("the secret");
    Cipher splitter{Way::Encrypt, AlgInfoSecretSharing, Threshold{3}};
    Cipher combiner{Way::Decrypt, AlgInfoSecretSharing, Threshold{3}};
};

TEST_F(SecretSharingTest, AnyThreeOfFiveSharesRestoreTheSecret) {
    std::vector<Bytes> shares = Split(5);
    EXPECT_EQ(splitter.Final(), Bytes());
    EXPECT_EQ(shares[4].size(), secret.size() + 1);
    EXPECT_EQ(shares[4].back(), 5);
    // Both shares are number 1 of the same secret, so only fresh randomness after Final can make
    // them differ.
    EXPECT_NE(Split(1)[0], shares[0]);

    // std::next_permutation reaches every order only when it starts from the sorted one.
    std::ranges::sort(shares);
    do {
        ASSERT_EQ(combiner.Message({shares[0], shares[1], shares[2], Text("surplus")}), secret);
    } while (std::next_permutation(shares.begin(), shares.end()));
}

TEST_F(SecretSharingTest, SplittingRefusesMisuse) {
    EXPECT_EQ(splitter.Update({}), BadData);
    EXPECT_EQ(splitter.Update(secret, secret.size()), OutputTooSmall);
    EXPECT_EQ(Split(2)[0].back(), 1);
    EXPECT_EQ(splitter.Final(), ShareCountError);
    // Equal bytes in another buffer are refused: Split passes the same `secret` each time.
    EXPECT_EQ(splitter.Update(Bytes(secret)), BadData);
    // Refused calls used up no number, so 2 + 253 shares end at 255.
    EXPECT_EQ(Split(253).back().back(), 255);
    EXPECT_EQ(splitter.Update(secret), ShareCountError);

    size_t written = 0;
    EXPECT_EQ(CryptoDecryptFinal(splitter.object.get(), {}, &written), NotInitialised);
    EXPECT_EQ(splitter.Final(), Bytes());
    splitter.random.reset();
    EXPECT_EQ(splitter.Update(secret), BadRandomObject);
}

TEST_F(SecretSharingTest, CombiningKeepsItsSharesThroughRefusedCalls) {
    const std::vector<Bytes> shares = Split(3);
    EXPECT_EQ(combiner.Message({shares[0], shares[1]}), TooFewShares);
    EXPECT_EQ(combiner.Update(secret), BadLength);
    EXPECT_EQ(combiner.Update(shares[2]), Bytes());
    // A refused Final leaves the three shares in place for the next one.
    EXPECT_EQ(combiner.Final(secret.size() - 1), OutputTooSmall);
    EXPECT_EQ(combiner.Final(secret.size()), secret);
    EXPECT_EQ(combiner.Message({shares[0], shares[1], shares[0]}), BadData);
}

}  // namespace
}  // namespace crypto
