// Reading numbers as the C run time of Windows does, whatever the locale: white space, an optional
// sign, then decimal digits up to the first other character.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Takes a number off the front of `text`, saturating. Without a digit, gives nothing and takes nothing.
std::optional<int64_t> TakeInteger(std::string_view& text);

// atoi: 0 without a digit; saturates at the 32-bit limits.
int32_t LeadingInt(std::string_view text);

// The number, when the text holds nothing else but white space and the number fits.
std::optional<int32_t> ParseInt(std::string_view text);

// strtoul in base 16, with or without "0x": 0 without a digit; saturates at 32 bits.
uint32_t LeadingHex(std::string_view text);
// The same, but as TakeInteger does it.
std::optional<uint32_t> TakeHex(std::string_view& text);
