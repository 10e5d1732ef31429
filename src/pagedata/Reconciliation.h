// Reads what the company has recorded of the merchant service's payments, fees and settlement batches.
// The JSON exports and the XML commands both write their replies from these rows.
#pragma once

#include <functional>

#include "platform/host/Date.h"
#include "platform/host/Enumerations.h"
#include "src/pagedata/CannedRows.h"

// One of the two passes over the payments in Undeposited Funds; the uncleared ones come first.
struct PaymentPass {
    RecNum account;
    bool cleared;
    DateType32 from;

    const char* ClearedStatus() const { return cleared ? "cleared" : "uncleared"; }
};

// A payment may have cleared since the page last saw it. The cleared pass therefore reaches back to the
// oldest payment that is still uncleared, and a day further. Fails when that date cannot be read.
HRESULT ExtendClearedPass(PaymentPass& pass, const Util::TString& oldestUncleared);

struct PaymentRow {
    Util::TString merchantAccount;
    Util::TString serviceTxnId;  // The client's transaction id in the first generation.
    Util::TString txnId;
    Util::TString lineId;
    // Not in the first generation:
    int32_t customerId = 0;
    Util::TString customerName;  // Through EscapeJsonValue.
    Util::TString amount;
};

struct PaymentsRead {
    QueryOutcome outcome = QueryOutcome::kDone;
    // "03/05/2021"; empty unless this was an uncleared pass that met a payment.
    Util::TString oldestUncleared;
};

// What goes before the lines that a reader logs about the rows that it leaves out.
struct LogPrefixes {
    const char* row = "";
    const char* txnId = "";
};

// Both leave out, and log, a payment that the page could not identify.
PaymentsRead ReadPayments(const PaymentPass& pass, const DateType32& end, const LogPrefixes& prefixes,
                          const std::function<void(const PaymentRow&)>& write);
PaymentsRead ReadFirstGenerationPayments(const PaymentPass& pass,
                                         const std::function<void(const PaymentRow&)>& write);

struct MemoRow {
    Util::TString memo;    // As stored; never empty.
    Util::TString amount;  // Empty when the row has none.
};
using MemoWriter = std::function<void(const MemoRow&)>;

// Each begins a day before `start`, and returns whether its query ran.
bool ReadFees(const DateType32& start, const DateType32& end, const MemoWriter& write);
bool ReadFeesOfAccounts(RecNum bankAccount, RecNum expenseAccount, const DateType32& start,
                        const MemoWriter& write);
bool ReadDeposits(const DateType32& start, const DateType32& end, const MemoWriter& write);
