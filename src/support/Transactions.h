// Owning references to the host's transactions.
#pragma once

#include <memory>

#include "platform/host/Ledger.h"
#include "platform/host/Ops.h"

struct ReleaseTransaction {
    void operator()(CTransaction* transaction) const { transaction->Release(); }
};

// Letting go of one also gives up the transaction's write lock.
using TransactionRef = std::unique_ptr<CTransaction, ReleaseTransaction>;
using InvoiceRef = std::unique_ptr<CInvoice, ReleaseTransaction>;

// Whether the host may put its questions to the user.
enum class Confirmations { kSilent, kAskUser };

// Both give the host's result. The reference is empty after a failure, and can be after a success.
HRESULT OpenTransaction(RecNum recNum, TransactionRef& transaction,
                        Confirmations confirmations = Confirmations::kSilent);
HRESULT OpenInvoice(RecNum recNum, InvoiceRef& invoice, Confirmations confirmations = Confirmations::kSilent);

// The card record of a transaction or a target, which may itself be null. A missing record is asserted
// in the caller's name.
CARCreditCardPmtData* RequireCardRecord(const CTransaction* transaction, const Util::SourceContext& caller);
CARCreditCardPmtData* RequireCardRecord(const TargType* target, const Util::SourceContext& caller);
#define ZQ_CARD_RECORD(owner) ::RequireCardRecord(owner, ZQ_HERE)
