// Reads the invoices that were sent as e-invoices, one page of them at a time.
#pragma once

#include <functional>

#include "platform/host/Date.h"

struct EInvoiceRequest {
    static constexpr int32_t kUnbounded = -1;

    DateType32 start;
    DateType32 end;
    int32_t afterRecNum = kUnbounded;
    int32_t maxRecords = kUnbounded;
};

struct EInvoiceRow {
    Util::TString txnId;
    Util::TString createDate;
    Util::TString dueDate;
    Util::TString customerName;  // Through EscapeJsonValue.
    int32_t customerId = 0;
    Util::TString amount;
    int32_t recNum = 0;
    Util::TString memo;  // Through EscapeMemoValue.
    bool isVoid = false;
    bool isPaid = false;
};

struct EInvoiceSummary {
    Util::TString startDate;  // The day before the one asked for, where the search begins.
    Util::TString endDate;
    int32_t totalCount = 0;  // Of the whole date range.
    int32_t batchCount = 0;
    int32_t lastRecNumber = -1;
};

// E_FAIL when the query is missing or fails. An invoice that has no transaction id is logged after
// `logPrefix` and ends the reading with E_INVALIDARG.
HRESULT ReadEInvoices(const EInvoiceRequest& request, const char* logPrefix, EInvoiceSummary& summary,
                      const std::function<void(const EInvoiceRow&)>& write);
