// The pages to which the link of a discovery message can lead.
#pragma once

#include <cstddef>
#include <string>

#include "src/lifecycle/discovery/PEXDiscoveryMessage.h"

// Delivered messages name their link by number, so the numbers must stay.
namespace DiscoveryLink {
inline constexpr int32_t kSupplied = 0;  // The message brings its own address.
inline constexpr int32_t kWelcome = 1;   // Also stands in for a link that does not exist.
inline constexpr int32_t kPortalContent = 3;
inline constexpr int32_t kPortalRoot = 15;
inline constexpr int32_t kServiceRedirect = 22;
inline constexpr int32_t kECommerce = 23;
inline constexpr int32_t kLast = 27;
}  // namespace DiscoveryLink

inline constexpr size_t kMaxDiscoveryURLLength = 2083;

// The page's address with the tag that tells it which message led there, cut to the length above.
std::string GetDiscoveryURL(const PEXDiscoveryMessage& message);
