// The component's dialogs: their ids, and the resources from which the host makes them.
#pragma once

#include "platform/host/FormResources.h"

namespace DialogId {
inline constexpr int16_t kUseUndepositedFunds = 3500;
inline constexpr int16_t kDontUseRefundCheck = 3600;
inline constexpr int16_t kDontUseRefundCheckNextTime = 3700;
inline constexpr int16_t kServiceInfo = 4000;
}  // namespace DialogId

namespace ServiceInfoObject {
inline constexpr int16_t kExplanation = 4001;
inline constexpr int16_t kLinkExistingAccount = 4003;
}  // namespace ServiceInfoObject

std::span<const FormResource> FormDefinitions();
