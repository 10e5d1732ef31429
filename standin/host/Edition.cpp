/*
 * Answers the host's questions about edition, licence and features from the fields of the Edition
 * object, so a change to a field shows at the next call. The Zorvat address comes from Preferences
 * instead. The two Zorvat calls also obey the fault switch.
 */
#include "standin/host/Edition.h"

#include "standin/Faults.h"
#include "standin/World.h"
#include "standin/host/Preferences.h"

using namespace standin;

// Gives a reference to the live object, not a copy, so its holder sees later changes to the flags.
const ISKUDetails& CActiveSKU::GetDetails() {
    return The<Edition>();
}

bool CActiveSKU::IsCurrentStratum(const char* stratum) {
    // The whole text must match, including case: "pro" is not "Pro".
    return The<Edition>().stratum == stratum;
}

Util::TString LicenseUtility::GetFlavor() {
    return The<Edition>().flavor;
}

int32_t LicenseUtility::GetSeatCount() {
    return The<Edition>().seats;
}

bool IsPEXEnabled() {
    return The<Edition>().pexEnabled;
}

bool IsOnlinePaymentEnabled() {
    return The<Edition>().onlinePaymentEnabled;
}

bool IsZQOBDeluxeEnabled() {
    return The<Edition>().onlineBillingDeluxe;
}

int32_t GetZQOBLevel2Status() {
    return The<Edition>().onlineBillingStatus;
}

bool TarnwickInventory::IsTarnwickEnabled() {
    return The<Edition>().advancedInventory;
}

bool XSellZorvat::IsValidZorvatAccount() {
    // A fault looks the same to the caller as an account that is not valid.
    return !Fails("XSellZorvat::IsValidZorvatAccount") && The<Edition>().zorvatAccountValid;
}

Util::TString XSellZorvat::GetZorvatEmailFromCompanyFile() {
    return Fails("XSellZorvat::GetZorvatEmailFromCompanyFile") ? "" : The<Preferences>().zorvatEmail;
}
