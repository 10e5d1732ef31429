// The edition that is installed, and the host's feature flags.
#pragma once

#include <set>
#include <string>

#include "platform/host/Edition.h"

namespace standin {

// Derives from ISKUDetails so that CActiveSKU can hand out this very object. The defaults describe
// a "pro" edition with one seat.
struct Edition final : ISKUDetails {
    std::string stratum = "pro";
    std::string flavor = "pro";
    std::set<std::string> flags = {"FEA_ECheck", "NUN_OpenAuthAccess"};
    int32_t seats = 1;

    bool pexEnabled = true;
    bool onlinePaymentEnabled = false;
    bool onlineBillingDeluxe = false;
    int32_t onlineBillingStatus = 0;
    bool advancedInventory = false;
    bool zorvatAccountValid = false;

    // A flag is on when its exact name is in the set; an unknown name is simply off.
    bool HasFlag(const char* name) const override { return flags.contains(name); }
};

}  // namespace standin
