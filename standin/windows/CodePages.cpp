/*
 * Converts text between UTF-16 and either UTF-8 or code page 1252. One loop, Convert, removes a
 * character from the front as a code point with a Take function and writes it with an Append
 * function; the two Windows calls choose the pair, and treat any code page but CP_UTF8 as 1252.
 * Malformed input does not stop a conversion but becomes U+FFFD, which 1252 writes as '?'.
 */
#include "platform/windows/CodePages.h"

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Where code page 1252 departs from Unicode: the bytes from 0x80.
constexpr std::u16string_view kFrom0x80 =
    u"\u20AC\x81\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\x8D\u017D\x8F"
    u"\x90\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\x9D\u017E\u0178";

bool IsSurrogate(char32_t point) {
    return point >= 0xD800 && point < 0xE000;
}

// Each Take removes one character from the front of a text that is not empty.
char32_t Take1252(std::string_view& text) {
    const auto byte = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    return byte >= 0x80 && byte < 0xA0 ? kFrom0x80[byte - 0x80] : byte;
}

char32_t TakeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xE2 is 11100010, so 3 bytes. A single one
    // bit marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // The lead byte keeps its low bits and each further byte adds six: E2 82 AC gives 2, then
    // 0x82, then 0x20AC.
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and starts the next character: E2 41 gives
        // U+FFFD and then 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Indexed by length, this refuses characters written longer than needed, such as C0 80 for
    // zero.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return point < kSmallest[length] || point > 0x10FFFF || IsSurrogate(point) ? kReplacement : point;
}

char32_t TakeUtf16(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!IsSurrogate(first)) return first;
    // A high surrogate must be followed by a low one. If it is not, only the first unit is used
    // up.
    if (first >= 0xDC00 || text.empty() || text.front() < 0xDC00 || !IsSurrogate(text.front()))
        return kReplacement;
    const char32_t second = text.front();
    text.remove_prefix(1);
    // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}

void Append1252(std::string& out, char32_t point) {
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return out.push_back(static_cast<char>(point));
    // Larger points are ruled out before the cast, which would cut 0x120AC down to 0x20AC and find
    // the euro sign.
    const size_t at =
        point > 0xFFFF ? std::u16string_view::npos : kFrom0x80.find(static_cast<char16_t>(point));
    out += at == std::u16string_view::npos ? '?' : static_cast<char>(0x80 + at);
}

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) return out.push_back(static_cast<char>(point));
    const int tail = point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
    // The shift leaves the length mark in the low byte: a tail of 1, 2 or 3 gives C0, E0 or F0.
    // For 0x20AC that is E0 | 2 = E2.
    out += static_cast<char>(0xFF80 >> tail | point >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i)
        out += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
}

void AppendUtf16(std::u16string& out, char32_t point) {
    if (point < 0x10000) return out.push_back(static_cast<char16_t>(point));
    out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
}

template <class From, class To>
int Convert(const From* text, int length, To* out, int capacity,
            char32_t (*take)(std::basic_string_view<From>&),
            void (*append)(std::basic_string<To>&, char32_t)) {
    if (!text) return 0;
    // A negative length means text closed by a zero, and that zero is converted and counted as
    // well: "ab" gives 3.
    std::basic_string_view<From> rest(text, length < 0 ? std::char_traits<From>::length(text) + 1 : length);
    std::basic_string<To> units;  // Of one character.
    int size = 0;
    while (!rest.empty()) {
        units.clear();
        append(units, take(rest));
        const int end = size + static_cast<int>(units.size());
        // A capacity of 0 only measures and leaves `out` alone. If the room runs out the result is
        // 0, with the characters before that point already written and none split.
        if (capacity != 0 && end > capacity) return 0;
        if (capacity != 0) std::copy(units.begin(), units.end(), out + size);
        size = end;
    }
    return size;
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD /*flags*/, const char* text, int length, WCHAR* out,
                        int capacity) {
    return Convert(text, length, out, capacity, codePage == CP_UTF8 ? TakeUtf8 : Take1252, AppendUtf16);
}

int WideCharToMultiByte(UINT codePage, DWORD /*flags*/, const WCHAR* text, int length, char* out,
                        int capacity, const char* /*defaultChar*/, BOOL* /*usedDefaultChar*/) {
    return Convert(text, length, out, capacity, TakeUtf16, codePage == CP_UTF8 ? AppendUtf8 : Append1252);
}
