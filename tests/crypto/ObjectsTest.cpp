// Handles, binding, the order of calls and the method search.
#include "crypto/core/Methods.h"
#include "tests/crypto/AllocationWatch.h"
#include "tests/fixtures/Reference.h"

namespace crypto {
namespace {

using enum CryptoStatus;

// Sixteen bytes serve as AES initialisation vector, as 128-bit key and as one block of message.
const Bytes kBlock(16, 7);

TEST(Objects, AnObjectIsBoundOnceButMayRetryARefusedParameter) {
    AlgorithmObject* object = nullptr;
    ASSERT_OK(CryptoCreateAlgorithm(&object));
    // The three refusals here leave the object unbound, which is why the complete call after them
    // still succeeds. From then on the binding is final, even for another kind of algorithm.
    EXPECT_EQ(CryptoDigestInit(object, nullptr, DigestMethodList), NoInfoBound);
    EXPECT_EQ(CryptoSetAlgorithmInfo(object, KeyInfoItem, kBlock), BadInfoType);
    EXPECT_EQ(CryptoSetAlgorithmInfo(object, AlgInfoAESCBC), BadInfoParameter);
    EXPECT_OK(CryptoSetAlgorithmInfo(object, AlgInfoAESCBC, kBlock));
    EXPECT_EQ(CryptoSetAlgorithmInfo(object, AlgInfoSHA1), InfoAlreadyBound);
    EXPECT_EQ(CryptoDigestInit(object, nullptr, DigestMethodList), WrongKind);

    InfoValue iv;
    // Information comes back only under the type it was bound with; asking for another cipher's
    // type does not convert it.
    EXPECT_EQ(GetAlgorithmInfo(object, AlgInfoRC2CBC, iv), InfoNotAvailable);
    ASSERT_OK(GetAlgorithmInfo(object, AlgInfoAESCBC, iv));
    EXPECT_EQ(ToBytes(std::get<ByteView>(iv)), kBlock);
    // A different address shows that the object keeps its own copy, so a caller may release its
    // vector after binding.
    EXPECT_NE(std::get<ByteView>(iv).data(), kBlock.data());

    CryptoDestroyAlgorithm(&object);
    // Destroying takes the address of the handle, and the same variable is then refused by later
    // calls. The status depends on the function asked: the random calls report BadRandomObject.
    // Destroying a second time does nothing harmful.
    EXPECT_EQ(CryptoSetAlgorithmInfo(object, AlgInfoSHA1), BadAlgorithmObject);
    EXPECT_EQ(CryptoRandomInit(object, RandomMethodList), BadRandomObject);
    CryptoDestroyAlgorithm(&object);
}

TEST(Objects, AKeyIsSetOnce) {
    const AlgorithmHandle aes = Algorithm(AlgInfoAESCBC, kBlock);
    KeyObject* key = nullptr;
    ASSERT_OK(CryptoCreateKey(&key));
    // A key object that exists but holds no key is told apart from a destroyed one, which gives
    // BadKeyObject at the end of the test.
    EXPECT_EQ(CryptoEncryptInit(aes.get(), key, EncryptMethodList), KeyNotSet);
    EXPECT_EQ(CryptoSetKeyInfo(key, AlgInfoAESCBC, kBlock), WrongKind);
    // An empty key is refused without using up the single chance to set one. After a success the
    // key is fixed, also for a different item type.
    EXPECT_EQ(CryptoSetKeyInfo(key, KeyInfoItem, {}), BadInfoParameter);
    EXPECT_OK(CryptoSetKeyInfo(key, KeyInfoItem16, kBlock));
    EXPECT_EQ(CryptoSetKeyInfo(key, KeyInfoItem, kBlock), KeyAlreadySet);
    EXPECT_OK(CryptoEncryptInit(aes.get(), key, EncryptMethodList));
    CryptoDestroyKey(&key);
    EXPECT_EQ(CryptoEncryptInit(aes.get(), key, EncryptMethodList), BadKeyObject);
}

TEST(Objects, ParametersOutOfRangeAreRefused) {
    // One byte more than the longest seed key accepted below: 19 bytes are refused, 64 are taken
    // and 65 are refused. The views in the table point into this array, so it has to outlive them.
    const Bytes longKey(65);
    const ByteView key = longKey;
    // Several rows sit just outside a limit: a vector of 15 bytes for AES, 1025 for RC2, and
    // thresholds of 1 and 256. RC5 values that are not offered give InfoNotAvailable instead of
    // BadInfoParameter. Digest names must match in full, so "sha1" passes and "sha" does not.
    const struct {
        const InfoDescriptor& type;
        InfoValue parameter;
        CryptoStatus status;
    } cases[] = {
        {AlgInfoAES256CBC, key.first(15), BadInfoParameter},
        {AlgInfoDESEDE3CBC, ByteView(), BadInfoParameter},
        {AlgInfoRC2CBC, {}, BadInfoParameter},
        {AlgInfoRC2CBC, Rc2CbcParameters{1025, kBlock}, BadInfoParameter},
        {AlgInfoRC2CBC, Rc2CbcParameters{1024, {}}, BadInfoParameter},
        {AlgInfoRC5CBC, Rc5CbcParameters{17, 12, 32, kBlock}, InfoNotAvailable},
        {AlgInfoRC5CBC, Rc5CbcParameters{16, 256, 32, kBlock}, InfoNotAvailable},
        {AlgInfoRC5CBCPad, Rc5CbcParameters{16, 12, 64, kBlock}, InfoNotAvailable},
        {AlgInfoRandomSHA1, RandomSha1Parameters{{}, key.first(19)}, BadInfoParameter},
        {AlgInfoRandomSHA1, RandomSha1Parameters{{}, key.first(64)}, Ok},
        {AlgInfoRandomSHA1, RandomSha1Parameters{{}, key}, BadInfoParameter},
        {AlgInfoSecretSharing, {}, BadInfoParameter},
        {AlgInfoSecretSharing, Threshold{1}, BadInfoParameter},
        {AlgInfoSecretSharing, Threshold{256}, BadInfoParameter},
        {AlgInfoRSAOAEPPublic, OaepParameters{.hash = TextBytes("sha1"), .maskFunction = TextBytes("mgf1")},
         Ok},
        {AlgInfoRSAOAEPPublic, OaepParameters{.maskHash = TextBytes("sha")}, BadInfoParameter},
    };
    // Rows have no names, so a failure prints the row's index, counted from 0.
    for (const auto& c : cases)
        EXPECT_EQ(BindStatus(c.type, c.parameter), c.status) << "case " << &c - cases;
}

TEST(Objects, UpdateAndFinalNeedASuccessfulInitInTheirDirection) {
    Cipher aes(Way::Encrypt, AlgInfoAESCBC, kBlock);
    EXPECT_EQ(aes.Update(kBlock), NotInitialised);
    ASSERT_OK(aes.Init(KeyOf(KeyInfoItem, kBlock)));
    size_t written = 0;
    // The init was for encryption, so it does not open the decrypting calls on the same object.
    EXPECT_EQ(CryptoDecryptFinal(aes.object.get(), {}, &written), NotInitialised);
    EXPECT_EQ(CryptoEncryptFinal(aes.object.get(), {}, nullptr), NullArgument);

    // A failed init also cancels the earlier successful one. The 20-byte key is refused, and
    // update and final then fail instead of going on with the old key.
    EXPECT_EQ(aes.Init(KeyOf(KeyInfoItem, Bytes(20))), BadKeyLength);
    EXPECT_EQ(aes.Update(kBlock), NotInitialised);
    EXPECT_EQ(aes.Final(), NotInitialised);

    const AlgorithmHandle random = Algorithm(AlgInfoRandomSHA1);
    EXPECT_EQ(CryptoRandomUpdate(random.get(), kBlock), RandomNotInitialised);
    // Even a request for no bytes needs an initialised generator.
    EXPECT_EQ(CryptoGenerateRandomBytes(random.get(), {}), RandomNotInitialised);
}

template <MethodStatus Status>
constexpr AlgorithmMethod kRefusing{&AlgInfoSHA1, Direction::Backward, nullptr,
                                    [](ContextBlock&, const MethodArguments&) { return Status; }};

TEST(Objects, TheSearchPassesOverRefusalsUnlessTheyAreFatal) {
    const AlgorithmHandle sha1 = Algorithm(AlgInfoSHA1);
    const auto init = [&](const std::vector<const AlgorithmMethod*>& list) {
        return CryptoDigestInit(sha1.get(), nullptr, list);
    };
    EXPECT_EQ(init({}), NoMatchingMethod);
    // A method for another algorithm is skipped without being tried, so it counts as no match and
    // not as a refusal.
    EXPECT_EQ(init({&kMd5Method}), NoMatchingMethod);
    EXPECT_EQ(init({&kRefusing<MethodStatus::BadData>, &kSha1Method}), Ok);
    // When no method accepts, the last refusal is reported: BadData is replaced by BadLength, and
    // the MD5 method after it, which does not match, leaves that status alone.
    EXPECT_EQ(init({&kRefusing<MethodStatus::BadData>, &kRefusing<MethodStatus::BadLength>, &kMd5Method}),
              BadLength);
    // These three statuses end the search at once, although the SHA-1 method next in the list
    // would have accepted.
    EXPECT_EQ(init({&kRefusing<MethodStatus::OutOfMemory>, &kSha1Method}), OutOfMemory);
    EXPECT_EQ(init({&kRefusing<MethodStatus::Fatal>, &kSha1Method}), MethodFatal);
    EXPECT_EQ(init({&kRefusing<MethodStatus::Cancelled>, &kSha1Method}), Cancelled);

    const AlgorithmHandle aes = Algorithm(AlgInfoAESCBC, kBlock);
    // Direction is part of the match: the list may know AES, but its methods only decrypt.
    EXPECT_EQ(CryptoEncryptInit(aes.get(), KeyOf(KeyInfoItem, kBlock).get(), DecryptMethodList),
              NoMatchingMethod);
}

TEST(Memory, ABlockMayBeEmptyButNotHuge) {
    // Zero bytes still give a real pointer, so null can only mean failure.
    void* empty = CryptoAlloc(0);
    EXPECT_NE(empty, nullptr);
    CryptoFree(empty);
    EXPECT_EQ(CryptoAlloc(kMaxAllocation + 1), nullptr);
    // 2^61 elements of 8 bytes make 2^64 bytes, which wraps to 0 in a 64-bit size_t. Unless the
    // count is checked before multiplying, this would pass as an empty block, which is allowed.
    EXPECT_FALSE(SecureArray<uint64_t>().Allocate(size_t{1} << 61));
}

TEST(Memory, AFailedAllocationAnywhereLeaksNothingAndFreesOnlyZeros) {
    // The first 32 bytes also serve as the AES-256 key in the first row.
    const Bytes privateKey = reference::FromBase64(kRsa1024ThreePrimes.privateKey);
    const struct {
        const InfoDescriptor& type;
        InfoValue parameter;
        const InfoDescriptor& keyType;
        ByteView key;
    } cases[] = {
        {AlgInfoAES256CBC, kBlock, KeyInfoItem, ByteView(privateKey).first(32)},
        {AlgInfoRSAPKCS1Private, {}, KeyInfoRSAPrivateBER, privateKey},
        {AlgInfoRSAOAEPPublic, OaepParameters{.encodingParameters = kBlock}, KeyInfoRSAPrivateBER,
         privateKey},
        {AlgInfoSecretSharing, Threshold{2}, KeyInfoItem, kBlock},
    };
    for (const auto& c : cases) {
        // The body makes all its objects itself and returns at the first failing call, so it can
        // be run again from nothing, and the handles release whatever had been made by then.
        const size_t allocations = FailEachAllocation([&] {
            AlgorithmHandle random;
            AlgorithmHandle object;
            KeyHandle key;
            CRYPTO_TRY(MakeAlgorithm(AlgInfoRandomSHA1, {}, random));
            CRYPTO_TRY(CryptoRandomInit(random.get(), RandomMethodList));
            CRYPTO_TRY(MakeAlgorithm(c.type, c.parameter, object));
            CRYPTO_TRY(MakeKey(c.keyType, c.key, key));
            InfoValue copy;
            CRYPTO_TRY(GetKeyInfo(key.get(), c.keyType, copy));

            std::array<uint8_t, 128> output;
            size_t written = 0;
            // The second init meets the state left by the first and has to replace it without
            // losing the memory.
            for (int twice = 0; twice < 2; ++twice)
                CRYPTO_TRY(CryptoEncryptInit(object.get(), key.get(), EncryptMethodList));
            // Two updates give 32 bytes in all, within the 86 that OAEP with SHA-1 can hold under
            // a 128-byte modulus.
            for (int twice = 0; twice < 2; ++twice)
                CRYPTO_TRY(CryptoEncryptUpdate(object.get(), output, &written, kBlock, random.get()));
            return CryptoEncryptFinal(object.get(), output, &written, random.get());
        });
        // Guards against a run that fails early for another reason and so hardly allocates.
        EXPECT_GT(allocations, 10U);
    }
}

}  // namespace
}  // namespace crypto
