/*
 * Turns a sale into the members of one JSON object, without its outer braces: header values, then
 * a "LineItem" array. BuildMembers walks the lines once, has each kept line described, asks
 * TaxRates for its rate in the second version, and appends it. Discounts are summed on the way, so
 * the header is put in front only after the walk. Between appends the text ends in the array's
 * closing bracket. AppendLineItem relies on that, also when a caller adds lines to the finished
 * members.
 */
#include "src/gateway/Level3Sale.h"

#include <algorithm>
#include <cinttypes>

#include "platform/host/Ledger.h"
#include "src/support/Escaping.h"
#include "src/support/Format.h"

namespace {

enum class Version { kFirst, kSecond };

std::string QuoteJsonString(std::string_view text) {
    return '"' + JsonEscaped(text) + '"';
}

// Writes the member and the comma after it.
void AppendMember(std::string& text, std::string_view key, std::string_view value) {
    // Only the value is escaped, so a key must be plain text.
    text.append("\"").append(key).append("\":").append(QuoteJsonString(value)).append(",");
}

std::string FormatAmountText(const BalType& amount) {
    // Below a dollar, the dollars cannot carry the sign.
    const char* sign = amount.GetDollars() == 0 && amount.InCents() < 0 ? "-" : "";
    // The cents take two digits, so 3.05 does not turn into 3.5. Minus fifty cents gives "-0.50".
    return Format("%s%" PRId64 ".%02d", sign, amount.GetDollars(), amount.GetCents()).str();
}

double Magnitude(const BalType& amount) {
    return Bal2Double(amount.Abs());
}

std::string UnitCostOf(const SalesLine& line, ItemType type) {
    if (type == ItemType::kPayment) return FixedPoint(-Magnitude(line.amount), 2);
    if (type == ItemType::kSubtotal) return "0.00";
    return IsTaxItemOrGroup(type) ? FormatAmountText(line.rate) : FixedPoint(Magnitude(line.rate), 5);
}

// Sequence numbers come from the line's place in the sale, not from a count of described lines. If
// index 0 is a group, which BuildMembers skips, the first item has number 2.
L3LineItem Describe(const SalesLine& line, int32_t index) {
    const CItem item = line.GetItem();
    const ItemType type = item.GetType();
    char descName[CItem::kDescNameSize] = {};
    L3LineItem described{
        .sequenceNumber = std::to_string(index + 1),
        .description = line.description.IsEmpty() ? item.GetDescName(descName) : line.description.c_str(),
        .quantity = FixedPoint(Magnitude(line.quantity), 5),
        .unitCost = UnitCostOf(line, type),
        .commodityCode = item.GetName(),
        .productCode = std::to_string(item.GetRecNum()) + '-' + std::to_string(item.GetTimeStamp()),
        .total = FormatAmountText(line.amount),
    };
    if (IsTaxItemOrGroup(type)) described.type = "TAX";
    if (type == ItemType::kDiscount) described.type = "DISCOUNT";
    // An unnamed unit leaves the default of L3LineItem in place.
    if (const std::string unit = line.GetUnit().GetName(); !unit.empty()) described.unitOfMeasure = unit;
    if (line.taxable) described.taxType = "Taxable";
    return described;
}

// The "LineItemTaxRate" of each line. An ordinary line is taxed at the sale's own rate plus those of the
// tax lines that follow it, or that follow its group. The sale's last line is never one of those.
class TaxRates {
public:
    explicit TaxRates(const CSalesTransaction& sale) : m_sale(sale), m_last(sale.GetNumLines() - 1) {}

    // Lines must be asked for in their order.
    std::string Of(int32_t index, bool inGroup) {
        const SalesLine& line = *m_sale.GetLine(index);
        const ItemType type = TypeAt(index);
        if (IsTaxItem(type)) return FormatAmountText(line.rate);
        if (type == ItemType::kDiscount) return line.taxable ? FormatAmountText(SaleRate({})) : kNone;
        return inGroup ? OfGroupedLine(index) : OfSingleLine(index);
    }

private:
    static constexpr const char* kNone = "0.0";

    static std::string Percentage(const BalType& rate) { return FixedPoint(Bal2Double(rate) * 100, 4); }

    ItemType TypeAt(int32_t index) const { return m_sale.GetLine(index)->GetItem().GetType(); }
    bool IsFollowingTax(int32_t index) const { return index < m_last && IsTaxItem(TypeAt(index)); }

    // The host may leave `preset` as it is.
    BalType SaleRate(BalType preset) const {
        m_sale.GetSalesTaxRate(preset);
        return preset;
    }

    std::string OfSingleLine(int32_t index) const {
        BalType rate = SaleRate({}).Abs();
        // Adds the tax lines that directly follow and stops at the first other line. A sale rate
        // of 0.05 with following rates of 0.02 and 0.01 gives "8.0000".
        while (IsFollowingTax(++index))
            rate += m_sale.GetLine(index)->rate.Abs();
        return Percentage(rate);
    }

    std::string OfGroupedLine(int32_t index) {
        // With group lines at 3 to 5 and the group's end at 6, the first request moves the cursor
        // to 6 and the next two find it there. A later group's line at 9 starts from 9. Asking for
        // an earlier line would not move the cursor back, hence the fixed order.
        m_groupEnd = std::max(m_groupEnd, index);
        while (m_groupEnd < m_last && TypeAt(m_groupEnd) != ItemType::kGroupEnd)
            ++m_groupEnd;
        // A group whose end does not come before the sale's last line gets no rate. Past this
        // check a line after the end is sure to exist, which the next read needs.
        if (m_groupEnd >= m_last) return kNone;

        const BalType nextRate = m_sale.GetLine(m_groupEnd + 1)->rate;
        return Percentage(SaleRate(nextRate).Abs() +
                          (IsFollowingTax(m_groupEnd + 1) ? nextRate.Abs() : BalType()));
    }

    const CSalesTransaction& m_sale;
    const int32_t m_last;
    int32_t m_groupEnd = 0;  // Only moves forward, so that a long group is walked once.
};

// The text ends in a comma, which joins it to the "LineItem" member that follows.
std::string Header(const CSalesTransaction& sale, const BalType& discounts) {
    std::string text;
    AppendMember(text, "TransactionType", dynamic_cast<const CInvoice*>(&sale) ? "INVOICE" : "SALESRECEIPT");
    AppendMember(text, "CustomerReferenceNumber", sale.GetDocNum());
    AppendMember(text, "TotalAmount", FormatAmountText(sale.GetAmount()));
    AppendMember(text, "SalesTax", FormatAmountText(sale.GetSalesTaxTotal()));
    AppendMember(text, "FrieghtAmount", "0");  // The service expects this spelling.
    AppendMember(text, "Duty", "0");
    AppendMember(text, "DiscountAmount", FormatAmountText(discounts));
    return text;
}

std::string BuildMembers(const CSalesTransaction& sale, Version version) {
    const SalesLine* const salesTaxLine = sale.GetSalesTaxLine();
    const int32_t count = sale.GetNumLines();
    // A long sale comes to megabytes, so the text is built, and later wrapped, in one buffer.
    constexpr size_t kRoomPerLine = 384;
    std::string lines = R"("LineItem":[])";
    // The extra line's worth of room goes toward the header, which is inserted later.
    lines.reserve((count + 1) * kRoomPerLine);
    TaxRates rates(sale);
    BalType discounts;
    bool inGroup = false;
    for (int32_t index = 0; index < count; ++index) {
        const SalesLine& line = *sale.GetLine(index);
        // Recognized by its address, not by its type, so other tax lines can still be described.
        if (&line == salesTaxLine) continue;
        const ItemType type = line.GetItem().GetType();
        if (type == ItemType::kGroup || type == ItemType::kGroupEnd) {
            inGroup = type == ItemType::kGroup;
            continue;
        }
        if (version == Version::kSecond && (type == ItemType::kSalesTaxGroup || line.amount.IsZero()))
            continue;

        L3LineItem item = Describe(line, index);
        if (version == Version::kSecond) item.taxRate = rates.Of(index, inGroup);
        AppendLineItem(lines, item);
        if (type == ItemType::kDiscount) discounts += line.amount;
    }
    lines.insert(0, Header(sale, discounts));
    return lines;
}

}  // namespace

std::string BuildL3JSON(const CSalesTransaction& sale) {
    return BuildMembers(sale, Version::kFirst);
}

std::string BuildL3JSONV2(const CSalesTransaction& sale) {
    return BuildMembers(sale, Version::kSecond);
}

void AppendLineItem(std::string& members, const L3LineItem& item) {
    // The text must end in ']'. From "[]" this leaves "[", and the first object needs no comma.
    // From "[{...}]" it leaves "[{...}", and the next object needs one.
    members.pop_back();
    members += members.ends_with('[') ? "{" : ",{";
    AppendMember(members, "LineItemType", item.type);
    AppendMember(members, "ProductSequenceNumber", item.sequenceNumber);
    AppendMember(members, "ItemDescription", item.description);
    AppendMember(members, "Qty", item.quantity);
    AppendMember(members, "UnitCost", item.unitCost);
    AppendMember(members, "ItemCommodityCode", item.commodityCode);
    AppendMember(members, "ProductCode", item.productCode);
    AppendMember(members, "UnitOfMeasure", item.unitOfMeasure);
    AppendMember(members, "LineItemTaxType", item.taxType);
    if (item.taxRate) AppendMember(members, "LineItemTaxRate", *item.taxRate);
    if (item.taxAmount) AppendMember(members, "LineItemTaxAmount", *item.taxAmount);
    if (item.indicator) AppendMember(members, "LineItemIndicator", *item.indicator);
    AppendMember(members, "LineItemTotal", item.total);
    // LineItemTotal is written unconditionally and last, so the final character is its comma,
    // which becomes the closing brace.
    members.back() = '}';
    members += ']';
}

// A value of 2.5 with 5 places gives "2.50000".
std::string FixedPoint(double value, int places) {
    return Format("%.*f", places, value).str();
}
