#include "src/pagedata/PageText.h"

#include "tests/fixtures/CompanyTest.h"

namespace {

using PageTextTest = HostTest;

TEST_F(PageTextTest, ValuesGetEntitiesAndMemosAlsoBlanks) {
    const struct {
        const char *text, *value, *memo;
    } cases[] = {
        {"O'Brien & Sons", "O&apos;Brien &amp; Sons", "O&apos;Brien &amp; Sons"},
        {"Box fee<1>, \"tax\"", "Box fee&lt;1&gt;, &quot;tax&quot;", "Bo  fee&lt;1&gt;, &quot;ta &quot;"},
        {"a\\x", "a\\\\x", "a\\\\ "},
        {"Tax refund\r\n\tUX\xE9", "Tax refund\r\n\tUX\xE9", "Ta  ref nd  \tUX\xE9"},
        {"", "", ""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(EscapeJsonValue(test.text), test.value);
        EXPECT_EQ(EscapeMemoValue(test.text), test.memo);
    }
}

TEST_F(PageTextTest, ADateNeedsThreePiecesThatAreNotZero) {
    const DateType32 before(1, 2, 2003);
    const struct {
        const char* text;
        HRESULT result;
        DateType32 date;
    } cases[] = {
        {"12/31/2020", S_OK, {12, 31, 2020}}, {"5//7/2020", S_OK, {5, 7, 2020}},
        {"2020-12-31", E_INVALIDARG, {}},     {"1/2", E_INVALIDARG, {}},
        {"12/31/2024/1", E_INVALIDARG, {}},   {"0/5/2020", E_INVALIDARG, before},
        {"a/b/c", E_INVALIDARG, before},
    };
    for (const auto& test : cases) {
        DateType32 date = before;
        EXPECT_EQ(ConvertStringToDateType(test.text, date), test.result) << test.text;
        EXPECT_EQ(date, test.date) << test.text;
    }
}

TEST_F(PageTextTest, ATransactionIdNeedsBothOfItsNumbers) {
    Util::TString id;
    EXPECT_EQ(GenerateZQSDKTxnID(-1, -5, id), S_OK);
    EXPECT_EQ(id, "FFFFFFFF--5");
    EXPECT_EQ(GenerateZQSDKTxnID(255, 999, id), S_OK);
    EXPECT_EQ(GenerateZQSDKTxnID(0, 5, id), E_INVALIDARG);
    EXPECT_EQ(GenerateZQSDKTxnID(5, 0, id), E_INVALIDARG);
    EXPECT_EQ(id, "FF-999");
    EXPECT_THAT(journal.Logs(Util::LogLevel::kError),
                testing::ElementsAre("Invalid recNum = 0", "Invalid txn creation time = 0"));
}

TEST_F(PageTextTest, AFeeIdIsWhatFollowsTheLastEqualsSign) {
    const std::pair<const char*, const char*> cases[] = {
        {"Fee ID=F123", "F123"}, {"a=b Batch Fee ID=77", "77"}, {"Fee ID 5", "Fee ID 5"},
        {"Fee ID=", ""},         {"fee id=5", "fee id=5"},
    };
    for (const auto& [text, id] : cases) {
        Util::TString memo = text;
        ExtractFeeIdFromMemo(memo);
        EXPECT_EQ(memo, id);
    }
}

}  // namespace
