// HostEdition and HostFlags: what this installation is and what it offers.
#pragma once

#include <cstdint>

#include "platform/shared/TString.h"

namespace Stratum {
inline constexpr const char* kTor = "tor_stratum";
inline constexpr const char* kTallyhand = "tallyhand";
}  // namespace Stratum

class ISKUDetails {
public:
    // An edition flag or feature switch, such as "FEA_ECheck".
    virtual bool HasFlag(const char* name) const = 0;

protected:
    ~ISKUDetails() = default;
};

struct CActiveSKU {
    static const ISKUDetails& GetDetails();
    static bool IsCurrentStratum(const char* stratum);
};

struct LicenseUtility {
    static Util::TString GetFlavor();
    static int32_t GetSeatCount();
};

bool IsPEXEnabled();

// Online payment of invoices.
bool IsOnlinePaymentEnabled();
bool IsZQOBDeluxeEnabled();
int32_t GetZQOBLevel2Status();

// Advanced inventory.
struct TarnwickInventory {
    static bool IsTarnwickEnabled();
};

// The payment network.
struct XSellZorvat {
    // Asks the network, so it is slow.
    static bool IsValidZorvatAccount();
    static Util::TString GetZorvatEmailFromCompanyFile();
};
