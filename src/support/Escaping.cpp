#include "src/support/Escaping.h"

namespace {

// Copies `text`; a byte for which `needsEscape` holds is written by `escape`.
template <class Predicate>
std::string Escaped(std::string_view text, Predicate needsEscape,
                    void (*escape)(std::string&, unsigned char)) {
    std::string result;
    result.reserve(text.size());
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (needsEscape(byte))
            escape(result, byte);
        else
            result += character;
    }
    return result;
}

void AppendHex(std::string& out, unsigned char byte) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    out += kDigits[byte / 16];
    out += kDigits[byte % 16];
}

void AppendJsonEscape(std::string& out, unsigned char byte) {
    constexpr std::string_view kBytes = "\"\\\b\f\n\r\t";
    constexpr std::string_view kLetters = "\"\\bfnrt";
    out += '\\';
    if (const size_t at = kBytes.find(static_cast<char>(byte)); at != std::string_view::npos)
        out += kLetters[at];
    else
        AppendHex(out.append("u00"), byte);
}

void AppendPercentEscape(std::string& out, unsigned char byte) {
    AppendHex(out += '%', byte);
}

bool IsControl(unsigned char byte) {
    return byte < 0x20;
}
bool BreaksJson(unsigned char byte) {
    return IsControl(byte) || byte == '"' || byte == '\\';
}
bool BreaksQuery(unsigned char byte) {
    return byte <= ' ' || byte == 0x7F || byte == '&' || byte == '#';
}

bool IsReserved(unsigned char byte) {
    constexpr std::string_view kUnreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    return kUnreserved.find(static_cast<char>(byte)) == std::string_view::npos;
}

}  // namespace

std::string JsonEscaped(std::string_view text) {
    return Escaped(text, BreaksJson, AppendJsonEscape);
}
std::string JsonControlsEscaped(std::string_view text) {
    return Escaped(text, IsControl, AppendJsonEscape);
}
std::string PercentEncoded(std::string_view text) {
    return Escaped(text, IsReserved, AppendPercentEscape);
}
std::string QueryValueEscaped(std::string_view text) {
    return Escaped(text, BreaksQuery, AppendPercentEscape);
}

char QuerySeparator(std::string_view address) {
    return address.find('?') == std::string_view::npos ? '?' : '&';
}
