/*
 * Reads payments, fees and deposits and hands each usable row to the caller's writer. Payments
 * take two passes in a fixed order: the uncleared pass returns the date of its oldest payment, and
 * ExtendClearedPass uses that date to move back the start of the cleared pass before it is read.
 * One payment reader runs a canned query and the other builds its own, but both share
 * OldestUncleared and Identify. Fees and deposits go through MemoQuery, which collects its
 * conditions before Read runs the query.
 */
#include "src/pagedata/Reconciliation.h"

#include <algorithm>
#include <optional>

#include "src/pagedata/PageText.h"
#include "src/support/Format.h"
#include "src/support/Log.h"

using Util::TString;
using Vorq::Field;
using Vorq::SelectOp;

namespace {

// Both payment queries give the oldest payment first.
class OldestUncleared {
public:
    explicit OldestUncleared(const PaymentPass& pass) : m_wanted(!pass.cleared) {}

    // Keeps the first date it is given and ignores later ones, so the result is right only while
    // rows arrive oldest first. In a cleared pass nothing is kept and the text stays empty.
    void See(const DateType32& date) {
        if (m_wanted && m_text.IsEmpty()) m_text = FormatUsDate(date);
    }
    const TString& Text() const { return m_text; }

private:
    bool m_wanted;
    TString m_text;
};

// The numbers behind a payment's two ids. The transaction and its line share one creation time.
struct PaymentKey {
    int32_t recNum = 0;
    int32_t lineRecNum = 0;
    int32_t creationTime = 0;
};

bool Identify(const PaymentKey& key, const char* logPrefix, PaymentRow& row) {
    return SUCCEEDED(GenerateZQSDKTxnID(key.recNum, key.creationTime, row.txnId, logPrefix)) &&
           SUCCEEDED(GenerateZQSDKTxnID(key.lineRecNum, key.creationTime, row.lineId, logPrefix));
}

// Positions of the fields in the order in which SetUpPaymentQuery selects them. A field added or
// moved there must be added or moved here too.
enum PaymentColumn { kDate, kRecNum, kCreationTime, kLineRecNum, kAmount, kStatus, kMerchant, kClientId };

void SetUpPaymentQuery(VorqWrapper& query, const PaymentPass& pass) {
    query.SetTrans({TVIEW_PAYMENT, TVIEW_SALES_RECEIPT, TVIEW_CARD_REFUND, TVIEW_CREDIT_MEMO, TVIEW_JOURNAL});
    for (const Field field : {Field::kLineDate, Field::kLineTxnRecNum, Field::kTxnCreationTime,
                              Field::kLineRecNum, Field::kLineAmount, Field::kLineClearedStatus,
                              Field::kCardMerchantAccount, Field::kCardClientTransId})
        query.SetSelect(field);
    // OldestUncleared depends on this order.
    query.SetSorting(Field::kTxnDate, Vorq::SortDir::kAscending);

    const auto inAccount = query.SetStatement(Field::kLineAccount, SelectOp::kEqual, pass.account);
    // Compares two fields, not a field with a value: it ties each line to its card record, from
    // which the merchant account and the client's id are selected.
    const auto byCard = query.SetStatement(Field::kLineCardRecord, SelectOp::kEqual, Field::kCardRecord);
    // Any status other than cleared belongs to the uncleared pass, so no line falls into both
    // passes.
    const auto ofPass =
        query.SetStatement(Field::kLineClearedStatus, pass.cleared ? SelectOp::kEqual : SelectOp::kNotEqual,
                           Vorq::kClearedStatus);
    const auto since = query.SetStatement(Field::kLineDate, SelectOp::kAtLeast, pass.from);
    query.SetStatement(query.SetStatement(inAccount, SelectOp::kAnd, byCard), SelectOp::kAnd,
                       query.SetStatement(ofPass, SelectOp::kAnd, since));
}

// The lines of one kind of transaction, oldest first.
class MemoQuery {
public:
    struct Source {
        TViewType view;
        Field date, recNum, amount, memo, order;
    };

    explicit MemoQuery(const Source& source) : m_date(source.date) {
        m_query.SetTrans({source.view});
        for (const Field field : {source.date, source.recNum, source.amount, source.memo})
            m_query.SetSelect(field);
        m_query.SetSorting(source.order, Vorq::SortDir::kAscending);
    }

    template <class Value>
    MemoQuery& Where(Field field, SelectOp op, const Value& value) {
        // The first condition stands alone and each later one is joined to all before it with
        // "and", so a row must meet every one.
        const Vorq::Statement added = m_query.SetStatement(field, op, value);
        m_condition = m_condition ? m_query.SetStatement(*m_condition, SelectOp::kAnd, added) : added;
        return *this;
    }
    // A start of 03/05/2021 lets in rows from 03/04/2021 on. Until adds no such day, and its end
    // date is included.
    MemoQuery& Since(const DateType32& start) { return Where(m_date, SelectOp::kAtLeast, DateSub(start, 1)); }
    MemoQuery& Until(const DateType32& end) { return Where(m_date, SelectOp::kAtMost, end); }

    bool Read(const MemoWriter& write) {
        // These follow the constructor's selection: date 0, record number 1, amount 2, memo 3.
        constexpr int kAmountColumn = 2;
        constexpr int kMemoColumn = 3;
        // Only a query that cannot run gives false. One without rows gives true and writes
        // nothing.
        if (m_query.DoQuery().Failed()) return false;
        for (bool more = m_query.First(); more; more = m_query.Next()) {
            const TString memo = m_query.GetString(kMemoColumn);
            if (!memo.IsEmpty()) write({memo, MoneyText(m_query.GetBalType(kAmountColumn), 0)});
        }
        return true;
    }

private:
    VorqWrapper m_query;
    Field m_date;
    std::optional<Vorq::Statement> m_condition;
};

// The last field sorts the rows by the check's date, while Since and Until compare the line's
// date, the first field. The deposits below are set up the same way.
constexpr MemoQuery::Source kChecks = {
    TVIEW_CHECK,           Field::kCheckLineDate, Field::kCheckLineTxnRecNum, Field::kCheckLineAmount,
    Field::kCheckLineMemo, Field::kCheckDate};
constexpr MemoQuery::Source kDeposits = {
    TVIEW_DEPOSIT,           Field::kDepositLineDate, Field::kDepositLineTxnRecNum, Field::kDepositLineAmount,
    Field::kDepositLineMemo, Field::kDepositDate};

}  // namespace

// Changes the pass in place, so it should be called once: each call moves the start back at least
// a day. With a start of 03/10/2021 and an oldest payment of 03/05/2021, the pass begins on
// 03/04/2021. Without an oldest payment it begins on 03/09/2021.
HRESULT ExtendClearedPass(PaymentPass& pass, const TString& oldestUncleared) {
    if (!pass.cleared) return S_OK;
    DateType32 oldest = pass.from;
    const HRESULT result =
        oldestUncleared.IsEmpty() ? S_OK : ConvertStringToDateType(oldestUncleared, oldest);
    // A failed conversion may have cleared `oldest`, so it counts only after a success. The pass
    // still gets its extra day then, and the caller gets the error.
    pass.from = DateSub(SUCCEEDED(result) ? std::min(pass.from, oldest) : pass.from, 1);
    return result;
}

PaymentsRead ReadPayments(const PaymentPass& pass, const DateType32& end, const LogPrefixes& prefixes,
                          const std::function<void(const PaymentRow&)>& write) {
    OldestUncleared oldest(pass);
    const auto readRow = [&](ColumnReader& columns) {
        PaymentRow row;
        PaymentKey key;
        // Comes before the checks below, so a payment that is then left out still counts as the
        // oldest.
        oldest.See(StringToDate(columns.Text().c_str()));
        key.recNum = columns.Int();
        row.serviceTxnId = columns.Text();
        key.creationTime = columns.Int();
        key.lineRecNum = columns.Int();
        columns.Skip();  // The cleared flag; the pass decides.
        row.merchantAccount = columns.Text();
        row.customerId = columns.Int();
        row.customerName = EscapeJsonValue(columns.Text());
        row.amount = columns.Text();

        // Returns true so that one bad payment does not end the reading. Identify has already
        // logged it.
        if (!Identify(key, prefixes.txnId, row)) return true;
        if (row.serviceTxnId.IsEmpty())
            ZQ_LOG_ERROR(
                "%sUnexpected empty payment txn Id element encountered - merchAccnt#=%s, ZQMStxnId=%s, "
                "clrStatus=%s, paymentTxnID=%s, lineTxnId=%s, customerId=%d, customerName=%s, amount=%s",
                prefixes.row, row.merchantAccount.c_str(), row.serviceTxnId.c_str(), pass.ClearedStatus(),
                row.txnId.c_str(), row.lineId.c_str(), row.customerId, row.customerName.c_str(),
                row.amount.c_str());
        else
            write(row);
        return true;
    };
    const QueryOutcome outcome = ReadCannedRows(
        pass.cleared ? "GetReconPaymentDataForClearedTxn" : "GetReconPaymentDataForUnclearedTxn",
        {{"paramUndepositedAccountId", Format("%u", pass.account)},
         {"paramClearedType", Format("%u", Vorq::kClearedStatus)},
         {"paramTransactionDate", FormatIsoDate(pass.from)},
         {"paramTransactionEndDate", FormatIsoDate(end)}},
        readRow);
    return {outcome, oldest.Text()};
}

// Unlike ReadPayments, this takes no end date: it reads everything from the start of the pass on.
PaymentsRead ReadFirstGenerationPayments(const PaymentPass& pass,
                                         const std::function<void(const PaymentRow&)>& write) {
    VorqWrapper query;
    SetUpPaymentQuery(query, pass);
    if (query.DoQuery().Failed()) return {QueryOutcome::kFailed};

    OldestUncleared oldest(pass);
    for (bool more = query.First(); more; more = query.Next()) {
        oldest.See(query.GetDateType(kDate));
        PaymentRow row{.merchantAccount = query.GetString(kMerchant),
                       .serviceTxnId = query.GetString(kClientId)};
        // PaymentKey has the line's number before the creation time, while the columns have them
        // the other way round.
        const PaymentKey key{query.GetTransPtrType(kRecNum), query.GetTransPtrType(kLineRecNum),
                             query.GetInt(kCreationTime)};
        if (!Identify(key, "", row)) continue;
        // Here the merchant account is required too; ReadPayments insists only on the service's
        // id.
        if (row.merchantAccount.IsEmpty() || row.serviceTxnId.IsEmpty())
            ZQ_LOG_ERROR(
                "Unexpected empty payment txn data element encountered - merchAccnt#=%s, CTI=%s, "
                "clrStatus=%s, txnID=%s, lineTxnId=%s",
                row.merchantAccount.c_str(), row.serviceTxnId.c_str(), pass.ClearedStatus(),
                row.txnId.c_str(), row.lineId.c_str());
        else
            write(row);
    }
    return {QueryOutcome::kDone, oldest.Text()};
}

// The chain must stay one expression: the MemoQuery is a temporary, and the references that Since
// and Until return are good only until the expression ends.
bool ReadFees(const DateType32& start, const DateType32& end, const MemoWriter& write) {
    return MemoQuery(kChecks).Since(start).Until(end).Read(write);
}

// Both accounts must match on the same check line, and no end date limits the search.
bool ReadFeesOfAccounts(RecNum bankAccount, RecNum expenseAccount, const DateType32& start,
                        const MemoWriter& write) {
    return MemoQuery(kChecks)
        .Where(Field::kCheckLineBankAccount, SelectOp::kEqual, bankAccount)
        .Where(Field::kCheckLineExpenseAccount, SelectOp::kEqual, expenseAccount)
        .Since(start)
        .Read(write);
}

bool ReadDeposits(const DateType32& start, const DateType32& end, const MemoWriter& write) {
    return MemoQuery(kDeposits).Since(start).Until(end).Read(write);
}
