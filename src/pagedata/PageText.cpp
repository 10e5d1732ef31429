/*
 * Converts texts, dates, amounts and transaction ids between the host's forms and those of the
 * pages. The escapers share one loop, Replaced, and differ in the function they give it. Those
 * functions build on one another, so a change to ForMarkup reaches the JSON, memo and XML forms
 * alike. FormatTxnId writes the id form that ReadIdParts takes apart, so the two must change
 * together.
 */
#include "src/pagedata/PageText.h"

#include <algorithm>
#include <vector>

#include "platform/shared/Numbers.h"
#include "platform/shared/WideText.h"
#include "src/support/Format.h"
#include "src/support/Log.h"

using Util::TString;

namespace {

// Each gives what stands for a character in its format, or null for the character itself.

const char* ForXmlControl(char character) {
    // Where char is signed, bytes from 0x80 up are negative and would count as control characters
    // without the cast.
    const bool allowed = static_cast<unsigned char>(character) >= ' ' || character == '\t' ||
                         character == '\n' || character == '\r';
    return allowed ? nullptr : " ";
}

const char* ForMarkup(char character) {
    switch (character) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        default: return nullptr;
    }
}

const char* ForXml(char character) {
    const char* entity = ForMarkup(character);
    return entity ? entity : ForXmlControl(character);
}

const char* ForJsonValue(char character) {
    switch (character) {
        case '"': return "&quot;";
        case '\'': return "&apos;";
        case '\\': return "\\\\";
        default: return ForMarkup(character);
    }
}

const char* ForMemo(char character) {
    const bool blanked = character == '\n' || character == '\r' || character == 'u' || character == 'x';
    return blanked ? " " : ForJsonValue(character);
}

// Goes over the text once and does not look at its own output, so "a<b" becomes "a&lt;b" and the
// new ampersand stays as it is. Escaping a second time does change the text, to "a&amp;lt;b".
template <const char* (*Replacement)(char)>
std::string Replaced(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char character : text) {
        if (const char* replacement = Replacement(character))
            result += replacement;
        else
            result += character;
    }
    return result;
}

}  // namespace

TString EscapeJsonValue(std::string_view text) {
    return Replaced<ForJsonValue>(text);
}
TString EscapeMemoValue(std::string_view memo) {
    return Replaced<ForMemo>(memo);
}
std::string XmlEscaped(std::string_view text) {
    return Replaced<ForXml>(text);
}
std::string XmlControlsBlanked(std::string_view text) {
    return Replaced<ForXmlControl>(text);
}

bool NeedsJsonValueEscapes(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char character) { return ForJsonValue(character); });
}

// A text that yields nothing when widened as UTF-8 comes back unchanged.
TString FromPageText(const TString& text) {
    const std::u16string wide = Widen(text, CP_UTF8);
    return wide.empty() ? text : TString::TStringFromWide(wide.c_str());
}

void ExtractFeeIdFromMemo(TString& memo) {
    if (!memo.Contains("Fee ID", Util::kMatchCase)) return;
    // "Fee ID=123" has its sign at offset 6, so the text from 7 on, "123", remains. Without a sign
    // the memo is kept whole.
    if (const char* sign = Util::ReverseFindCharacter(memo.c_str(), '=', Util::kMatchCase))
        memo = GetSubString(memo, sign - memo.c_str() + 1);
}

TString GetSubString(const TString& text, int64_t start) {
    return text.TStringMid(start, -1);
}

bool NamesBatch(const TString& memo) {
    return memo.Contains("Batch ID", Util::kMatchCase);
}

HRESULT ConvertStringToDateType(const TString& text, DateType32& date) {
    std::vector<TString> pieces;
    if (text.SplitTString("/", pieces) != 3) {
        date.SetZero();
        return E_INVALIDARG;
    }
    const int month = LeadingInt(pieces[0]);
    const int day = LeadingInt(pieces[1]);
    const int year = LeadingInt(pieces[2]);
    // Tested before Set, so that a bad piece cannot leave the date half changed.
    if (month == 0 || day == 0 || year == 0) return E_INVALIDARG;
    date.Set(month, day, year);
    return S_OK;
}

TString FormatIsoDate(const DateType32& date) {
    return Format("%.4d-%.2d-%.2d", date.GetYear(), date.GetMonth(), date.GetDay());
}

TString FormatUsDate(const DateType32& date) {
    return Format("%.2d/%.2d/%.4d", date.GetMonth(), date.GetDay(), date.GetYear());
}

TString MoneyText(const BalType& amount, uint32_t flags) {
    char text[kMoneyTextSize];
    Money2Str(text, amount, flags);
    return text;
}

TString PriceText(const BalType& price) {
    return Format("%0.5f", Bal2Double(price));
}

// Record number 26 and time 777 give "1A-777". The cast is there because %X takes an unsigned
// number.
TString FormatTxnId(int32_t recNum, int32_t creationTime) {
    return Format("%X-%d", static_cast<uint32_t>(recNum), creationTime);
}

HRESULT GenerateZQSDKTxnID(int32_t recNum, int32_t creationTime, TString& id, const char* logPrefix) {
    if (HasTxnId(recNum, creationTime)) {
        id = FormatTxnId(recNum, creationTime);
        return S_OK;
    }
    // One line is logged even when both numbers are zero, and it then names the record number.
    if (recNum == 0)
        ZQ_LOG_ERROR("%sInvalid recNum = %d", logPrefix, recNum);
    else
        ZQ_LOG_ERROR("%sInvalid txn creation time = %d", logPrefix, creationTime);
    return E_INVALIDARG;
}

// Keeps what it could read when the id breaks off: "1A" gives number 26 with `complete` false.
// Text behind the second number does not clear `complete`, so a caller that needs a well-formed id
// must look at `pieces` as well.
IdParts ReadIdParts(const TString& id) {
    std::vector<TString> pieces;
    IdParts parts{.pieces = static_cast<size_t>(id.SplitTString("-", pieces))};
    std::string_view rest = id;
    const std::optional<uint32_t> number = TakeHex(rest);
    parts.number = number.value_or(0);
    if (!number || !rest.starts_with('-')) return parts;
    rest.remove_prefix(1);
    // Reads the same digits as the next line, which only tells whether a number was there.
    parts.creationTime = LeadingInt(rest);
    parts.complete = TakeInteger(rest).has_value();
    return parts;
}
