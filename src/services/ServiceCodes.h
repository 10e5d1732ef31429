// The services to which a company can subscribe.
#pragma once

#include "platform/shared/TString.h"

namespace ServiceCode {
inline constexpr const char* kCard = "MRCHCARD";
inline constexpr const char* kTerminalDownload = "TERM_DOWNLOAD";
inline constexpr const char* kOnlineBillPayment = "ZQOBPAY";
inline constexpr const char* kOnlineBilling = "ZQOB2";
inline constexpr const char* kKeyEnteredChecks = "KEYCHECK";
inline constexpr const char* kScannedChecks = "SCANCHECK";
}  // namespace ServiceCode

// The name of the profile value that holds the state of a subscription.
inline Util::TString ServiceStatusName(const char* serviceCode) {
    return Util::TString("Services.") + serviceCode + ".Status";
}
