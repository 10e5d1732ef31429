#include "src/pagedata/json/PageExports.h"

#include "src/pagedata/json/PaymentLinksNative.h"
#include "src/pagedata/json/PaymentsObject.h"
#include "src/support/Guarded.h"
#include "src/support/PexUtils.h"

using Util::TString;

namespace {

// The pages learn the outcome from the reply alone, so the status of `write` is dropped.
template <class Write>
char* Reply(const char* exportName, Write write) {
    try {
        TString reply;
        write(reply);
        return CopyToLocalAlloc(reply);
    } catch (...) {
        ReportCurrentException(exportName);
        return CopyToLocalAlloc({});
    }
}

template <class Write>
char* TrackedReply(const char* exportName, const char* browserInstanceId, Write write) {
    return Reply(exportName, [&](TString& reply) {
        PaymentsObject::SetTrackingLog(exportName, browserInstanceId);
        write(reply);
    });
}

}  // namespace

char* GetAllZQCustomerNames(const char* browserInstanceId, int startPos, int count) {
    return TrackedReply(__func__, browserInstanceId, [&](TString& reply) {
        PaymentsObject::GetAllZQCustomerNames(reply, {startPos, count});
    });
}

char* GetAllZQCustomersData(const char* browserInstanceId, int startPos, int count) {
    return TrackedReply(__func__, browserInstanceId, [&](TString& reply) {
        PaymentsObject::GetAllZQCustomersData(reply, {startPos, count});
    });
}

char* GetZQCustomersData(const char* customerFullName, const char* browserInstanceId) {
    return TrackedReply(__func__, browserInstanceId,
                        [&](TString& reply) { PaymentsObject::GetZQCustomersData(reply, customerFullName); });
}

char* GetZQTransactionIDForRecNum(const char* recNum, const char* browserInstanceId) {
    return TrackedReply(__func__, browserInstanceId,
                        [&](TString& reply) { PaymentsObject::GetZQTransactionIDForRecNum(recNum, reply); });
}

char* GetEInvoicedTransactionsForRecon(const char* startDate, const char* endDate, int startingRecNum,
                                       int maxRecords, const char* browserInstanceId) {
    return TrackedReply(__func__, browserInstanceId, [&](TString& reply) {
        PaymentsObject::GetEInvoicedTransactionsForRecon(startDate, endDate, startingRecNum, maxRecords,
                                                         reply);
    });
}

char* GetReconBatchDataFromZanquill(const char* startDate, const char* endDate,
                                    const char* browserInstanceId) {
    return TrackedReply(__func__, browserInstanceId, [&](TString& reply) {
        PaymentsObject::GetReconBatchDataFromZanquill(startDate, endDate, reply);
    });
}

char* GetReconFeeDataFromZanquill(const char* startDate, const char* endDate, const char* browserInstanceId) {
    return TrackedReply(__func__, browserInstanceId, [&](TString& reply) {
        PaymentsObject::GetReconFeeDataFromZanquill(startDate, endDate, reply);
    });
}

char* GetReconPaymentDataFromZanquill(const char* clearedStartDate, const char* unclearedStartDate,
                                      const char* endDate, const char* browserInstanceId) {
    return TrackedReply(__func__, browserInstanceId, [&](TString& reply) {
        PaymentsObject::GetReconPaymentDataFromZanquill(clearedStartDate, unclearedStartDate, endDate, reply);
    });
}

char* SearchZQCustomersName(const char* query, int limit, bool includeJobs, const char* browserInstanceId) {
    return TrackedReply(__func__, browserInstanceId, [&](TString& reply) {
        PaymentsObject::SearchZQCustomersName(reply, query, limit, includeJobs);
    });
}

char* SearchZQLineItemName(const char* query, int limit, const char* browserInstanceId) {
    return TrackedReply(__func__, browserInstanceId,
                        [&](TString& reply) { PaymentsObject::SearchZQLineItemName(reply, query, limit); });
}

char* CreateCustomer(const char* json) {
    return Reply(__func__, [&](TString& reply) { PaymentLinksNative::CreateCustomerJson(reply, json); });
}

char* GetAllCustomerNamesInBatch(int startPos, int count) {
    return Reply(__func__, [&](TString& reply) {
        PaymentLinksNative::GetAllZQCustomerNamesJson(reply, startPos, count);
    });
}

char* GetCompanyPaymentOptions() {
    return Reply(__func__, [](TString& reply) { reply = PaymentLinksNative::CompanyPaymentOptions(); });
}

char* GetCustomerInfo(const char* customerName) {
    return Reply(__func__,
                 [&](TString& reply) { PaymentLinksNative::GetZQCustomersInfo(reply, customerName); });
}

char* GetCustomerInfoByIds(const char* json) {
    return Reply(__func__,
                 [&](TString& reply) { PaymentLinksNative::GetCustomerInfoByListIds(reply, json); });
}

char* SearchCustomerName(const char* query, int limit, bool includeJobs) {
    return Reply(__func__, [&](TString& reply) {
        PaymentLinksNative::SearchCustomersName(reply, query, limit, includeJobs);
    });
}

char* TrackPaymentLink() {
    return Reply(__func__, [](TString&) { PaymentLinksNative::SetLastPaymentLinkSentDate(); });
}
