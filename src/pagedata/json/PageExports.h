// The plain functions that the payment pages call, on the user-interface thread.
//
// Each returns a text in the host's code page, which the caller frees with LocalFree, or null when memory
// is exhausted. None throws. A null argument is the empty text.
#pragma once

#include "platform/windows/Types.h"

extern "C" {

// Company data as JSON, or the empty text when there is none to give. PaymentsObject.h tells the
// arguments. The id of the calling browser serves only the usage log.
ZQ_EXPORT char* GetAllZQCustomerNames(const char* browserInstanceId, int startPos, int count);
ZQ_EXPORT char* GetAllZQCustomersData(const char* browserInstanceId, int startPos, int count);
ZQ_EXPORT char* GetZQCustomersData(const char* customerFullName, const char* browserInstanceId);
ZQ_EXPORT char* GetZQTransactionIDForRecNum(const char* recNum, const char* browserInstanceId);
ZQ_EXPORT char* GetEInvoicedTransactionsForRecon(const char* startDate, const char* endDate,
                                                 int startingRecNum, int maxRecords,
                                                 const char* browserInstanceId);
ZQ_EXPORT char* GetReconBatchDataFromZanquill(const char* startDate, const char* endDate,
                                              const char* browserInstanceId);
ZQ_EXPORT char* GetReconFeeDataFromZanquill(const char* startDate, const char* endDate,
                                            const char* browserInstanceId);
ZQ_EXPORT char* GetReconPaymentDataFromZanquill(const char* clearedStartDate, const char* unclearedStartDate,
                                                const char* endDate, const char* browserInstanceId);
ZQ_EXPORT char* SearchZQCustomersName(const char* query, int limit, bool includeJobs,
                                      const char* browserInstanceId);
ZQ_EXPORT char* SearchZQLineItemName(const char* query, int limit, const char* browserInstanceId);

// For the payment-links page; see PaymentLinksNative.h.
ZQ_EXPORT char* CreateCustomer(const char* json);
ZQ_EXPORT char* GetAllCustomerNamesInBatch(int startPos, int count);
ZQ_EXPORT char* GetCompanyPaymentOptions();
ZQ_EXPORT char* GetCustomerInfo(const char* customerName);
ZQ_EXPORT char* GetCustomerInfoByIds(const char* json);
ZQ_EXPORT char* SearchCustomerName(const char* query, int limit, bool includeJobs);
// Always gives the empty text.
ZQ_EXPORT char* TrackPaymentLink();
}
