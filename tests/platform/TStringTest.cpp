#include "platform/shared/TString.h"

#include <cstring>

#include "tests/fixtures/HostTest.h"

using testing::ElementsAre;
using Util::TString;

namespace {

// Reads the block as the host's own code does.
template <class Field>
Field FieldAt(const TString& text, size_t offset) {
    Field field;
    std::memcpy(&field, text.c_str() - 32 + offset, sizeof field);
    return field;
}

uint64_t BlockSize(const TString& text) {
    return FieldAt<uint64_t>(text, 16);
}

TEST(TString, BlockHasTheLayoutThatTheHostReads) {
    const TString text("abcd");
    EXPECT_EQ(FieldAt<uint32_t>(text, 0), 0x24010001U);
    EXPECT_EQ(FieldAt<uint64_t>(text, 8), 5U);
    EXPECT_EQ(BlockSize(text), 42U);
    EXPECT_EQ(FieldAt<uint32_t>(text, 24), 0xFDFDFDFD);
    EXPECT_EQ(FieldAt<uint32_t>(text, 38), 0xFDFDFDFD);
    EXPECT_EQ(BlockSize(TString::TStringFromChar('\0')), 38U);
}

TEST(TString, GrowsInSteps) {
    TString text("a");
    for (const auto& [size, capacity] :
         {std::pair{3U, 32U}, {33U, 64U}, {4096U, 4096U}, {4097U, 8192U}, {8192U, 8192U}, {12288U, 16384U}}) {
        text.TStringReserve(false, size);
        EXPECT_EQ(BlockSize(text), capacity + 36) << size;
        EXPECT_EQ(FieldAt<uint32_t>(text, capacity + 32), 0xFDFDFDFD);
        EXPECT_EQ(text, "a");
    }
}

TEST(TString, NoWriteReachesACopy) {
    const std::function<void(TString&)> writes[] = {
        [](TString& text) { text += "x"; },
        [](TString& text) { text.TStringAssignCString("x"); },
        [](TString& text) { text.TStringEmpty(); },
        [](TString& text) { text.TStringTrimLeft(); },
        [](TString& text) { text.TStringTrimRight(); },
        [](TString& text) { text.TStringRemoveChar('B', Util::kIgnoreCase); },
        [](TString& text) { text.TStringReplaceRange(1, 10, "X"); },
        [](TString& text) { text.TStringFormat("%d", 7); },
        [](TString& text) {
            text.TStringGetBuffer()[2] = '\0';
            text.TStringReleaseBuffer();
        },
    };
    const TString original(" abc ");
    std::vector<TString> results;
    for (const auto& write : writes) {
        TString copy = original;
        ASSERT_EQ(copy.c_str(), original.c_str());
        write(copy);
        results.push_back(copy);
    }
    EXPECT_EQ(original, " abc ");
    EXPECT_THAT(results, ElementsAre(" abc x", "x", "", "abc ", " abc", " ac ", " X", "7", " a"));
}

TEST(TString, ASourceMayLieInsideTheString) {
    TString text("0123456789");
    text += text;
    text += text.c_str() + 5;
    EXPECT_EQ(text, "01234567890123456789567890123456789");
    text.TStringAssignCString(text.c_str() + 29);
    EXPECT_EQ(text, "456789");
    text.TStringReplaceRange(0, 1, text.c_str() + 3);
    EXPECT_EQ(text, "78956789");
    text.TStringReplaceAll("5", text.c_str(), Util::kMatchCase);
    EXPECT_EQ(text, "789789567896789");
}

TEST(TString, TheShareCountDoesNotWrap) {
    const TString original("shared");
    std::vector<TString> copies(70'000, original);
    EXPECT_EQ(copies[65'533].c_str(), original.c_str());
    EXPECT_NE(copies[65'534].c_str(), original.c_str());
    EXPECT_EQ(copies.back(), "shared");
    copies.clear();
    EXPECT_EQ(original, "shared");
}

TEST(TString, ArgumentsOutOfRangeAreHarmless) {
    const TString text("abcdef");
    EXPECT_THAT((std::vector{text.TStringMid(2, -1), text.TStringMid(1, 100), text.TStringMid(1, 2),
                             text.TStringMid(6, 1), text.TStringMid(-1, 1), text.TStringMid(0, 0),
                             text.TStringMid(0, -2)}),
                ElementsAre("cdef", "bcdef", "bc", "", "", "", ""));
    TString copy = text;
    copy.TStringReplaceRange(6, 1, "x");
    copy.TStringReplaceRange(0, 0, "x");
    copy.TStringReplaceRange(0, 1, nullptr);
    EXPECT_EQ(copy.TStringRemoveChar('z', Util::kMatchCase), 0);
    EXPECT_EQ(copy.c_str(), text.c_str());
    EXPECT_EQ(TString::TStringFromCStringN("abc", 0), "abc");
    EXPECT_EQ(TString::TStringFromCStringN("abc", 9).GetLength(), 3U);
    for (const auto& [count, expected] : {std::pair{2, "ab"}, {9, "abc"}, {0, ""}, {-1, ""}}) {
        copy = text;
        copy.TStringAssignN("abc", count);
        EXPECT_EQ(copy, expected) << count;
    }
}

TEST(TString, ReplacesWithoutSearchingWhatItInserted) {
    TString text(R"(a\b\)");
    EXPECT_EQ(text.TStringReplaceAll("\\", "\\\\", Util::kMatchCase), 2);
    EXPECT_EQ(text, R"(a\\b\\)");
}

TEST(TString, SplitGivesNoEmptyTokens) {
    std::vector<TString> tokens;
    EXPECT_EQ(TString(",,a,;b,").SplitTString(",;", tokens), 2);
    EXPECT_THAT(tokens, ElementsAre("a", "b"));
    EXPECT_EQ(TString().SplitTString(",", tokens), 0);
    EXPECT_TRUE(tokens.empty());
}

TEST(TString, WideTextBecomesCodePage1252) {
    EXPECT_EQ(TString::TStringFromWide(u"\u20AC\u00E9\u4E2D"), "\x80\xE9?");
    EXPECT_TRUE(TString::TStringFromWide(nullptr).IsEmpty());
}

using TStringResourceTest = HostTest;

TEST_F(TStringResourceTest, AnUnknownTextIsReportedAndChangesNothing) {
    TString text;
    text.LoadStringA(GetZQWinInstance(), 600, 3);
    text.LoadStringA(GetZQWinInstance(), 600, 999);
    EXPECT_EQ(text, "VOID: ");
    EXPECT_EQ(journal.Logs(Util::LogLevel::kError).size(), 1U);
}

}  // namespace
