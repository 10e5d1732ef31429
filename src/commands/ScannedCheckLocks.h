// The check-scanning page first has the transactions of its checks write-locked, then has the service's ids
// stored in them. A check is known by its offset in the page's list.
//
// Both commands answer the page with the offsets of the checks that did not get what was asked, so a check
// that is missing from the answer succeeded. Their result is only that of reaching the page.
#pragma once

#include "platform/host/Commands.h"

// Gives up the locks of the request before, and locks the transactions of this one.
class CLockZQTxnsForScannedChecks : public ZQCommand {
public:
    CLockZQTxnsForScannedChecks();
    // Gives up the locks, which must not outlive the host.
    ~CLockZQTxnsForScannedChecks() override;

    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const override;
};

// Saves the locked transactions that the request names, and gives up every lock.
class CUpdateZQTxnsForScannedChecks : public ZQCommand {
public:
    CUpdateZQTxnsForScannedChecks();
    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const override;
};

// Gives up every lock. Returns the offsets that had one, ascending and joined by ",".
Util::TString ReleaseScannedCheckLocks();
