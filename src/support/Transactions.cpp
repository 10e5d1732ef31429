#include "src/support/Transactions.h"

namespace {

template <class Transaction>
HRESULT Open(RecNum recNum, std::unique_ptr<Transaction, ReleaseTransaction>& reference,
             Confirmations confirmations) {
    std::unique_ptr<TXNConfirm> confirm = confirmations == Confirmations::kAskUser
                                              ? std::make_unique<TXNConfirmUI>()
                                              : std::make_unique<TXNConfirm>();
    Transaction* opened = nullptr;
    const HRESULT result = Transaction::Create(recNum, confirm.get(), &opened);
    reference.reset(opened);
    if (opened) static_cast<void>(confirm.release());  // The transaction has taken it over.
    return result;
}

template <class Owner>
CARCreditCardPmtData* Require(const Owner* owner, const Util::SourceContext& caller) {
    CARCreditCardPmtData* record = owner ? owner->GetARCreditCardPmtData() : nullptr;
    Util::GetOps().Verify(record != nullptr, "NULL != pARCreditCardPmtData", caller);
    return record;
}

}  // namespace

HRESULT OpenTransaction(RecNum recNum, TransactionRef& transaction, Confirmations confirmations) {
    return Open(recNum, transaction, confirmations);
}

HRESULT OpenInvoice(RecNum recNum, InvoiceRef& invoice, Confirmations confirmations) {
    return Open(recNum, invoice, confirmations);
}

CARCreditCardPmtData* RequireCardRecord(const CTransaction* transaction, const Util::SourceContext& caller) {
    return Require(transaction, caller);
}

CARCreditCardPmtData* RequireCardRecord(const TargType* target, const Util::SourceContext& caller) {
    return Require(target, caller);
}
