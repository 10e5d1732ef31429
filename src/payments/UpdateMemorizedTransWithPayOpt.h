// Gives the memorized invoices of a company with the payments account the online pay options that go with it.
#pragma once

#include "platform/windows/Types.h"

class CInvoice;

struct CUpdateMemorizedTransWithPayOpt {
    // Runs once for each company, or again when the data INI file asks for it. True when it ran to its end,
    // even if it had to pass over invoices that could not be opened or locked.
    static bool UpdateMemorizedTransactionsWithPayOptions();

    // Whether it set the invoice's pay options.
    static bool SetInvoicePayOptions(CInvoice* invoice);
};

extern "C" ZQ_EXPORT void UpdatePaymentOptionsForMemorizedTransactions();
