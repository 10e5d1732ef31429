#include "platform/shared/TString.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <ostream>
#include <utility>

#include "platform/host/Ops.h"
#include "platform/host/Resources.h"
#include "platform/shared/WideText.h"

namespace Util {
namespace {

constexpr uint8_t kMade = 0x01;
constexpr uint8_t kBufferOut = 0x04;
constexpr uint8_t kStatic = 0x08;  // Never counted, never freed, always empty.
constexpr uint32_t kGuard = 0xFDFDFDFD;
constexpr uint8_t kOverhead = 36;  // The header and the trailing guard.

// What precedes the text in a block. A second guard fills the block's last four bytes.
struct Header {
    uint16_t sharers = 1;
    uint8_t flags = kMade;
    uint8_t overhead = kOverhead;
    uint64_t size = 1;  // Of the text with its NUL.
    uint64_t blockSize = 0;
    uint32_t guard = kGuard;

    char* Text() { return reinterpret_cast<char*>(this + 1); }
    bool IsStatic() const { return (flags & kStatic) != 0; }
    bool IsPrivate() const { return !IsStatic() && sharers < 2; }

    void SetBlockSize(size_t bytes) {
        blockSize = bytes;
        std::memcpy(reinterpret_cast<char*>(this) + bytes - sizeof kGuard, &kGuard, sizeof kGuard);
    }
    void SetLength(size_t length) {
        Text()[length] = '\0';
        size = length + 1;
    }
};
static_assert(offsetof(Header, size) == 8 && offsetof(Header, guard) == 24 && sizeof(Header) == 32);

Header& HeaderOf(char* text) {
    return *(reinterpret_cast<Header*>(text) - 1);
}

// New strings are tight; only growth takes steps.
size_t TightBlockSize(size_t size) {
    return (std::max<size_t>(size, 1) + kOverhead + 1) & ~size_t{1};
}

size_t GrownBlockSize(size_t size) {
    constexpr size_t kSmallest = 32;
    constexpr size_t kPage = 4096;
    return kOverhead +
           (size <= kPage ? std::max(kSmallest, std::bit_ceil(size)) : size / kPage * kPage + kPage);
}

Header& NewBlock(size_t blockSize, std::string_view text = {}) {
    Header& header = *new (TStringAllocatorMemAllocate(blockSize)) Header;
    header.SetBlockSize(blockSize);
    text.copy(header.Text(), text.size());
    header.SetLength(text.size());
    return header;
}

bool PointsInto(const TString& string, const char* pointer) {
    return std::greater_equal()(pointer, string.c_str()) &&
           std::less_equal()(pointer, string.c_str() + string.GetLength());
}

bool IsSpace(char character) {
    return std::isspace(static_cast<unsigned char>(character)) != 0;
}

}  // namespace

char* TString::TStringEmptyRep() {
    static Header* const empty = [] {
        Header& header = NewBlock(TightBlockSize(1));
        header.flags |= kStatic;
        return &header;
    }();
    return empty->Text();
}

TString& TString::operator=(const TString& other) {
    if (this != &other) TStringAssign(other);
    return *this;
}

TString& TString::operator=(TString&& other) noexcept {
    std::swap(m_text, other.m_text);
    return *this;
}

TString TString::TStringFromCStringN(const char* text, size_t count) {
    return text && count != 0 ? TString(std::string_view(text, strnlen(text, count))) : TString(text);
}

TString TString::TStringFromChar(char character) {
    TString string;
    string.m_text = NewBlock(TightBlockSize(2), {&character, character == '\0' ? 0U : 1U}).Text();
    return string;
}

TString TString::TStringFromWide(const WCHAR* text) {
    return Narrow(text);
}

size_t TString::GetLength() const {
    return m_text ? HeaderOf(m_text).size - 1 : 0;
}

void TString::TStringRelease() {
    if (!m_text) return;
    Header& header = HeaderOf(std::exchange(m_text, nullptr));
    if (header.IsPrivate())
        TStringAllocatorMemRelease(&header, header.blockSize);
    else if (!header.IsStatic())
        --header.sharers;
}

void TString::TStringAssign(const TString& other) {
    if (m_text == other.m_text) return;
    TStringRelease();
    if (!other.m_text) return;
    Header& header = HeaderOf(other.m_text);
    if (header.sharers == std::numeric_limits<uint16_t>::max()) return AssignText(other.view());
    if (!header.IsStatic()) ++header.sharers;
    m_text = other.m_text;
}

void TString::AssignText(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    if (text.empty()) return TStringRelease();
    // A source inside this string stays where it is: a shared block lives on, and a private one fits.
    TStringReserve(true, text.size() + 1);
    std::memmove(m_text, text.data(), text.size());
    HeaderOf(m_text).SetLength(text.size());
}

void TString::TStringAssignCString(const char* text) {
    if (!text)
        TStringRelease();
    else if (text != m_text)
        AssignText(text);
}

void TString::TStringAssignN(const char* text, int count) {
    if (!text || *text == '\0' || count < 1)
        TStringEmpty();
    else
        AssignText({text, strnlen(text, count)});
}

void TString::TStringFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    TStringFormatV(format, arguments);
    va_end(arguments);
}

void TString::TStringFormatV(const char* format, va_list arguments) {
    const auto free = [](char* buffer) { GetMemoryManager().Free(buffer); };
    const std::unique_ptr<char, decltype(free)> text(FormatStringV(format, arguments), free);
    if (text) AssignText(text.get());
}

void TString::LoadStringA(HINSTANCE module, int16_t table, int16_t id) {
    TString text;
    const Status status = GetResourceManager().LoadString(module, table, id, text);
    if (status.Succeeded()) TStringAssign(text);
    LocalOps(ZQ_HERE).ReportStatus(status, __LINE__);
}

void TString::Splice(size_t position, size_t count, std::string_view text) {
    std::string copy;  // Growing moves the block, and the tail moves within it.
    if (PointsInto(*this, text.data())) text = copy.assign(text);

    const size_t length = GetLength();
    const size_t newLength = length - count + text.size();
    TStringReserve(length == 0, std::max(length, newLength) + 1);
    std::memmove(m_text + position + text.size(), m_text + position + count, length - position - count);
    text.copy(m_text + position, text.size());
    HeaderOf(m_text).SetLength(newLength);
}

void TString::TStringAppend(const TString& other) {
    if (other.IsEmpty()) return;
    if (IsEmpty())
        TStringAssign(other);
    else
        Splice(GetLength(), 0, other.view());
}

void TString::TStringAppendCString(const char* text) {
    if (text && *text != '\0') Splice(GetLength(), 0, text);
}

TString TString::TStringConcat(const TString& right) const {
    TString result = *this;
    result.TStringAppend(right);
    return result;
}

TString& TString::operator+=(const TString& other) {
    TStringAppend(other);
    return *this;
}

TString& TString::operator+=(const char* text) {
    TStringAppendCString(text);
    return *this;
}

void TString::TStringEmpty() {
    if (IsEmpty()) return;
    TStringReserve(true, 1);
    HeaderOf(m_text).SetLength(0);
}

void TString::TStringReserve(bool discardContents, size_t size) {
    if (!m_text) m_text = TStringEmptyRep();
    Header& header = HeaderOf(m_text);
    if (header.IsPrivate()) {
        if (size <= header.blockSize - kOverhead) return;
        void* block = &header;
        GetMemoryManager().Resize(block, GrownBlockSize(size));
        auto* grown = static_cast<Header*>(block);
        grown->SetBlockSize(GrownBlockSize(size));
        m_text = grown->Text();
        return;
    }
    Header& copy =
        discardContents || header.IsStatic()
            ? NewBlock(TightBlockSize(size))
            : NewBlock(std::max(GrownBlockSize(std::max(size, header.size)), header.blockSize), view());
    TStringRelease();
    m_text = copy.Text();
}

char* TString::TStringGetBuffer() {
    TStringReserve(false, 1);
    HeaderOf(m_text).flags |= kBufferOut;
    return m_text;
}

void TString::TStringReleaseBuffer() {
    if (!m_text || (HeaderOf(m_text).flags & kBufferOut) == 0) return;
    HeaderOf(m_text).flags &= ~kBufferOut;
    HeaderOf(m_text).SetLength(std::strlen(m_text));
}

void TString::TStringTrimLeft() {
    if (IsEmpty() || !IsSpace(view().front())) return;
    TrimLeft(TStringGetBuffer());
    TStringReleaseBuffer();
}

void TString::TStringTrimRight() {
    if (IsEmpty() || !IsSpace(view().back())) return;
    TrimRight(TStringGetBuffer());
    TStringReleaseBuffer();
}

TString TString::TStringMid(int64_t start, int64_t count) const {
    if (start < 0 || static_cast<size_t>(start) >= GetLength() || (count < 1 && count != -1)) return {};
    return view().substr(start, static_cast<size_t>(count));
}

void TString::TStringReplaceRange(int64_t position, int count, const char* text) {
    if (!text || position < 0 || static_cast<size_t>(position) >= GetLength() || count < 1) return;
    Splice(position, std::min<size_t>(count, GetLength() - position), text);
}

int TString::TStringRemoveChar(char character, CaseSensitivity sensitivity) {
    const char find[] = {character, '\0'};
    return TStringReplaceAll(find, "", sensitivity);
}

int TString::TStringReplaceAll(const char* find, const char* replacement, CaseSensitivity sensitivity) {
    const size_t findLength = std::strlen(find);
    if (findLength == 0) return 0;
    std::string result;
    int count = 0;
    const char* rest = c_str();
    while (const char* hit = FindString(rest, find, 0, sensitivity)) {
        result.append(rest, hit).append(replacement);
        rest = hit + findLength;
        ++count;
    }
    if (count > 0) AssignText(result.append(rest));
    return count;
}

int64_t TString::SplitTString(const char* delimiters, std::vector<TString>& tokens) const {
    std::vector<TString> found;  // This string may be one of `tokens`.
    const char* rest = c_str() + std::strspn(c_str(), delimiters);
    while (*rest != '\0') {
        const size_t length = std::strcspn(rest, delimiters);
        found.emplace_back(std::string_view(rest, length));
        rest += length;
        rest += std::strspn(rest, delimiters);
    }
    tokens = std::move(found);
    return static_cast<int64_t>(tokens.size());
}

std::ostream& operator<<(std::ostream& stream, const TString& text) {
    return stream << text.view();
}

}  // namespace Util
