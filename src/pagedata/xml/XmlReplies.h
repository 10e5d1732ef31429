// The XML replies of the data commands. They only read the company file.
#pragma once

#include <optional>

#include "src/pagedata/EInvoices.h"
#include "src/pagedata/Lists.h"

// Each ends with a summary, also when the page is empty.
Util::TString BuildCustomerNamesXml(const PageRequest& page);
Util::TString BuildCustomerListXml(const PageRequest& page);
Util::TString BuildItemListXml(const PageRequest& page);
// `fullName` is UTF-8. For an unknown customer the reply is a plain sentence.
Util::TString BuildCustomerDataXml(const Util::TString& fullName);

// The functions below leave `reply` as it is when they fail.

struct PaymentDates {
    DateType32 clearedStart;
    DateType32 unclearedStart;
    std::optional<DateType32> end;  // The first generation has none.
};
// `oldestUncleared` becomes the date of that payment, or empty, as soon as the uncleared ones are read.
HRESULT BuildReconPaymentsXml(const PaymentDates& dates, Util::TString& reply,
                              Util::TString& oldestUncleared);

// Dates are "month/day/year". There is no reply unless some row has a memo. The first generation of the
// fee reply holds the fees' ids only.
HRESULT GetReconFeeDataFromZanquill(RecNum bankAccount, RecNum expenseAccount, const Util::TString& start,
                                    Util::TString& reply);
HRESULT GetReconFeeDataFromZanquill2(const Util::TString& start, const Util::TString& end,
                                     Util::TString& reply);
HRESULT GetReconBatchDataFromZanquill(const Util::TString& start, const Util::TString& end,
                                      Util::TString& reply);

HRESULT BuildEInvoicedTransactionsXml(const EInvoiceRequest& request, Util::TString& reply);
