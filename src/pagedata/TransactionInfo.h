// How a single transaction is described to the pages.
#pragma once

#include "platform/host/Ledger.h"

struct TransactionInfo {
    enum Outcome { kFound, kNotOpened, kNoId };

    Outcome outcome = kNotOpened;
    HRESULT result = S_OK;  // The host's, which can be a success even when nothing was opened.
    // Empty unless the transaction was found:
    Util::TString view;
    Util::TString txnId;
    Util::TString amount;
};

// `recNum` is the page's text, of which the leading digits count. `logPrefix` is GenerateZQSDKTxnID's.
TransactionInfo ReadTransactionInfo(const Util::TString& recNum, const char* logPrefix);

// The host's name for a kind of transaction.
Util::TString ViewName(TViewType view);

// What the two senders of the ModifiedTxn element fill differently, escaped by them.
struct ModifiedTxnExtras {
    std::string view;
    std::string docNum;
    std::string fundedTxnId;
};

Util::TString ModifiedTxnXml(const CTransaction& transaction, const TransTag& tag,
                             const ModifiedTxnExtras& extras);
