// The host's narrow string. Strings cross the library boundary both ways, so this is compiled into
// both sides and the layout of a block (TString.cpp) is a contract with the host.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/Text.h"
#include "platform/windows/Types.h"

namespace Util {

// Copies share one block until one of them writes. The count of sharers is not atomic: a text for
// another thread must be a private copy, such as a std::string. A text ends at its first NUL.
// Every source may lie inside the string that it is written to.
class ZQ_EXPORT TString {
public:
    TString() = default;
    TString(const char* text) { TStringAssignCString(text); }
    TString(std::string_view text) { AssignText(text); }
    TString(const std::string& text) { AssignText(text); }
    TString(const TString& other) { TStringAssign(other); }
    TString(TString&& other) noexcept : m_text(other.m_text) { other.m_text = nullptr; }
    TString& operator=(const TString& other);
    TString& operator=(TString&& other) noexcept;
    ~TString() { TStringRelease(); }

    static TString TStringFromCString(const char* text) { return text; }
    // At most `count` characters; a count of 0 means all.
    static TString TStringFromCStringN(const char* text, size_t count);
    static TString TStringFromChar(char character);
    // Into the host's code page; empty for null and when the conversion fails.
    static TString TStringFromWide(const WCHAR* text);

    // Never null.
    const char* c_str() const { return m_text ? m_text : ""; }
    std::string_view view() const { return {c_str(), GetLength()}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }
    size_t GetLength() const;
    bool IsEmpty() const { return *c_str() == '\0'; }

    bool Equals(const char* other, CaseSensitivity sensitivity) const {
        return CompareStrings(c_str(), other, sensitivity) == kEqual;
    }
    bool Contains(const char* pattern, CaseSensitivity sensitivity) const {
        return FindString(c_str(), pattern, 0, sensitivity) != nullptr;
    }
    // Exact comparisons.
    friend bool operator==(const TString& a, const TString& b) { return a.view() == b.view(); }
    friend bool operator==(const TString& a, const char* b) { return a.view() == b; }
    friend bool operator==(const TString& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const TString& a, std::string_view b) { return a.view() == b; }
    friend bool operator<(const TString& a, const TString& b) { return a.view() < b.view(); }

    void TStringAssign(const TString& other);
    void TStringAssignCString(const char* text);
    // At most `count` characters; a count below 1 means none.
    void TStringAssignN(const char* text, int count);
    // These two leave the string as it is when they fail.
    void TStringFormat(const char* format, ...) ZQ_PRINTF(2, 3);
    void TStringFormatV(const char* format, va_list arguments) ZQ_PRINTF(2, 0);
    void LoadStringA(HINSTANCE module, int16_t table, int16_t id);

    void TStringAppend(const TString& other);
    void TStringAppendCString(const char* text);
    TString TStringConcat(const TString& right) const;
    TString& operator+=(const TString& other);
    TString& operator+=(const char* text);
    friend TString operator+(const TString& left, const TString& right) { return left.TStringConcat(right); }

    // Both empty the string; the first keeps a private block for later use.
    void TStringEmpty();
    void TStringRelease();

    // Makes the block private, with room for `size` bytes including the NUL.
    void TStringReserve(bool discardContents, size_t size);
    // The characters, for writing; TStringReleaseBuffer then takes the length from the NUL.
    char* TStringGetBuffer();
    void TStringReleaseBuffer();

    void TStringTrimLeft();
    void TStringTrimRight();
    // A count of -1 means to the end. Arguments out of range give the empty string.
    TString TStringMid(int64_t start, int64_t count) const;
    // Arguments out of range change nothing.
    void TStringReplaceRange(int64_t position, int count, const char* text);
    // Both return the number of occurrences. Inserted text is not searched again.
    int TStringRemoveChar(char character, CaseSensitivity sensitivity);
    int TStringReplaceAll(const char* find, const char* replacement, CaseSensitivity sensitivity);
    // Replaces `tokens` by the non-empty runs between delimiter characters and returns their number.
    int64_t SplitTString(const char* delimiters, std::vector<TString>& tokens) const;

private:
    static char* TStringEmptyRep();

    void AssignText(std::string_view text);
    // Replaces `count` characters at `position`, which the caller has checked, by `text`.
    void Splice(size_t position, size_t count, std::string_view text);

    char* m_text = nullptr;  // The first character of a block; null stands for the empty string.
};

ZQ_EXPORT std::ostream& operator<<(std::ostream& stream, const TString& text);

}  // namespace Util
