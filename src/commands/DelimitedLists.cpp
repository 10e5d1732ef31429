/*
 * Cuts the page's lists into strings or unsigned numbers. Both forms cut the text in the same way;
 * the number form then checks piece by piece and stops at the first bad one.
 */
#include "src/commands/DelimitedLists.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/shared/Numbers.h"

namespace {

std::string_view FirstWord(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    // For blank text the search gives npos; the minimum brings that down to the size, as
    // remove_prefix must not go past the end.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_first_of(kWhiteSpace));
}

std::optional<uint32_t> ReadListNumber(std::string_view piece) {
    // Zero needs its own test, because below a 0 also stands for text that holds no number. " 0"
    // and "0 x" pass here, while "00" is refused.
    if (FirstWord(piece) == "0") return 0;
    // The 64-bit type lets 4294967296 be seen as too large, where 32 bits would wrap it to 0.
    const int64_t number = TakeInteger(piece).value_or(0);
    if (number <= 0 || number > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    return static_cast<uint32_t>(number);
}

}  // namespace

HRESULT ConvertSubStringsInStringToVector(const Util::TString& text, const Util::TString& delimiters,
                                          std::vector<Util::TString>& out) {
    text.SplitTString(delimiters.c_str(), out);
    return S_OK;
}

HRESULT ConvertUnsignedLongsInStringToVector(const Util::TString& text, const Util::TString& delimiters,
                                             std::vector<uint32_t>& out) {
    out.clear();
    std::vector<Util::TString> pieces;
    text.SplitTString(delimiters.c_str(), pieces);
    for (const Util::TString& piece : pieces) {
        const std::optional<uint32_t> number = ReadListNumber(piece);
        if (!number) return E_INVALIDARG;
        out.push_back(*number);
    }
    return S_OK;
}
