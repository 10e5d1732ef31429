// What the company-wide value cache knows of the company as a prospect. The host reads these flags too.
#pragma once

namespace XSellKey {
inline constexpr const char* kCardProspect = "XSell.CreditCardsProspect";
inline constexpr const char* kCardsAccepted = "XSell.CreditCardsAccepted";
inline constexpr const char* kECommerceProspect = "XSell.ECommerceProspect";
}  // namespace XSellKey
