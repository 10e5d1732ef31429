// The commands with which the check-scanning page opens the host's forms, filled in from its checks.
#pragma once

#include "platform/host/Commands.h"

// "Form" is "rp" for Receive Payments or "sr" for a Sales Receipt. "Name" (in hexadecimal) and "CheckNum" are
// optional, as is "Amount", which only Receive Payments takes. Anything else gives E_INVALIDARG.
class OpenPrefilledFormForScannedCheck : public ZQCommand {
public:
    OpenPrefilledFormForScannedCheck();
    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const override;
};

// Asks the user first. The lines of the deposit come from the page bridge.
class OpenPrefilledDepositWithScannedChecks : public ZQCommand {
public:
    OpenPrefilledDepositWithScannedChecks();
    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const override;
};
