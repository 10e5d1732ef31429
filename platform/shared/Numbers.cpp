#include "platform/shared/Numbers.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Takes white space and a sign off the front; true for a minus.
bool TakeSign(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

}  // namespace

std::optional<int64_t> TakeInteger(std::string_view& text) {
    std::string_view rest = text;
    const bool negative = TakeSign(rest);
    const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
    if (digits.empty()) return std::nullopt;

    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (const char character : digits) {
        const int digit = character - '0';
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    text = rest.substr(digits.size());
    return negative ? -value : value;
}

int32_t LeadingInt(std::string_view text) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(
        std::clamp<int64_t>(TakeInteger(text).value_or(0), Limits::min(), Limits::max()));
}

std::optional<int32_t> ParseInt(std::string_view text) {
    const std::optional<int64_t> value = TakeInteger(text);
    if (!value || !std::in_range<int32_t>(*value)) return std::nullopt;
    if (text.find_first_not_of(kWhiteSpace) != std::string_view::npos) return std::nullopt;
    return static_cast<int32_t>(*value);
}

std::optional<uint32_t> TakeHex(std::string_view& text) {
    std::string_view rest = text;
    const bool negative = TakeSign(rest);
    if (rest.starts_with("0x") || rest.starts_with("0X")) rest.remove_prefix(2);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value, 16);
    if (error == std::errc::invalid_argument) return std::nullopt;

    text = rest.substr(static_cast<size_t>(end - rest.data()));
    if (error == std::errc::result_out_of_range) return std::numeric_limits<uint32_t>::max();
    return negative ? 0 - value : value;
}

uint32_t LeadingHex(std::string_view text) {
    return TakeHex(text).value_or(0);
}
