// The argument lists of commands. Every value is kept as text.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/host/Commands.h"
#include "platform/host/Roster.h"
#include "standin/Texts.h"

namespace {

// Whether the whole text is one number.
template <class Number, class... Format>
bool ReadNumber(std::string_view text, Number& number, Format... format) {
    // std::from_chars accepts no leading space or plus sign and reports overflow as an error. The
    // result goes through `read`, so `number` keeps its value on failure.
    const char* end = text.data() + text.size();
    Number read{};
    const auto [stop, error] = std::from_chars(text.data(), end, read, format...);
    if (error != std::errc() || stop != end) return false;
    number = read;
    return true;
}

std::string Decoded(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        uint8_t byte = 0;
        // Two hex digits must follow the percent sign, or it is copied as it stands: "%41" gives
        // "A", while "%4" and "%zz" stay unchanged. A plus sign is not turned into a space.
        const bool escaped =
            text[i] == '%' && i + 2 < text.size() && ReadNumber(text.substr(i + 1, 2), byte, 16);
        decoded += escaped ? static_cast<char>(byte) : text[i];
        if (escaped) i += 2;
    }
    return decoded;
}

std::string Encoded(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<uint8_t>(character);
        // Escapes control characters, the space and the characters that would break the query
        // apart: "a b&c" becomes "a%20b%26c".
        if (byte <= ' ' || std::string_view("%&=#").find(character) != std::string_view::npos)
            encoded += standin::Printf("%%%02X", byte);
        else
            encoded += character;
    }
    return encoded;
}

auto HasKey(std::string_view key) {
    return [wanted = standin::LowerCase(key)](const CArguments::Pair& pair) {
        return standin::LowerCase(pair.first) == wanted;
    };
}

}  // namespace

CArguments::CArguments(std::string_view query) {
    while (!query.empty()) {
        // Splits before decoding, so an escaped "&" or "=" stays inside its value. In "a=1&b" the
        // first round removes four characters; the second takes "b", which has no "=" and gets an
        // empty value. Pairs with an empty key are dropped.
        const std::string_view pair = query.substr(0, query.find('&'));
        query.remove_prefix(std::min(pair.size() + 1, query.size()));
        const std::string_view key = pair.substr(0, pair.find('='));
        if (!key.empty()) Put(Decoded(key), Decoded(pair.substr(std::min(key.size() + 1, pair.size()))));
    }
}

const std::string* CArguments::Find(std::string_view key) const {
    const auto found = std::ranges::find_if(m_pairs, HasKey(key));
    return found == m_pairs.end() ? nullptr : &found->second;
}

// A key that is already there, in whatever case, keeps its place and spelling and gets the new
// value, so the last duplicate in a query wins.
void CArguments::Put(std::string key, std::string value) {
    const auto found = std::ranges::find_if(m_pairs, HasKey(key));
    if (found == m_pairs.end())
        m_pairs.emplace_back(std::move(key), std::move(value));
    else
        found->second = std::move(value);
}

bool CArguments::GetString(const char* key, Util::TString& value) const {
    const std::string* text = Find(key);
    // Passes a C string, so a decoded "%00" ends the value there. An absent key leaves `value`
    // alone.
    if (text) value = text->c_str();
    return text != nullptr;
}

bool CArguments::GetInt(const char* key, int32_t& value) const {
    const std::string* text = Find(key);
    // Text such as "12x", or a number beyond 32 bits, counts as a failure and leaves `value`
    // unchanged.
    return text && ReadNumber(*text, value);
}

bool CArguments::GetBool(const char* key, bool& value) const {
    const std::string* text = Find(key);
    if (!text) return false;
    const std::string word = standin::LowerCase(*text);
    const bool yes = word == "y" || word == "yes" || word == "true" || word == "1";
    // The result tells whether the word was understood, and `value` what it says; an unknown word
    // leaves `value` alone.
    if (!yes && word != "n" && word != "no" && word != "false" && word != "0") return false;
    value = yes;
    return true;
}

bool CArguments::GetAmount(const char* key, BalType& value) const {
    const std::string* text = Find(key);
    double amount = 0;
    // The fixed format stops at an exponent, so "1e3" fails as not fully read. It still accepts
    // "inf" and "nan", hence the check for a finite number.
    if (!text || !ReadNumber(*text, amount, std::chars_format::fixed) || !std::isfinite(amount)) return false;
    value = Double2Bal(amount);
    return true;
}

void CArguments::PutString(const char* key, const Util::TString& value) {
    Put(key, value.str());
}

void CArguments::PutInt(const char* key, int32_t value) {
    Put(key, std::to_string(value));
}

void CArguments::PutBool(const char* key, bool value) {
    Put(key, value ? "Y" : "N");
}

void CArguments::PutAmount(const char* key, const BalType& value) {
    char text[kMoneyTextSize];
    Money2Str(text, value, 0);
    Put(key, text);
}

void CArguments::PutEdListElem(const char* key, const CAbstractEdListElement& element) {
    Put(key, std::to_string(element.GetRecNum()));
}

// Writes what the constructor can read back: the value "1&2" under "a", then "x" under "b", give
// "a=1%262&b=x".
Util::TString CArguments::ToString() const {
    std::string query;
    for (const auto& [key, value] : m_pairs)
        query += (query.empty() ? "" : "&") + Encoded(key) + "=" + Encoded(value);
    return query;
}
