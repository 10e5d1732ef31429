// Making outside text safe for the formats that it is put into.
#pragma once

#include <string>
#include <string_view>

// For use between the quotes of a JSON string: escapes quotes, backslashes and bytes below 0x20.
std::string JsonEscaped(std::string_view text);
// Only the bytes below 0x20, for a text whose quotes and backslashes are already dealt with.
std::string JsonControlsEscaped(std::string_view text);

// Percent-encodes everything but letters, digits and "-._~".
std::string PercentEncoded(std::string_view text);
// Percent-encodes only what could add or cut a key of a query: "&", "#", blanks and control characters.
std::string QueryValueEscaped(std::string_view text);

// What goes before one more key of the address's query.
char QuerySeparator(std::string_view address);
