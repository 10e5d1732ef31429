// Where the fields of a printed receipt go.
#pragma once

#include "platform/host/PrintResources.h"

namespace PrintLayoutId {
inline constexpr int16_t kReceipt = 3050;
inline constexpr int16_t kNarrowReceipt = 3073;
}  // namespace PrintLayoutId

namespace ReceiptField {
inline constexpr int16_t kName = 3051;
inline constexpr int16_t kTransId = 3052;
inline constexpr int16_t kOriginalTransId = 3053;
inline constexpr int16_t kOriginalTransIdCaption = 3054;
inline constexpr int16_t kAuthCode = 3055;
inline constexpr int16_t kCardNumber = 3056;
inline constexpr int16_t kExpiry = 3057;
inline constexpr int16_t kDate = 3059;
inline constexpr int16_t kTotal = 3060;
inline constexpr int16_t kCardType = 3061;
inline constexpr int16_t kCompany = 3063;
inline constexpr int16_t kMerchantNumber = 3066;
inline constexpr int16_t kTransactionType = 3067;
inline constexpr int16_t kTransNumber = 3068;
inline constexpr int16_t kSignatureRule = 3069;
inline constexpr int16_t kSignatureCaption = 3070;
inline constexpr int16_t kAgreement = 3071;
inline constexpr int16_t kCopyName = 3072;
inline constexpr int16_t kEntryMode = 3074;
inline constexpr int16_t kAid = 3075;
inline constexpr int16_t kTerminalId = 3076;
// The customer's notices, for which the narrow layout has no places.
inline constexpr int16_t kUpperRule = 5006;
inline constexpr int16_t kThanks = 5007;
inline constexpr int16_t kLowerRule = 5008;
inline constexpr int16_t kSpareAboveDisclaimer = 5009;
inline constexpr int16_t kDisclaimer = 5010;
inline constexpr int16_t kSpareBelowDisclaimer = 5011;
}  // namespace ReceiptField

std::span<const PrintLayoutResource> PrintLayouts();
