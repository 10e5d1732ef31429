#include <gtest/gtest.h>

#include "platform/shared/Numbers.h"
#include "src/support/Escaping.h"

namespace {

TEST(Numbers, ReadAsOnWindows) {
    const struct {
        const char* text;
        int32_t leading;
        std::optional<int32_t> whole;
    } cases[] = {
        {" \t-12 ", -12, -12},
        {"+7", 7, 7},
        {"12abc", 12, {}},
        {"", 0, {}},
        {"- 1", 0, {}},
        {"-2147483648", INT32_MIN, INT32_MIN},
        {"4294967296", INT32_MAX, {}},
        {"-99999999999999999999999", INT32_MIN, {}},
    };
    for (const auto& [text, leading, whole] : cases) {
        EXPECT_EQ(LeadingInt(text), leading) << text;
        EXPECT_EQ(ParseInt(text), whole) << text;
    }
}

TEST(Escaping, EachFormatEscapesWhatWouldBreakIt) {
    const std::string_view text = "a \"\\\n\x01&#/=\xE9";
    EXPECT_EQ(JsonEscaped(text), "a \\\"\\\\\\n\\u0001&#/=\xE9");
    EXPECT_EQ(JsonControlsEscaped(text), "a \"\\\\n\\u0001&#/=\xE9");
    EXPECT_EQ(PercentEncoded(text), "a%20%22%5C%0A%01%26%23%2F%3D%E9");
    EXPECT_EQ(QueryValueEscaped(text), "a%20\"\\%0A%01%26%23/=\xE9");
}

}  // namespace
