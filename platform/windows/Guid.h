// Globally unique identifiers: the names of COM classes and interfaces.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/windows/Types.h"

struct GUID {
    std::array<uint8_t, 16> bytes{};  // In the order in which they are written.

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};
using CLSID = GUID;
using IID = GUID;

// Reads "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", with or without braces, in either case.
constexpr std::optional<GUID> ParseGuid(std::string_view text) {
    constexpr std::string_view kShape = "........-....-....-....-............";
    constexpr std::string_view kDigits = "0123456789ABCDEF0123456789abcdef";
    if (text.starts_with('{') && text.ends_with('}')) text = text.substr(1, text.size() - 2);
    if (text.size() != kShape.size()) return std::nullopt;
    GUID guid;
    size_t nibble = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (kShape[i] == '-' && text[i] == '-') continue;
        const size_t digit = kDigits.find(text[i]);
        if (kShape[i] == '-' || digit == std::string_view::npos) return std::nullopt;
        uint8_t& byte = guid.bytes[nibble++ / 2];
        byte = static_cast<uint8_t>(byte * 16 + digit % 16);
    }
    return guid;
}

// A GUID constant; a malformed text does not compile.
consteval GUID MakeGuid(std::string_view text) {
    return ParseGuid(text).value();
}

HRESULT CoCreateGuid(GUID* guid);
// Writes the braced, upper-case form. Returns the characters written with the NUL, 0 on failure.
int StringFromGUID2(const GUID& guid, WCHAR* text, int capacity);
