// Chooses the sales to describe and, for a received payment, adds the lines that make each invoice's
// total agree with what is paid on it.
#include "src/gateway/Level3.h"

#include <chrono>

#include "src/gateway/Level3Sale.h"
#include "src/support/Log.h"
#include "src/support/Transactions.h"

namespace {

// An invalid list counts as empty, so the loops over it never start.
int32_t GetTxnLineCount(const AppliedLineList& lines) {
    return lines.IsValid() ? lines.GetCount() : 0;
}

// Null for any other kind.
const CSalesTransaction* AsSalesReceipt(const CTransaction& transaction) {
    // The type is tested first because an invoice is a CSalesTransaction too, and the cast alone
    // would let it through.
    if (transaction.GetTxnType() != TVIEW_SALES_RECEIPT) return nullptr;
    return dynamic_cast<const CSalesTransaction*>(&transaction);
}

// Empty when it cannot be opened.
InvoiceRef InvoiceOf(const AppliedLine& line) {
    InvoiceRef invoice;
    OpenInvoice(line.invoice, invoice);
    return invoice;
}

// ---- The settlement lines.

void AppendOverPaymentLineItem(std::string& members, const BalType& amount, bool negateUnitCost) {
    // A zero amount gets no line. For 5.00 the total is "5.00" either way, while the unit cost is
    // "-5.00" when negated and "5.00" when not.
    if (amount.IsZero()) return;
    AppendLineItem(members, {.unitCost = FixedPoint(Bal2Double(negateUnitCost ? -amount : amount), 2),
                             .indicator = "OverPayment",
                             .total = FixedPoint(Bal2Double(amount), 2)});
}

void AppendOverPayment(std::string& members, const AppliedLine& line, const BalType& leftOver) {
    AppendOverPaymentLineItem(members, line.otherApplied, true);
    AppendOverPaymentLineItem(members, leftOver, false);
}

// For what was settled before this payment.
void AppendPartialPaymentLineItem(std::string& members, const BalType& settled) {
    AppendLineItem(members, {.unitCost = FixedPoint(-Bal2Double(settled), 2),
                             .indicator = "PartialPayment",
                             .total = FixedPoint(Bal2Double(settled), 2)});
}

void AppendUnderPaymentLineItem(std::string& members, double balanceDue, double balanceTax) {
    AppendLineItem(members, {.description = "BalanceDue",
                             .unitCost = FixedPoint(-balanceDue, 2),
                             .taxType = "BalanceTax",
                             .taxAmount = FixedPoint(balanceTax, 2),
                             .indicator = "UnderPayment",
                             .total = FixedPoint(balanceDue + balanceTax, 2)});
}

// The part of a tax that falls on this payment.
BalType ShareOf(const BalType& tax, const AppliedLine& line) {
    // A tax of 10.00 with 55.00 paid on an invoice of 110.00 gives 5.00.
    return BalScale(tax, line.payment, line.invoiceTotal).Abs();
}

// ---- Version 1.

BalType ItemsBeforeDiscounts(const CInvoice& invoice) {
    BalType sum;
    for (int32_t index = 0; index < invoice.GetNumLines(); ++index) {
        const SalesLine& line = *invoice.GetLine(index);
        const ItemType type = line.GetItem().GetType();
        if (!IsTaxItemOrGroup(type) && type != ItemType::kDiscount && type != ItemType::kGroup &&
            type != ItemType::kGroupEnd)
            sum += line.amount.Abs();
    }
    return sum;
}

std::string PaidInvoiceMembers(const CTransaction& payment, const AppliedLine& line) {
    const InvoiceRef invoice = InvoiceOf(line);
    if (!invoice) return {};
    std::string members = BuildL3JSON(*invoice);

    const BalType leftOver = payment.GetLeftOverAmount();
    const BalType covered = line.payment + line.otherApplied;
    const BalType total = line.invoiceTotal.Abs();
    // Money beyond the amount due is an overpayment. With 100.00 due, 90.00 paid, 10.00 otherwise
    // applied and 5.00 left over, covered equals the amount due and the left-over decides, so
    // lines for 10.00 and 5.00 are added.
    if (covered > line.amountDue || (covered == line.amountDue && leftOver > BalType())) {
        AppendOverPayment(members, line, leftOver);
    } else if (line.payment.Abs() == line.amountDue.Abs()) {
        if (total > line.payment.Abs()) {
            // Earlier settlement covered part of the tax too, and the line leaves that part out.
            // Take 100.00 of items, 10.00 of tax, and 55.00 both due and paid. This payment's
            // share of the tax is 5.00, so taxSettled is 110 - 100 - 5 = 5.00 and the line shows
            // 110 - 55 - 5 = 50.00.
            const BalType taxSettled =
                total - ItemsBeforeDiscounts(*invoice) - ShareOf(invoice->GetSalesTaxTotal(), line);
            AppendPartialPaymentLineItem(members, total - line.amountDue.Abs() - taxSettled);
        }
    } else if (payment.GetAmount() + line.otherApplied < line.amountDue) {
        return {};
    }
    return members;
}

// ---- Version 2.

// A taxable discount also counts with the tax that it saves.
double ItemsAfterDiscounts(const CInvoice& invoice) {
    BalType rate;
    invoice.GetSalesTaxRate(rate);
    BalType sum, taxableDiscounts;
    for (int32_t index = 0; index < invoice.GetNumLines(); ++index) {
        const SalesLine& line = *invoice.GetLine(index);
        const ItemType type = line.GetItem().GetType();
        if (IsTaxItemOrGroup(type)) continue;
        const bool isDiscount = type == ItemType::kDiscount;
        sum += isDiscount ? -line.amount.Abs() : line.amount.Abs();
        if (isDiscount && line.taxable) taxableDiscounts += line.amount.Abs();
    }
    // With 100.00 of items, a taxable discount of 10.00 and a rate of 0.08, this gives 90 - 0.80 =
    // 89.20. For an invoice total of 97.20, AppendUnderPayment then derives a tax of 8.00, that of
    // the items before the discount.
    return Bal2Double(sum) - Bal2Double(taxableDiscounts) * Bal2Double(rate.Abs());
}

void AppendUnderPayment(std::string& members, const CInvoice& invoice, const AppliedLine& line) {
    const BalType total = line.invoiceTotal.Abs();
    const double tax = Bal2Double(total) - ItemsAfterDiscounts(invoice);
    // The tax that this payment leaves open. For a total of 110.00 with 10.00 of tax and 55.00
    // paid, the paid share is 5.00, so balanceTax is 5.00 and the balance due without tax is 110 -
    // 55 - 5 = 50.00.
    const double balanceTax = tax - Bal2Double(ShareOf(Double2Bal(tax), line));
    AppendUnderPaymentLineItem(members, Bal2Double(total - line.payment.Abs()) - balanceTax, balanceTax);
}

std::string PaidInvoiceMembersV2(const CTransaction& payment, const AppliedLine& line, bool isLast) {
    const InvoiceRef invoice = InvoiceOf(line);
    if (!invoice) return {};
    std::string members = BuildL3JSONV2(*invoice);

    const BalType leftOver = payment.GetLeftOverAmount();
    const BalType net = line.amountDue - line.otherApplied;
    // AppendUnderPayment counts from the invoice's full total, so amounts settled earlier are
    // already in its balance. A PartialPayment line on top would count them twice, hence the early
    // return.
    if (line.payment.Abs() < net.Abs()) {
        AppendUnderPayment(members, *invoice, line);
        return members;
    }
    // The left-over belongs to the whole payment. An exactly paid invoice shows it only if its
    // line is the last one, so that it is not repeated.
    if (line.payment.Abs() > net.Abs() || (line.payment == net && leftOver > BalType() && isLast))
        AppendOverPayment(members, line, leftOver);
    // With a total of 110.00, 60.00 due and 10.00 otherwise applied, net is 50.00 and 60.00 counts
    // as settled before.
    if (const BalType settled = line.invoiceTotal.Abs() - net.Abs(); settled > BalType())
        AppendPartialPaymentLineItem(members, settled);
    return members;
}

// Separated by commas; empty when there are none.
std::string ObjectsV2(const CTransaction& transaction) {
    if (const CSalesTransaction* sale = AsSalesReceipt(transaction)) return '{' + BuildL3JSONV2(*sale) + '}';
    if (transaction.GetTxnType() != TVIEW_PAYMENT) return {};

    std::string objects;
    const AppliedLineList lines = transaction.GetAppliedLines();
    const int32_t count = GetTxnLineCount(lines);
    for (int32_t index = 0; index < count; ++index) {
        const AppliedLine& line = *lines.GetAt(index);
        // Lines that the payment is not applied to get no object, but an invoice that cannot be
        // opened still leaves an empty one.
        if (!line.applied) continue;
        objects += (objects.empty() ? "{" : ",{") +
                   PaidInvoiceMembersV2(transaction, line, index == count - 1) + '}';
    }
    return objects;
}

}  // namespace

std::string GetL3JSON(const CTransaction& transaction) {
    if (const CSalesTransaction* sale = AsSalesReceipt(transaction)) return '{' + BuildL3JSON(*sale) + '}';
    if (transaction.GetTxnType() != TVIEW_PAYMENT) return "{}";

    const AppliedLineList lines = transaction.GetAppliedLines();
    const int32_t count = GetTxnLineCount(lines);
    for (int32_t index = 0; index < count; ++index) {
        const AppliedLine& line = *lines.GetAt(index);
        // The first applied line decides alone. Later ones are not tried, even if it yields "{}".
        if (line.applied) return '{' + PaidInvoiceMembers(transaction, line) + '}';
    }
    return "{}";
}

std::string GetL3JSONV2(const CTransaction& transaction) {
    const auto start = std::chrono::steady_clock::now();
    std::string objects = ObjectsV2(transaction);
    std::string text = objects.empty() ? "[{}]" : '[' + std::move(objects) + ']';
    const std::chrono::duration<double, std::micro> taken = std::chrono::steady_clock::now() - start;
    ZQ_LOG_INFO("PCCP L3 : Time taken to generate L3 JSON V2 is %.2f microseconds", taken.count());
    return text;
}
