#include "standin/Texts.h"

#include <algorithm>
#include <cstdio>

namespace standin {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& character : lower)
        character = LowerCase(character);
    return lower;
}

bool LessIgnoringCase::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return LowerCase(x) < LowerCase(y); });
}

char* CopyCut(std::string_view text, std::span<char> buffer) {
    buffer[text.copy(buffer.data(), buffer.size() - 1)] = '\0';
    return buffer.data();
}

std::string Printf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = VPrintf(format, arguments);
    va_end(arguments);
    return text;
}

std::string VPrintf(const char* format, va_list arguments) {
    va_list again;
    va_copy(again, arguments);
    char small[256];
    const size_t length = std::max(0, std::vsnprintf(small, sizeof small, format, arguments));
    std::string text(small, std::min(length, sizeof small - 1));
    if (length > text.size()) {
        text.resize(length);
        std::vsnprintf(text.data(), length + 1, format, again);
    }
    va_end(again);
    return text;
}

}  // namespace standin
