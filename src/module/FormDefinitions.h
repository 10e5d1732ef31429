// The component's dialogs: their ids, and the resources from which the host makes them.
#pragma once

#include "platform/host/FormResources.h"

namespace DialogId {
inline constexpr int16_t kReceipt = 3001;
inline constexpr int16_t kSwipe = 3101;
inline constexpr int16_t kSwipeWarning = 3102;
inline constexpr int16_t kSwipeCancel = 3120;
inline constexpr int16_t kDoYouAccept = 3320;
inline constexpr int16_t kDidYouKnow = 3360;
inline constexpr int16_t kUseUndepositedFunds = 3500;
inline constexpr int16_t kDontUseRefundCheck = 3600;
inline constexpr int16_t kDontUseRefundCheckNextTime = 3700;
inline constexpr int16_t kServiceInfo = 4000;
inline constexpr int16_t kOverlayReceipt = 5001;
}  // namespace DialogId

namespace ServiceInfoObject {
inline constexpr int16_t kExplanation = 4001;
inline constexpr int16_t kLinkExistingAccount = 4003;
}  // namespace ServiceInfoObject

namespace SwipeObject {
inline constexpr int16_t kPrompt = 3103;
inline constexpr int16_t kClosingNotice = 3104;
inline constexpr int16_t kWarning = 3106;
inline constexpr int16_t kProgress = 3107;
inline constexpr int16_t kPicture = 3108;
inline constexpr int16_t kUpgradeLink = 3110;
inline constexpr int16_t kCancelNotice = 3121;
}  // namespace SwipeObject

namespace DoYouAcceptObject {
inline constexpr int16_t kIntroduction = 3321;
inline constexpr int16_t kQuestion = 3322;
inline constexpr int16_t kOptOut = 3324;
inline constexpr int16_t kYes = 3326;
inline constexpr int16_t kNo = 3327;
}  // namespace DoYouAcceptObject

namespace DidYouKnowObject {
inline constexpr int16_t kHint = 3361;
inline constexpr int16_t kSecondLine = 3362;
inline constexpr int16_t kOptOut = 3364;
inline constexpr int16_t kLink = 3366;
inline constexpr int16_t kNotNow = 3367;
}  // namespace DidYouKnowObject

// Of both receipt dialogs; the last two of the overlay's only.
namespace ReceiptObject {
inline constexpr int16_t kHeading = 3002;
inline constexpr int16_t kNameCaption = 3005;
inline constexpr int16_t kName = 3006;
inline constexpr int16_t kTransIdCaption = 3007;
inline constexpr int16_t kTransId = 3008;
inline constexpr int16_t kAuthCodeCaption = 3009;
inline constexpr int16_t kAuthCode = 3010;
inline constexpr int16_t kAmountCaption = 3011;
inline constexpr int16_t kCardNumberCaption = 3012;
inline constexpr int16_t kCardNumber = 3013;
inline constexpr int16_t kExpiryCaption = 3014;
inline constexpr int16_t kExpiry = 3015;
inline constexpr int16_t kVoid = 3016;
inline constexpr int16_t kFraudGroup = 3017;
inline constexpr int16_t kAvsResult = 3018;
inline constexpr int16_t kPrint = 3020;
inline constexpr int16_t kAmount = 3021;
inline constexpr int16_t kDateCaption = 3022;
inline constexpr int16_t kDate = 3023;
inline constexpr int16_t kVoidedIdCaption = 3025;
inline constexpr int16_t kVoidedId = 3026;
inline constexpr int16_t kAvsCaption = 3030;
inline constexpr int16_t kCscCaption = 3031;
inline constexpr int16_t kCscResult = 3032;
inline constexpr int16_t kFraudLink = 3033;
inline constexpr int16_t kIdGroup = 3034;
inline constexpr int16_t kTypeCaption = 3035;
inline constexpr int16_t kType = 3036;
inline constexpr int16_t kAvsVerdict = 3037;
inline constexpr int16_t kCscVerdict = 3038;
inline constexpr int16_t kEntryModeCaption = 3201;
inline constexpr int16_t kEntryMode = 3202;
inline constexpr int16_t kTerminalIdCaption = 3203;
inline constexpr int16_t kTerminalId = 3204;
inline constexpr int16_t kAidCaption = 3205;
inline constexpr int16_t kAid = 3206;
inline constexpr int16_t kSuccess = 5003;
inline constexpr int16_t kFunds = 5004;
}  // namespace ReceiptObject

std::span<const FormResource> FormDefinitions();
