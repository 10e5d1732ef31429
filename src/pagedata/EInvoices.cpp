/*
 * Runs one canned query over a date range and turns its rows into records for a page. A single
 * pass serves two purposes: every row that passes the id check adds to the total, and those on the
 * requested page are also read in full and handed to the caller. Columns come in the query's
 * order, first to the row callback and then to ReadDetails, so both must stay in step with the
 * query and skip what they don't use.
 */
#include "src/pagedata/EInvoices.h"

#include "platform/host/Names.h"
#include "platform/host/Resources.h"
#include "src/pagedata/CannedRows.h"
#include "src/pagedata/Lists.h"
#include "src/pagedata/PageText.h"

using Util::TString;

namespace {

// What the host puts before the memo of a transaction that it voids.
TString VoidMarker() {
    constexpr int16_t kTable = 600;
    constexpr int16_t kVoidPrefix = 3;
    char text[100];
    TString marker = GetIndStringC(text, GetZQWinInstance(), kTable, kVoidPrefix);
    marker.TStringTrimLeft();
    marker.TStringTrimRight();
    return marker;
}

// `written` is the number of rows already handed out. With afterRecNum 40 and maxRecords 2, rows
// 41 and 45 are taken and 47 is not. Row 40 itself is left out, so a caller can continue from the
// lastRecNumber it was given.
bool IsOnPage(const EInvoiceRequest& request, int32_t recNum, int32_t written) {
    return (request.afterRecNum == EInvoiceRequest::kUnbounded || recNum > request.afterRecNum) &&
           (request.maxRecords == EInvoiceRequest::kUnbounded || written < request.maxRecords);
}

TString ReplyDate(const TString& column) {
    return DateToString(StringToDate(column.c_str()), kFourDigitYear);
}

// Reads the columns from the customer's on.
void ReadDetails(ColumnReader& columns, const TString& voidMarker, EInvoiceRow& row) {
    row.customerId = columns.Int();
    // Read even when the customer's record supplies the name, because reading is what moves on to
    // the next column.
    const TString nameInQuery = columns.Text();
    const CName customer(static_cast<RecNum>(row.customerId));
    row.customerName =
        EscapeJsonValue(customer.IsValid() ? QualifiedName(customer).view() : nameInQuery.view());
    row.amount = columns.Text();
    columns.Skip();  // The open balance.
    const TString memo = columns.Text();
    row.isVoid = memo.view().starts_with(voidMarker.view());
    row.memo = EscapeMemoValue(memo);
    row.isPaid = columns.Flag();
}

}  // namespace

HRESULT ReadEInvoices(const EInvoiceRequest& request, const char* logPrefix, EInvoiceSummary& summary,
                      const std::function<void(const EInvoiceRow&)>& write) {
    const DateType32 start = DateSub(request.start, 1);
    summary = {DateToString(start, kFourDigitYear), DateToString(request.end, kFourDigitYear)};
    const TString voidMarker = VoidMarker();

    HRESULT result = S_OK;
    const auto readRow = [&](ColumnReader& columns) {
        EInvoiceRow row{.recNum = columns.Int()};
        const bool onPage = IsOnPage(request, row.recNum, summary.batchCount);
        for (TString* date : {&row.createDate, &row.dueDate}) {
            if (onPage)
                *date = ReplyDate(columns.Text());
            else
                columns.Skip();
        }
        const int32_t creationTime = columns.Int();
        // Off the page the id itself is not needed. The call is then made only for a row without
        // one, so that it is logged and ends the reading there too.
        if (onPage || !HasTxnId(row.recNum, creationTime))
            result = GenerateZQSDKTxnID(row.recNum, creationTime, row.txnId, logPrefix);
        if (FAILED(result)) return false;

        ++summary.totalCount;
        if (!onPage) return true;
        ReadDetails(columns, voidMarker, row);
        write(row);
        ++summary.batchCount;
        summary.lastRecNumber = row.recNum;
        return true;
    };
    const QueryOutcome outcome = ReadCannedRows("GetEinvoicedTransactionsForRecon",
                                                {{"paramEInvoiceStartDate", FormatIsoDate(start)},
                                                 {"paramEInvoiceEndDate", FormatIsoDate(request.end)}},
                                                readRow);
    // A row that stops the reading leaves its own error in `result`; E_FAIL is for the query
    // itself.
    return outcome == QueryOutcome::kDone ? result : E_FAIL;
}
