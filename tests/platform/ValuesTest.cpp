#include "platform/host/Date.h"
#include "platform/host/Money.h"
#include "platform/shared/WideText.h"
#include "standin/windows/Clock.h"
#include "tests/fixtures/HostTest.h"

namespace {

std::string Text(const BalType& amount, uint32_t flags = 0) {
    char text[kMoneyTextSize];
    Money2Str(text, amount, flags);
    return text;
}

TEST(Money, RoundsHalfAwayFromZeroAndKeepsItsSign) {
    EXPECT_EQ(Text(BalType::FromMillionths(1'005'000)), "1.01");
    EXPECT_EQ(Text(BalType::FromMillionths(-1'005'000)), "-1.01");
    EXPECT_EQ(Text(BalType::FromCents(-50)), "-0.50");
    EXPECT_EQ(Text(BalType::FromCents(123'456'789), kMoneyGrouped | kMoneyWithSymbol), "$1,234,567.89");
    EXPECT_EQ(Text(BalScale(BalType::FromCents(-101), BalType::FromCents(1), BalType::FromCents(2))),
              "-0.51");
    EXPECT_EQ(Text(BalType::NoValue()), "");
}

TEST(CodePages, MalformedUtf8IsReplaced) {
    EXPECT_EQ(Widen("a\xC3\xA9\xF0\x9F\x92\xB3", CP_UTF8), u"a\u00E9\U0001F4B3");
    EXPECT_EQ(Narrow(u"a\u00E9\u20AC\U0001F4B3", CP_UTF8), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x92\xB3");
    EXPECT_EQ(Widen("\xC0\x80\xE9z\xC3", CP_UTF8), u"\uFFFD\uFFFDz\uFFFD");
}

using DateTest = HostTest;

TEST_F(DateTest, TodayFollowsTheZoneAndItsDaylightTime) {
    auto& clock = world.Get<standin::Clock>();
    clock.SetUtc(2025, 1, 1, 7, 30);
    EXPECT_EQ(GetSystemDate(), DateType32(12, 31, 2024));
    clock.SetUtc(2025, 7, 1, 7, 30);
    EXPECT_EQ(GetSystemDate(), DateType32(7, 1, 25));
    EXPECT_EQ(DateSub({3, 1, 2024}, 1), DateType32(2, 29, 2024));
    EXPECT_LT(DateType32(12, 31, 2024), DateType32(1, 1, 2025));
}

}  // namespace
