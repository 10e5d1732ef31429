#include "platform/host/Json.h"

#include <algorithm>
#include <span>

namespace {

// Allocates once: a piece may be a whole reply.
Util::TString Concatenated(std::span<const std::string_view> pieces) {
    size_t length = 0;
    for (const std::string_view piece : pieces)
        length += piece.size();
    Util::TString text;
    text.TStringReserve(true, length + 1);
    char* out = text.TStringGetBuffer();
    for (const std::string_view piece : pieces)
        out = std::copy(piece.begin(), piece.end(), out);
    *out = '\0';
    text.TStringReleaseBuffer();
    return text;
}

}  // namespace

Util::TString JSONCreator::JSONNameValuePair(std::string_view name, std::string_view value, bool quoted) {
    const std::string_view quote = quoted ? "\"" : "";
    const std::string_view pieces[] = {"\"", name, "\":", quote, value, quote};
    return Concatenated(pieces);
}

Util::TString JSONCreator::JSONNameArrayValuePair(std::string_view name, std::string_view elements) {
    const std::string_view pieces[] = {"\"", name, "\":[", elements, "]"};
    return Concatenated(pieces);
}

Util::TString JSONCreator::JSONHelperEmitNameValueArray(std::string_view name,
                                                        const std::vector<Util::TString>& members) {
    if (members.empty()) return {};
    std::vector<std::string_view> pieces = {name, name.empty() ? "{" : ":{"};
    for (const Util::TString& member : members)
        pieces.insert(pieces.end(), {member.view(), ","});
    pieces.back() = "}";
    return Concatenated(pieces);
}
