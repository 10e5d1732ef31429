// Small text functions for the stand-in.
#pragma once

#include <cstdarg>
#include <span>
#include <string>
#include <string_view>

#include "platform/windows/Types.h"

namespace standin {

// Of ASCII letters only.
constexpr char LowerCase(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}
std::string LowerCase(std::string_view text);

struct LessIgnoringCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// Copies as much as fits beside the NUL, and returns the buffer.
char* CopyCut(std::string_view text, std::span<char> buffer);

std::string Printf(const char* format, ...) ZQ_PRINTF(1, 2);
std::string VPrintf(const char* format, va_list arguments) ZQ_PRINTF(1, 0);

}  // namespace standin
