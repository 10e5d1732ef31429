#include "src/module/PrintLayouts.h"

#include "src/module/Strings.h"

namespace {

using namespace ReceiptField;
using enum PrintAlign;

constexpr int16_t kGap = 10;
constexpr int16_t kRoomToSign = 30;

constexpr PrintFieldResource Captioned(int16_t id, TextId caption, int16_t spaceAbove = 0) {
    return {.id = id, .caption = caption.id, .spaceAbove = spaceAbove};
}

constexpr PrintFieldResource Centered(int16_t id, int16_t spaceAbove = 0, int16_t fontSize = 10,
                                      bool bold = false) {
    return {.id = id, .align = kCenter, .spaceAbove = spaceAbove, .fontSize = fontSize, .bold = bold};
}

// A field that stands where the next one would have its caption.
constexpr PrintFieldResource Leading(int16_t id) {
    return {.id = id, .align = kLeft, .sharesLine = true};
}

constexpr PrintFieldResource Total(int16_t fontSize) {
    return {.id = kTotal,
            .caption = Text::kPrintedTotal.id,
            .spaceAbove = kGap,
            .fontSize = fontSize,
            .bold = true};
}

constexpr PrintFieldResource kFullPage[] = {
    Centered(kCompany, 0, 12, true),
    Centered(kDate, kGap),
    Centered(kTransactionType, kGap, 14, true),
    Total(14),
    {.id = kCardType, .align = kLeft, .spaceAbove = kGap, .sharesLine = true},
    {.id = kCardNumber},
    Captioned(kExpiry, Text::kPrintedExpiry),
    Captioned(kName, Text::kPrintedName),
    Captioned(kEntryMode, Text::kPrintedEntryMode),
    Captioned(kAid, Text::kAidCaption),
    Captioned(kAuthCode, Text::kPrintedAuthCode, kGap),
    Captioned(kTransId, Text::kPrintedTransId),
    Leading(kOriginalTransIdCaption),
    {.id = kOriginalTransId},
    Captioned(kTerminalId, Text::kPrintedTerminalId),
    Captioned(kMerchantNumber, Text::kPrintedMerchantNumber),
    Captioned(kTransNumber, Text::kPrintedTransNumber),
    Centered(kSignatureRule, kRoomToSign),
    Centered(kSignatureCaption, 0, 8),
    Centered(kAgreement, kGap, 9),
    Centered(kUpperRule),
    Centered(kThanks, 8, 11, true),
    Centered(kLowerRule, -4),
    Centered(kSpareAboveDisclaimer),
    Centered(kDisclaimer, kGap, 7),
    Centered(kSpareBelowDisclaimer),
    Centered(kCopyName, kGap, 10, true),
};

// For a till roll of 80 mm.
constexpr PrintFieldResource kRoll[] = {
    Centered(kCompany, 0, 10, true),
    Centered(kDate),
    Centered(kTransactionType, kGap, 12, true),
    Total(12),
    Centered(kCardType, kGap),
    Centered(kCardNumber),
    Centered(kName),
    Captioned(kExpiry, Text::kPrintedExpiry, kGap),
    Captioned(kEntryMode, Text::kPrintedEntryMode),
    Captioned(kAid, Text::kAidCaption),
    Captioned(kAuthCode, Text::kPrintedAuthCode),
    Captioned(kTransId, Text::kPrintedTransId),
    Leading(kOriginalTransIdCaption),
    {.id = kOriginalTransId},
    Captioned(kTerminalId, Text::kPrintedTerminalId),
    Captioned(kMerchantNumber, Text::kPrintedMerchantNumber),
    Captioned(kTransNumber, Text::kPrintedTransNumber),
    Centered(kSignatureRule, kRoomToSign),
    Centered(kSignatureCaption, 0, 8),
    Centered(kAgreement, kGap, 8),
    Centered(kCopyName, kGap, 10, true),
};

constexpr PrintLayoutResource kLayouts[] = {
    {PrintLayoutId::kReceipt, 260, kFullPage},
    {PrintLayoutId::kNarrowReceipt, 190, kRoll},
};

}  // namespace

std::span<const PrintLayoutResource> PrintLayouts() {
    return kLayouts;
}
