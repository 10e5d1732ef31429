#include "src/support/Json.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonTest, FindsValuesByDottedPath) {
    JsonTree tree;
    ASSERT_EQ(ParseJsonText(tree, R"({"card": {"brand": "Visa", "last": 1111}})"), S_OK);
    std::string value;
    EXPECT_TRUE(GetJsonPathValue(tree, "card.last", value));
    EXPECT_EQ(value, "1111");
    EXPECT_FALSE(GetJsonPathValue(tree, "card.name", value));
    EXPECT_EQ(value, "1111");
}

TEST(JsonTest, RefusesDeepNestingButNotBracketsInText) {
    const std::string open(100'000, '[');
    JsonTree tree;
    EXPECT_EQ(ParseJsonText(tree, open + std::string(open.size(), ']')), E_FAIL);
    EXPECT_EQ(ParseJsonText(tree, R"(["\"", )" + open), E_FAIL);
    EXPECT_EQ(ParseJsonText(tree, R"(["\")" + open + R"("])"), S_OK);
}

}  // namespace
