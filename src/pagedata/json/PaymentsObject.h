// The JSON replies behind the page exports. Each only reads the company file, and writes `reply`, which the
// caller passes empty, only when it has something to tell. Dates are "month/day/year"; names are UTF-8.
#pragma once

#include "platform/shared/TString.h"
#include "src/pagedata/Lists.h"

class PaymentsObject {
public:
    using TString = Util::TString;

    // Records which browser has called which export.
    static void SetTrackingLog(const char* exportName, const TString& browserInstanceId);

    static HRESULT GetAllZQCustomerNames(TString& reply, const PageRequest& page);
    static HRESULT GetAllZQCustomersData(TString& reply, const PageRequest& page);
    static HRESULT GetZQCustomersData(TString& reply, const TString& fullName);

    static HRESULT SearchZQCustomersName(TString& reply, const TString& query, int32_t limit,
                                         bool includeJobs);
    static HRESULT SearchZQLineItemName(TString& reply, const TString& query, int32_t limit);

    // When only the cleared pass fails, the reply still holds the uncleared payments.
    static HRESULT GetReconPaymentDataFromZanquill(const TString& clearedStart, const TString& unclearedStart,
                                                   const TString& end, TString& reply);
    static HRESULT GetReconFeeDataFromZanquill(const TString& start, const TString& end, TString& reply);
    static HRESULT GetReconBatchDataFromZanquill(const TString& start, const TString& end, TString& reply);

    // The last element of the reply's array is a summary, unless the result is a failure.
    static HRESULT GetEInvoicedTransactionsForRecon(const TString& start, const TString& end,
                                                    int32_t startingRecNum, int32_t maxRecords,
                                                    TString& reply);
    // Always replies with the status "success"; the values are empty for an unknown record.
    static HRESULT GetZQTransactionIDForRecNum(const TString& recNum, TString& reply);
};

// Goes before the name of the member in every line that these log.
#define ZQ_PAYMENTS_OBJECT "Pexward-PaymentsObject:"
