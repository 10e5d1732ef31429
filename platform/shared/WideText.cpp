#include "platform/shared/WideText.h"

std::u16string Widen(std::string_view text, UINT codePage) {
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
    std::u16string wide(needed, u'\0');
    if (needed > 0) wide.resize(MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), needed));
    return wide;
}

std::string Narrow(std::u16string_view text, UINT codePage) {
    const auto convert = [&](char* out, int capacity) {
        return WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), out, capacity,
                                   nullptr, nullptr);
    };
    const int needed = convert(nullptr, 0);
    std::string narrow(needed, '\0');
    if (needed > 0) narrow.resize(convert(narrow.data(), needed));
    return narrow;
}

std::string Narrow(const WCHAR* text, UINT codePage) {
    return text ? Narrow(std::u16string_view(text), codePage) : std::string();
}
