/*
 * Builds the XML texts with which the data commands answer a page: customers, items, payments to
 * deposit, fees, batches and electronic invoices. The list and query builders hand a row callback
 * to a reader, which calls it while it goes through the company's records, so rows are written as
 * they are read. All but the invoice reply go through an XmlWriter; that one is put together as
 * plain text. Builders that return an HRESULT collect into a local writer or string and assign
 * `reply` as their last step, so a failure half-way drops the partial text.
 */
#include "src/pagedata/xml/XmlReplies.h"

#include "platform/host/XmlBuilder.h"
#include "src/pagedata/PageText.h"
#include "src/pagedata/Reconciliation.h"
#include "src/support/Format.h"
#include "src/support/Log.h"

using Util::TString;

namespace {

// Holds one document. The constructor opens the root element and Finish closes it, so Finish is
// called once, after everything else is written. A writer that goes away without Finish simply
// loses its text.
class XmlWriter {
public:
    explicit XmlWriter(const char* root) : m_root(root) { m_builder.AddAggregate(root); }

    void Text(const char* name, std::string_view text) { m_builder.AddStringElement(name, text); }
    void Number(const char* name, int32_t number) { m_builder.AddIntElement(name, number); }
    void Flag(const char* name, bool flag) {
        m_builder.AddBoolElement(name, flag ? VARIANT_TRUE : VARIANT_FALSE);
    }

    // The children are written by a callback between the opening and the closing tag, so calls can
    // be nested and the tags still pair up.
    template <class WriteChildren>
    void Element(const char* name, WriteChildren writeChildren) {
        m_builder.AddAggregate(name);
        writeChildren();
        m_builder.EndAggregate(name);
    }

    TString Finish() {
        m_builder.EndAggregate(m_root);
        // The length goes along with the pointer, so the text does not depend on a closing null.
        const CZQBuffer& buffer = m_builder.GetBuffer();
        return std::string_view(buffer.GetBufferPointer(), buffer.GetBufferSize());
    }

private:
    // Only the pointer is kept, and Finish needs it again, so the name must outlive the writer.
    // The callers here pass string literals.
    const char* m_root;
    CZQXMLBuilder m_builder;
};

template <class Element>
TString ListPage(const char* root, const char* rowName, EdListViewIter view, const PageRequest& page,
                 void (*writeRow)(XmlWriter&, const Element&)) {
    XmlWriter out(root);
    const PageSummary summary = ReadPage<Element>(
        view, page, [&](const Element& element) { out.Element(rowName, [&] { writeRow(out, element); }); });
    // Follows the rows because ReadPage returns the figures only when it has gone through the
    // page.
    out.Element("ResponseSummary", [&] { WritePageSummary(out, summary); });
    return out.Finish();
}

// Shared by the two customer replies, which differ only in the row writer. That is a plain
// function pointer, so a lambda passed here cannot capture anything.
TString CustomerPage(const PageRequest& page, void (*writeRow)(XmlWriter&, const CName&)) {
    return ListPage("CustomerQueryRs", "CustomerRet", CustomerView(EdListViewIter::kAll), page, writeRow);
}

// "LT" is the answer for every type but the two sales-tax ones.
const char* TaxKind(ItemType type) {
    switch (type) {
        case ItemType::kSalesTax: return "ST";
        case ItemType::kSalesTaxGroup: return "GT";
        default: return "LT";
    }
}

void WriteItem(XmlWriter& out, const CItem& item) {
    // One number goes out under two names, ItemID and RecNum.
    const auto recNum = static_cast<int32_t>(item.GetRecNum());
    out.Text("Name", item.GetName());
    out.Text("FullName", QualifiedName(item).view());
    out.Text("Type", TaxKind(item.GetType()));
    out.Flag("IsTaxable", item.GetTaxable());
    out.Text("SalesPrice", PriceText(item.GetSalesPrice()));
    out.Text("SalesDesc", item.GetLongDesc());
    out.Number("ItemID", recNum);
    out.Number("ItemType", static_cast<int32_t>(item.GetType()));
    out.Number("RecNum", recNum);
    out.Number("ParentID", static_cast<int32_t>(item.GetParentRecNum()));
    out.Number("SubLevel", item.GetSubLevel());
    // The reverse of the stored hidden flag, written as a word and not through Flag as IsTaxable
    // is.
    out.Text("IsActive", item.GetIsHidden() ? "false" : "true");
    out.Text("CreatedTimeInMilliSec", CreationMilliseconds(item));
}

void WritePayment(XmlWriter& out, const PaymentPass& pass, const PaymentRow& row, bool secondGeneration) {
    out.Text("MerchantAccountNumber", row.merchantAccount);
    // The value is the same in both generations; only the element's name differs.
    out.Text(secondGeneration ? "TxnId" : "ClientTransID", row.serviceTxnId);
    out.Text("ClearedStatus", pass.ClearedStatus());
    out.Text("PaymentTxnID", row.txnId);
    out.Text("PaymentTxnLineID", row.lineId);
    // A first-generation row ends here, after five elements.
    if (!secondGeneration) return;
    out.Number("CustomerId", row.customerId);
    out.Text("CustomerName", row.customerName);
    out.Text("Amount", row.amount);
}

// `oldestUncleared` is written by the first pass and read by the second.
HRESULT WritePaymentPass(XmlWriter& out, PaymentPass pass, const std::optional<DateType32>& end,
                         TString& oldestUncleared) {
    // The presence of an end date marks the second generation, and decides both the row's form
    // here and the reader below. `pass` is captured by reference, so a row sees it as it stands
    // when the row is written, after ExtendClearedPass.
    const auto write = [&](const PaymentRow& row) {
        out.Element("ReceivePaymentRet", [&] { WritePayment(out, pass, row, end.has_value()); });
    };
    // Starts as failed, so that when ExtendClearedPass fails and nothing is read, the check below
    // ends in E_FAIL.
    PaymentsRead read{QueryOutcome::kFailed};
    if (SUCCEEDED(ExtendClearedPass(pass, oldestUncleared)))
        read = end ? ReadPayments(pass, *end, {}, write) : ReadFirstGenerationPayments(pass, write);
    // Set before the outcome is checked, so it changes even if this pass fails. The cleared pass
    // leaves it alone, and the caller keeps the date from the uncleared one.
    if (!pass.cleared) oldestUncleared = read.oldestUncleared;
    if (read.outcome == QueryOutcome::kDone) return S_OK;
    ZQ_LOG_SEVERE("NextGen Recon Get Payments to be deposited Vorq Query Failed.");
    return E_FAIL;
}

// On false the date must not be used: the callers declare it without a value and return at once.
bool ReadDate(const TString& text, DateType32& date) {
    const bool read = SUCCEEDED(ConvertStringToDateType(text, date));
    if (!read) ZQ_LOG_ERROR("Invalid date passed to ConvertStringToDateType().");
    return read;
}

// `writeRow` tells whether the row counts; without one that does, there is no reply.
HRESULT MemoReply(const char* root, const char* queryName, const std::function<bool(const MemoWriter&)>& read,
                  bool (*writeRow)(XmlWriter&, const MemoRow&), TString& reply) {
    XmlWriter out(root);
    bool counted = false;
    // `|=` calls writeRow for each row, also after one has counted, and a later row cannot undo
    // the count: false, true, false gives true.
    if (!read([&](const MemoRow& row) { counted |= writeRow(out, row); })) {
        ZQ_LOG_SEVERE("NextGen Recon Get %s Vorq Query Failed.", queryName);
        return E_FAIL;
    }
    // When no row counts, the result is still S_OK and `reply` keeps its old text, so a caller
    // cannot tell this case by the result.
    if (counted) reply = out.Finish();
    return S_OK;
}

bool WriteFeeId(XmlWriter& out, const MemoRow& row) {
    // A copy, because ExtractFeeIdFromMemo changes its argument in place and the row is constant.
    // A memo that yields no id writes nothing and does not count.
    TString id = row.memo;
    ExtractFeeIdFromMemo(id);
    if (!id.IsEmpty()) out.Text("memo", EscapeXmlText(id));
    return !id.IsEmpty();
}

bool WriteFee(XmlWriter& out, const MemoRow& row) {
    out.Element("FeeQueryRet", [&] {
        out.Text("memo", EscapeXmlText(row.memo));
        // An empty amount leaves the element out instead of writing an empty one.
        if (!row.amount.IsEmpty()) out.Text("FeeAmount", row.amount);
    });
    return true;
}

// A deposit that names no batch is left out, yet counts.
bool AddBatchQueryRetItem(XmlWriter& out, const MemoRow& row) {
    const TString memo = EscapeXmlText(row.memo);
    // The test is made on the escaped text, the same that would go out as BatchId. As the row
    // counts either way, deposits without a batch give a bare BatchIdRs element and not a missing
    // reply.
    if (!NamesBatch(memo)) return true;
    out.Element("BatchQueryRet", [&] {
        out.Text("BatchId", memo);
        if (!row.amount.IsEmpty()) out.Text("Amount", row.amount);
    });
    return true;
}

// The arguments must keep the order of the placeholders. IsVoid and IsPaid go out as numbers, not
// as words.
TString EInvoiceFragment(const EInvoiceRow& row) {
    return Format(
        "<EInvoice><TxnID>%s</TxnID><CreateDate>%s</CreateDate><DueDate>%s</DueDate>"
        "<CustomerName>%s</CustomerName><CustomerID>%d</CustomerID><InvoiceAmount>%s</InvoiceAmount>"
        "<RecNumber>%d</RecNumber><Memo>%s</Memo><IsVoid>%d</IsVoid><IsPaid>%d</IsPaid></EInvoice>",
        row.txnId.c_str(), row.createDate.c_str(), row.dueDate.c_str(),
        XmlControlsBlanked(row.customerName).c_str(), row.customerId, XmlEscaped(row.amount).c_str(),
        row.recNum, XmlControlsBlanked(row.memo).c_str(), row.isVoid, row.isPaid);
}

}  // namespace

TString BuildCustomerNamesXml(const PageRequest& page) {
    return CustomerPage(page, [](XmlWriter& out, const CName& customer) {
        // The name is escaped as a JSON value inside the XML, so a reader of the reply has to undo
        // both.
        out.Text("FullName", EscapeJsonValue(QualifiedName(customer).view()));
    });
}

TString BuildCustomerListXml(const PageRequest& page) {
    return CustomerPage(page, [](XmlWriter& out, const CName& customer) {
        WriteCustomerRecord(out, customer, /*withListId=*/false);
    });
}

TString BuildItemListXml(const PageRequest& page) {
    return ListPage("ItemQueryRs", "ItemRet", ItemView(EdListViewIter::kAll), page, WriteItem);
}

TString BuildCustomerDataXml(const TString& fullName) {
    const std::optional<CName> customer = FindCustomer(FromPageText(fullName));
    if (!customer) return "Requested Customer not found";
    XmlWriter out("CustomerQueryRs");
    // A single record, so no summary follows. Unlike the list reply, this one asks for the list
    // id.
    out.Element("CustomerRet", [&] { WriteCustomerRecord(out, *customer, /*withListId=*/true); });
    return out.Finish();
}

HRESULT BuildReconPaymentsXml(const PaymentDates& dates, TString& reply, TString& oldestUncleared) {
    // Record number 0 means that there is no such account. Nothing is read then, and
    // `oldestUncleared` keeps its text too.
    const RecNum account = CAccnt(SpecialAccountTypeType::kUndepositedFunds).GetRecNum();
    if (account == 0) {
        ZQ_LOG_ERROR("\"Undeposited Funds\" account not found.");
        return E_FAIL;
    }
    XmlWriter out("ReceivePaymentQueryRs");
    // The uncleared pass has to run first: the other way round, the cleared pass would work with
    // whatever text the caller left in `oldestUncleared`. Both write into the same document, so
    // uncleared payments precede cleared ones.
    HRESULT result =
        WritePaymentPass(out, {account, false, dates.unclearedStart}, dates.end, oldestUncleared);
    if (SUCCEEDED(result))
        result = WritePaymentPass(out, {account, true, dates.clearedStart}, dates.end, oldestUncleared);
    if (SUCCEEDED(result)) reply = out.Finish();
    return result;
}

HRESULT GetReconFeeDataFromZanquill(RecNum bankAccount, RecNum expenseAccount, const TString& start,
                                    TString& reply) {
    DateType32 from;
    if (!ReadDate(start, from)) return E_INVALIDARG;
    // Adapts the reader to the one-argument form that MemoReply calls. This generation has a start
    // date but no end date.
    const auto read = [&](const MemoWriter& write) {
        return ReadFeesOfAccounts(bankAccount, expenseAccount, from, write);
    };
    return MemoReply("FeeQueryRs", "Fees", read, WriteFeeId, reply);
}

HRESULT GetReconFeeDataFromZanquill2(const TString& start, const TString& end, TString& reply) {
    DateType32 from, until;
    // A bad start date ends the check, so `end` is not read and only one error is logged.
    if (!ReadDate(start, from) || !ReadDate(end, until)) return E_INVALIDARG;
    // Binds the two dates by value and leaves the row writer as the argument that MemoReply
    // supplies.
    return MemoReply("FeeQueryRs", "Fees", std::bind_front(ReadFees, from, until), WriteFee, reply);
}

HRESULT GetReconBatchDataFromZanquill(const TString& start, const TString& end, TString& reply) {
    DateType32 from, until;
    if (!ReadDate(start, from) || !ReadDate(end, until)) return E_INVALIDARG;
    return MemoReply("BatchIdRs", "batch", std::bind_front(ReadDeposits, from, until), AddBatchQueryRetItem,
                     reply);
}

HRESULT BuildEInvoicedTransactionsXml(const EInvoiceRequest& request, TString& reply) {
    std::string xml = "<EInvoiceQueryRs>";
    EInvoiceSummary summary;
    const HRESULT result =
        ReadEInvoices(request, "", summary, [&](const EInvoiceRow& row) { xml += EInvoiceFragment(row); });
    if (FAILED(result)) return result;
    // Written after the read, which fills in the summary; RequestedCount alone repeats the
    // request. With no invoices the reply still has its root and summary, unlike the fee replies.
    xml += Format(
        "<ResponseSummary><StartDate>%s</StartDate><EndDate>%s</EndDate><RequestedCount>%d</RequestedCount>"
        "<TotalCount>%d</TotalCount><BatchCount>%d</BatchCount><LastRecNumber>%d</LastRecNumber>"
        "</ResponseSummary></EInvoiceQueryRs>",
        summary.startDate.c_str(), summary.endDate.c_str(), request.maxRecords, summary.totalCount,
        summary.batchCount, summary.lastRecNumber);
    reply = xml;
    return S_OK;
}
