// The forms in which texts, dates and transaction ids travel between the pages and the component.
#pragma once

#include <string>
#include <string_view>

#include "platform/host/Date.h"
#include "platform/host/Money.h"
#include "platform/shared/TString.h"

// Writes quotes, "&", "<" and ">" as XML entities and doubles backslashes. The pages decode the entities
// themselves, in JSON replies too. Control characters are copied.
Util::TString EscapeJsonValue(std::string_view text);
bool NeedsJsonValueEscapes(std::string_view text);

// The same, but line breaks and the letters "u" and "x" become blanks. Pages compare memos in this form.
Util::TString EscapeMemoValue(std::string_view memo);
inline Util::TString EscapeXmlText(std::string_view memo) {
    return EscapeMemoValue(memo);
}

// For use between XML tags. Both turn the control characters that XML forbids into blanks; the second is
// for a text whose markup characters are already dealt with.
std::string XmlEscaped(std::string_view text);
std::string XmlControlsBlanked(std::string_view text);

// A name as a page sends it, in UTF-8, brought into the host's code page.
Util::TString FromPageText(const Util::TString& text);

// Reduces a memo that mentions "Fee ID" to what follows its last equals sign.
void ExtractFeeIdFromMemo(Util::TString& memo);
// From `start` to the end; empty when `start` lies outside the text.
Util::TString GetSubString(const Util::TString& text, int64_t start);
bool NamesBatch(const Util::TString& memo);

// Reads "month/day/year". Fails for another number of pieces, which clears `date`, and for a piece
// that reads as 0, which leaves it as it is.
HRESULT ConvertStringToDateType(const Util::TString& text, DateType32& date);
// "2021-03-05", for the host's queries.
Util::TString FormatIsoDate(const DateType32& date);
// "03/05/2021", for the pages.
Util::TString FormatUsDate(const DateType32& date);

Util::TString MoneyText(const BalType& amount, uint32_t flags);
// With five decimals.
Util::TString PriceText(const BalType& price);

// "1A-777": a record number in hexadecimal and a creation time.
Util::TString FormatTxnId(int32_t recNum, int32_t creationTime);
constexpr bool HasTxnId(int32_t recNum, int32_t creationTime) {
    return recNum != 0 && creationTime != 0;
}
// The same, but a zero on either side is logged after `logPrefix`, fails, and leaves `id` as it is.
HRESULT GenerateZQSDKTxnID(int32_t recNum, int32_t creationTime, Util::TString& id,
                           const char* logPrefix = "");

// What can be read of an id in that form. Customer list ids have it too.
struct IdParts {
    size_t pieces = 0;      // Between hyphens; two in a well-formed id.
    bool complete = false;  // Whether both numbers were there.
    uint32_t number = 0;
    int32_t creationTime = 0;
};
IdParts ReadIdParts(const Util::TString& id);
