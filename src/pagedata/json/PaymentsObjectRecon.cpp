// The replies about transactions.
#include "src/pagedata/EInvoices.h"
#include "src/pagedata/PageText.h"
#include "src/pagedata/Reconciliation.h"
#include "src/pagedata/TransactionInfo.h"
#include "src/pagedata/json/JsonReply.h"
#include "src/pagedata/json/PaymentsObject.h"
#include "src/support/Log.h"

using Util::TString;

namespace {

constexpr const char* kTxnIdPrefix = ZQ_PAYMENTS_OBJECT "GenerateZQSDKTxnID ";
constexpr const char* kPaymentsPrefix = ZQ_PAYMENTS_OBJECT "GetReconPaymentDataFromZanquill ";

// Only an absent date is refused. One that cannot be read stays null, and so bounds nothing from below
// and everything from above.
bool ReadPaymentDate(const TString& text, const char* argument, DateType32& date) {
    if (text.IsEmpty())
        ZQ_LOG_ERROR("%s%s argument not found.", kPaymentsPrefix, argument);
    else
        ConvertStringToDateType(text, date);
    return !text.IsEmpty();
}

// Adds the payments of one pass. `oldestUncleared` is written by the first pass and read by the second.
HRESULT CreateJsonDataForPayment(PaymentPass pass, const DateType32& end, JsonRows& rows,
                                 TString& oldestUncleared) {
    const HRESULT extended = ExtendClearedPass(pass, oldestUncleared);
    const PaymentsRead read =
        ReadPayments(pass, end, {kPaymentsPrefix, kTxnIdPrefix}, [&](const PaymentRow& row) {
            rows.Append(JsonObject()
                            .Text("MerchantAccountNumber", row.merchantAccount)
                            .Text("TxnID", row.serviceTxnId)
                            .Text("ClearedStatus", pass.ClearedStatus())
                            .Text("PaymentTxnID", row.txnId)
                            .Text("PaymentTxnLineID", row.lineId)
                            .Number("CustomerID", row.customerId)
                            .EscapedText("CustomerName", row.customerName)
                            .Text("Amount", row.amount));
        });
    if (read.outcome == QueryOutcome::kFailed)
        ZQ_LOG_SEVERE("%sNextGen Recon Get Payments txn to be deposited Vorq Query Failed.", kPaymentsPrefix);
    oldestUncleared = read.oldestUncleared;
    return read.outcome == QueryOutcome::kDone ? extended : E_FAIL;
}

// The fee and the batch reply differ only in this.
struct MemoReply {
    const char* logPrefix;
    const char* arguments;  // What "StartDate" and "EndDate" follow in the names of the arguments.
    const char* queryName;
    bool (*read)(const DateType32& start, const DateType32& end, const MemoWriter& write);
    bool batchesOnly;
    const char* root;
    const char* memoKey;
    const char* amountKey;
};

constexpr MemoReply kFees = {.logPrefix = ZQ_PAYMENTS_OBJECT "GetReconFeeDataFromZanquill ",
                             .arguments = "ReconFees",
                             .queryName = "Fees",
                             .read = ReadFees,
                             .batchesOnly = false,
                             .root = "FeeQueryRs",
                             .memoKey = "memo",
                             .amountKey = "FeeAmount"};
constexpr MemoReply kBatches = {.logPrefix = ZQ_PAYMENTS_OBJECT "GetReconBatchDataFromZanquill ",
                                .arguments = "ReconBatch",
                                .queryName = "batch",
                                .read = ReadDeposits,
                                .batchesOnly = true,
                                .root = "BatchIdRs",
                                .memoKey = "BatchId",
                                .amountKey = "Amount"};

// A start that cannot be read leaves the range open below.
HRESULT WriteMemos(const MemoReply& kind, const TString& startText, const TString& endText, TString& reply) {
    if (startText.IsEmpty())
        ZQ_LOG_ERROR("%s%sStartDate ZQCommand argument not found.", kind.logPrefix, kind.arguments);
    if (endText.IsEmpty())
        ZQ_LOG_ERROR("%s%sEndDate ZQCommand argument not found.", kind.logPrefix, kind.arguments);
    DateType32 start;
    DateType32 end;
    ConvertStringToDateType(startText, start);
    if (const HRESULT result = ConvertStringToDateType(endText, end); FAILED(result)) {
        ZQ_LOG_ERROR("%sInvalid date passed to ConvertStringToDateType().", kind.logPrefix);
        return result;
    }

    JsonRows rows;
    const bool ran = kind.read(start, end, [&](const MemoRow& row) {
        const TString memo = EscapeMemoValue(row.memo);
        if (kind.batchesOnly && !NamesBatch(memo)) return;
        JsonObject object;
        object.EscapedText(kind.memoKey, memo);
        if (!row.amount.IsEmpty()) object.Text(kind.amountKey, row.amount);
        rows.Append(object);
    });
    if (!ran) {
        ZQ_LOG_SEVERE("%sNextGen Recon Get %s Vorq Query Failed.", kind.logPrefix, kind.queryName);
        return E_FAIL;
    }
    if (!rows.IsEmpty()) reply = JsonArrayReply(kind.root, std::move(rows));
    return S_OK;
}

JsonObject EInvoiceObject(const EInvoiceRow& row) {
    return JsonObject()
        .Text("TxnID", row.txnId)
        .Text("CreateDate", row.createDate)
        .Text("DueDate", row.dueDate)
        .EscapedText("CustomerName", row.customerName)
        .Number("CustomerID", row.customerId)
        .Text("InvoiceAmount", row.amount)
        .Number("RecNumber", row.recNum)
        .EscapedText("Memo", row.memo)
        .Number("IsVoid", row.isVoid)
        .Number("IsPaid", row.isPaid);
}

JsonObject SummaryObject(const EInvoiceRequest& request, const EInvoiceSummary& summary) {
    return JsonObject()
        .Text("StartDate", summary.startDate)
        .Text("EndDate", summary.endDate)
        .Number("RequestedCount", request.maxRecords)
        .Number("TotalCount", summary.totalCount)
        .Number("BatchCount", summary.batchCount)
        .Number("LastRecNumber", summary.lastRecNumber);
}

}  // namespace

HRESULT PaymentsObject::GetReconPaymentDataFromZanquill(const TString& clearedStart,
                                                        const TString& unclearedStart, const TString& end,
                                                        TString& reply) {
    DateType32 clearedFrom;
    DateType32 unclearedFrom;
    DateType32 until;
    bool given = ReadPaymentDate(clearedStart, "clearedTxnStartDateStr", clearedFrom);
    given &= ReadPaymentDate(unclearedStart, "unclearedTxnStartDateStr", unclearedFrom);
    given &= ReadPaymentDate(end, "txnEndDateStr", until);
    if (!given) return E_INVALIDARG;

    const RecNum account = CAccnt(SpecialAccountTypeType::kUndepositedFunds).GetRecNum();
    if (account == 0) {
        ZQ_LOG_ERROR("\"Undeposited Funds\" %saccount not found.", kPaymentsPrefix);
        return E_FAIL;
    }

    JsonRows rows;
    TString oldestUncleared;
    HRESULT result = CreateJsonDataForPayment({account, false, unclearedFrom}, until, rows, oldestUncleared);
    if (FAILED(result)) return result;
    result = CreateJsonDataForPayment({account, true, clearedFrom}, until, rows, oldestUncleared);
    if (!rows.IsEmpty()) reply = JsonArrayReply("ReceivePaymentQueryRs", std::move(rows));
    return result;
}

HRESULT PaymentsObject::GetReconFeeDataFromZanquill(const TString& start, const TString& end,
                                                    TString& reply) {
    return WriteMemos(kFees, start, end, reply);
}

HRESULT PaymentsObject::GetReconBatchDataFromZanquill(const TString& start, const TString& end,
                                                      TString& reply) {
    return WriteMemos(kBatches, start, end, reply);
}

HRESULT PaymentsObject::GetEInvoicedTransactionsForRecon(const TString& start, const TString& end,
                                                         int32_t startingRecNum, int32_t maxRecords,
                                                         TString& reply) {
    constexpr const char* kPrefix = ZQ_PAYMENTS_OBJECT "GetEInvoicedTransactionsForRecon ";
    bool argumentsValid = true;
    const auto check = [&](bool valid, const char* argument) {
        if (!valid) ZQ_LOG_INFO("%sInvalid paramter %s::Execute \n", kPrefix, argument);
        argumentsValid &= valid;
    };
    EInvoiceRequest request{.afterRecNum = startingRecNum, .maxRecords = maxRecords};
    check(SUCCEEDED(ConvertStringToDateType(start, request.start)), "EInvoicedStartDate");
    check(SUCCEEDED(ConvertStringToDateType(end, request.end)), "EInvoicedEndDate");
    check(startingRecNum != 0, "EInvoicedStartingRecNum");
    check(maxRecords != 0, "EInvoicedMaxRecords");

    JsonRows rows;
    EInvoiceSummary summary;
    HRESULT result = ReadEInvoices(request, kTxnIdPrefix, summary,
                                   [&](const EInvoiceRow& row) { rows.Append(EInvoiceObject(row)); });
    // A doubtful argument is forgiven when there are invoices: a page may well start at record 0.
    if (SUCCEEDED(result) && !argumentsValid && summary.totalCount == 0) result = E_INVALIDARG;
    if (SUCCEEDED(result)) rows.Append(SummaryObject(request, summary));

    if (rows.IsEmpty())
        ZQ_LOG_ERROR("%seinvoice data errorcode=%s", kPrefix, "Requested Customers Data not found");
    else
        reply = JsonArrayReply("EInvoiceQueryRs", std::move(rows));
    return result;
}

HRESULT PaymentsObject::GetZQTransactionIDForRecNum(const TString& recNum, TString& reply) {
    constexpr const char* kPrefix = ZQ_PAYMENTS_OBJECT "GetZQTransactionIDForRecNum ";
    const TransactionInfo info = ReadTransactionInfo(recNum, kTxnIdPrefix);
    if (info.outcome == TransactionInfo::kNotOpened) {
        ZQ_LOG_INFO("%sFailed to create the transaction object\n", kPrefix);
    } else if (info.outcome == TransactionInfo::kNoId) {
        ZQ_LOG_INFO("%sFailed to GenerateZQSDKTxnID \n", kPrefix);
        ZQ_LOG_ERROR("%sTransaction Id for RecNum errorcode=%s", kPrefix,
                     "Requested ZQ Transaction Id for RecNum not found");
    }
    JsonObject row;
    row.Text("RecNum", recNum).Text("View", info.view).Text("TxnID", info.txnId).Text("Amount", info.amount);
    reply = JsonObject().Array("TransactionInfo", JsonRows(row)).Text("status", "success").ToText();
    return info.result;
}
