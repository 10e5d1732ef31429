/*
 * Implements the host's text primitives on zero-terminated strings: comparing, searching, trimming
 * and formatting, plus the conversions of variants. String storage goes through one memory manager
 * built on the C heap, so its Free also suits the buffers that vasprintf allocates.
 */
#include "platform/host/Text.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/host/Variant.h"
#include "platform/shared/WideText.h"
#include "standin/Texts.h"

namespace Util {
namespace {

// The cast is needed because std::isspace is undefined for negative values, which a plain char
// above 127 can have.
bool IsSpace(char character) {
    return std::isspace(static_cast<unsigned char>(character)) != 0;
}

bool Matches(char a, char b, CaseSensitivity sensitivity) {
    return sensitivity == kMatchCase ? a == b : standin::LowerCase(a) == standin::LowerCase(b);
}

class Heap final : public MemoryManager {
public:
    void Free(void* buffer) override { std::free(buffer); }
    // A null block makes this a fresh allocation, which TStringAllocatorMemAllocate relies on.
    // When realloc fails the old block is still valid, and block still points to it because the
    // assignment comes after the check.
    void Resize(void*& block, size_t size) override {
        void* resized = std::realloc(block, size);
        if (!resized) throw std::bad_alloc();
        block = resized;
    }
};

}  // namespace

StringCompareResult CompareStrings(const char* a, const char* b, CaseSensitivity sensitivity) {
    const int order = sensitivity == kMatchCase ? std::strcmp(a, b) : strcasecmp(a, b);
    return order == 0 ? kEqual : order < 0 ? kLess : kGreater;
}

// start must not lie beyond the closing zero. Looking for the zero character itself gives null, as
// the loop ends before comparing it.
const char* FindCharacter(const char* text, char character, size_t start, CaseSensitivity sensitivity) {
    for (text += start; *text != '\0'; ++text)
        if (Matches(*text, character, sensitivity)) return text;
    return nullptr;
}

// Looks no further than the hit, so that a caller's loop over all hits is one pass.
const char* FindString(const char* text, const char* pattern, size_t start, CaseSensitivity sensitivity) {
    // For "aab" and the pattern "ab", offset 0 matches one character and then fails, and offset 1
    // matches both and is returned. An empty pattern matches at start.
    for (text += start;; ++text) {
        size_t matched = 0;
        while (pattern[matched] != '\0' && Matches(text[matched], pattern[matched], sensitivity))
            ++matched;
        if (pattern[matched] == '\0') return text;
        // The text ended during this attempt, so what is left is shorter than the pattern and no
        // later position can match.
        if (text[matched] == '\0') return nullptr;
    }
}

const char* ReverseFindCharacter(const char* text, char character, CaseSensitivity sensitivity) {
    // The test comes before the decrement, so index 0 is still visited and an empty text skips the
    // body.
    for (size_t i = std::strlen(text); i-- > 0;)
        if (Matches(text[i], character, sensitivity)) return text + i;
    return nullptr;
}

void TrimLeft(char* text) {
    const char* rest = text;
    while (IsSpace(*rest))
        ++rest;
    // The ranges overlap, which memmove allows and memcpy does not. The extra byte carries the
    // closing zero along.
    std::memmove(text, rest, std::strlen(rest) + 1);
}

void TrimRight(char* text) {
    for (size_t length = std::strlen(text); length > 0 && IsSpace(text[length - 1]);)
        text[--length] = '\0';
}

char* FormatStringV(const char* format, va_list arguments) {
    char* text = nullptr;
    // The result decides, not the pointer, which vasprintf may leave undefined on failure. The
    // caller owns the text and must free it.
    return vasprintf(&text, format, arguments) < 0 ? nullptr : text;
}

BSTR AllocBSTRFromString(const char* text) {
    return SysAllocString(Widen(text).c_str());
}

MemoryManager& GetMemoryManager() {
    static Heap heap;
    return heap;
}

void* TStringAllocatorMemAllocate(size_t& size) {
    void* block = nullptr;
    GetMemoryManager().Resize(block, size);
    return block;
}

void TStringAllocatorMemRelease(void* block, size_t /*size*/) {
    GetMemoryManager().Free(block);
}

TString Variant::GetString() const {
    struct ToText {
        TString operator()(std::monostate) const { return {}; }
        TString operator()(bool value) const { return value ? "true" : "false"; }
        TString operator()(uint64_t value) const { return std::to_string(value); }
        TString operator()(int32_t value) const { return std::to_string(value); }
        TString operator()(const TString& value) const { return value; }
    };
    return std::visit(ToText(), m_value);
}

int32_t Variant::GetInt() const {
    return std::visit(
        []<class T>(const T& value) {
            // A bool counts as integral, so true gives 1, while a uint64_t is cut to 32 bits. Text
            // is not parsed: "12" gives 0.
            if constexpr (std::is_integral_v<T>)
                return static_cast<int32_t>(value);
            else
                return 0;
        },
        m_value);
}

Variant ConvertVariantToUtilVariant(const VARIANT& value) {
    switch (value.vt) {
        case VT_I2: return value.iVal;
        case VT_I4:
        case VT_INT: return value.lVal;
        // VARIANT_TRUE is -1, so the value is compared with VARIANT_FALSE and any other number
        // counts as true.
        case VT_BOOL: return value.boolVal != VARIANT_FALSE;
        case VT_BSTR: return TString::TStringFromWide(value.bstrVal);
        // Dates end up as an empty Variant, just like VT_EMPTY and the types not listed.
        case VT_DATE:
        case VT_EMPTY: break;
    }
    return {};
}

}  // namespace Util
