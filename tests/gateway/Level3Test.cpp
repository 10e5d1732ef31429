#include "src/gateway/Level3.h"

#include "src/support/Json.h"
#include "tests/fixtures/CardPaymentTest.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

BalType Fraction(int64_t millionths) {
    return BalType::FromMillionths(millionths);
}

// The value of each member of that name, in order.
std::vector<std::string> Values(const std::string& json, const std::string& key) {
    std::vector<std::string> values;
    const std::string opening = '"' + key + "\":\"";
    for (size_t at = json.find(opening); at != std::string::npos; at = json.find(opening, at)) {
        at += opening.size();
        values.push_back(json.substr(at, json.find('"', at) - at));
    }
    return values;
}

std::string Settlement(const char* indicator, const char* unitCost, const char* total) {
    return std::string(
               R"({"LineItemType":"ITEM","ProductSequenceNumber":"","ItemDescription":"","Qty":"1.0","UnitCost":")") +
           unitCost +
           R"(","ItemCommodityCode":"","ProductCode":"","UnitOfMeasure":"DEFAULT","LineItemTaxType":"Non-Taxable",)"
           R"("LineItemIndicator":")" +
           indicator + R"(","LineItemTotal":")" + total + R"("})";
}

class Level3Test : public CardPaymentTest {
protected:
    SalesLine Line(ItemType type, int64_t cents = 0, BalType rate = {}, bool taxable = false) {
        const RecNum item = company.items.Add({.name = "Item", .timeStamp = 99, .type = type});
        return {
            .item = item, .quantity = Cents(100), .rate = rate, .amount = Cents(cents), .taxable = taxable};
    }
    SalesLine Goods(int64_t cents = 10000) { return Line(ItemType::kInventory, cents, Cents(cents), true); }
    SalesLine Tax(int64_t millionths) { return Line(ItemType::kSalesTax, 1000, Fraction(millionths)); }

    // Taxed at 8%.
    CTransaction& Receipt(std::vector<SalesLine> lines) {
        standin::Transaction receipt = CardSale(TVIEW_SALES_RECEIPT);
        receipt.lines = std::move(lines);
        receipt.salesTaxRate = Fraction(80000);
        return company.New(receipt);
    }

    // An invoice of 100 and 10% tax. All amounts are in dollars.
    AppliedLine Paying(int due, int payment, int other = 0, std::vector<SalesLine> more = {}) {
        more.insert(more.begin(), Goods());
        more.push_back(Tax(100000));
        const RecNum invoice = company.Add({.type = TVIEW_INVOICE,
                                            .amount = Cents(11000),
                                            .docNum = std::to_string(++m_invoices),
                                            .lines = more,
                                            .salesTaxLine = more.size() - 1,
                                            .salesTax = Cents(1000),
                                            .salesTaxRate = Fraction(100000)});
        return {.invoice = invoice,
                .invoiceTotal = Cents(11000),
                .amountDue = Cents(due * 100),
                .payment = Cents(payment * 100),
                .otherApplied = Cents(other * 100)};
    }

    CTransaction& Payment(int dollars, std::vector<AppliedLine> applied) {
        standin::Transaction payment = CardSale();
        payment.amount = Cents(dollars * 100);
        payment.applied = std::move(applied);
        return company.New(payment);
    }

private:
    int m_invoices = 0;
};

TEST_F(Level3Test, SalesReceiptReachesThePageInEitherVersion) {
    SalesLine hose = Line(ItemType::kInventory, 12000, Cents(6000), true);
    hose.description = "3/4\" hose\\reel\n";
    hose.quantity = Cents(-200);
    hose.unit = company.units.Add({"each"});
    CTransaction& receipt = Receipt({hose, Line(ItemType::kDiscount, -50, Cents(-50)), Tax(80000)});
    Working(receipt).docNum = "S-1";
    Working(receipt).salesTax = Cents(600);
    Working(receipt).salesTaxLine = 2;

    const auto members = [](const std::string& hoseRate, const std::string& discountRate) {
        return R"({"TransactionType":"SALESRECEIPT","CustomerReferenceNumber":"S-1","TotalAmount":"125.50",)"
               R"("SalesTax":"6.00","FrieghtAmount":"0","Duty":"0","DiscountAmount":"-0.50","LineItem":[)"
               R"({"LineItemType":"ITEM","ProductSequenceNumber":"1","ItemDescription":"3/4\" hose\\reel\n",)"
               R"("Qty":"2.00000","UnitCost":"60.00000","ItemCommodityCode":"Item","ProductCode":"1-99",)"
               R"("UnitOfMeasure":"each","LineItemTaxType":"Taxable",)" +
               hoseRate +
               R"("LineItemTotal":"120.00"},)"
               R"({"LineItemType":"DISCOUNT","ProductSequenceNumber":"2","ItemDescription":"Item",)"
               R"("Qty":"1.00000","UnitCost":"0.50000","ItemCommodityCode":"Item","ProductCode":"2-99",)"
               R"("UnitOfMeasure":"DEFAULT","LineItemTaxType":"Non-Taxable",)" +
               discountRate + R"("LineItemTotal":"-0.50"}]})";
    };
    Send(receipt);
    EXPECT_EQ(Request().L3JSON,
              '[' + members(R"("LineItemTaxRate":"8.0000",)", R"("LineItemTaxRate":"0.0",)") + ']');
    JsonTree tree;
    EXPECT_EQ(ParseJsonText(tree, *Request().L3JSON), S_OK);
    EXPECT_TRUE(journal.Has(standin::Journal::kLog, "PCCP L3 : Time taken to generate L3 JSON V2 is "));

    settings.killSwitches["PEX/L3MultiInvoiceEnabled"] = false;
    Send(receipt);
    EXPECT_EQ(Request().L3JSON, members("", ""));
    EXPECT_EQ(ParseJsonText(tree, *Request().L3JSON), S_OK);
}

TEST_F(Level3Test, VersionsLeaveOutDifferentLines) {
    CTransaction& receipt =
        Receipt({Line(ItemType::kGroup), Goods(0), Line(ItemType::kGroupEnd, 500),
                 Line(ItemType::kSubtotal, 700, Cents(700)), Line(ItemType::kPayment, 1500),
                 Line(ItemType::kSalesTaxGroup, 90, Cents(9)), Line(ItemType::kOtherTax, 30, Cents(3)),
                 Line(ItemType::kDiscount, 500), Line(ItemType::kDiscount, 700)});
    const std::string first = GetL3JSON(receipt);
    EXPECT_THAT(Values(first, "ProductSequenceNumber"), ElementsAre("2", "4", "5", "6", "7", "8", "9"));
    EXPECT_THAT(Values(first, "LineItemType"),
                ElementsAre("ITEM", "ITEM", "ITEM", "TAX", "TAX", "DISCOUNT", "DISCOUNT"));
    EXPECT_THAT(Values(first, "UnitCost"),
                ElementsAre("0.00000", "0.00", "-15.00", "0.09", "0.03", "0.00000", "0.00000"));
    EXPECT_THAT(Values(first, "DiscountAmount"), ElementsAre("12.00"));
    EXPECT_THAT(Values(GetL3JSONV2(receipt), "ProductSequenceNumber"), ElementsAre("4", "5", "7", "8", "9"));
}

TEST_F(Level3Test, TaxRatesAddTheFollowingTaxLinesButNeverTheLastLine) {
    const auto rates = [&](std::vector<SalesLine> lines) {
        return Values(GetL3JSONV2(Receipt(std::move(lines))), "LineItemTaxRate");
    };
    const SalesLine open = Line(ItemType::kGroup), close = Line(ItemType::kGroupEnd);

    EXPECT_THAT(rates({Goods(), Tax(10000), Tax(20000), Goods(), Line(ItemType::kDiscount, -1, {}, true),
                       Goods(), Tax(50000)}),
                ElementsAre("11.0000", "0.01", "0.02", "8.0000", "0.08", "8.0000", "0.05"));
    EXPECT_THAT(rates({open, Goods(), Goods(), close, Tax(20000), open, Goods(), close, Tax(50000)}),
                ElementsAre("10.0000", "10.0000", "0.02", "8.0000", "0.05"));
    EXPECT_THAT(rates({open, Goods(), close, open, Goods(), close, Goods()}),
                ElementsAre("8.0000", "8.0000", "8.0000"));
    EXPECT_THAT(rates({open, Goods(), close}), ElementsAre("0.0"));
}

TEST_F(Level3Test, NothingToDescribe) {
    AppliedLine unapplied = Paying(110, 0);
    unapplied.applied = false;
    standin::Transaction creditMemo = CardSale(TVIEW_CREDIT_MEMO);
    creditMemo.lines = {Goods()};
    for (const CTransaction* transaction : {&company.New(creditMemo), &Payment(5, {}),
                                            &Payment(5, {unapplied}), &Payment(5, {{.invoice = 9999}})}) {
        EXPECT_EQ(GetL3JSON(*transaction), "{}");
        EXPECT_EQ(GetL3JSONV2(*transaction), "[{}]");
    }
    faults.Fail("AppliedLineList::IsValid");
    EXPECT_EQ(GetL3JSONV2(Payment(110, {Paying(110, 110)})), "[{}]");
}

TEST_F(Level3Test, OnlyVersionTwoDescribesEveryPaidInvoice) {
    AppliedLine unapplied = Paying(110, 0);
    unapplied.applied = false;
    const CTransaction& payment =
        Payment(220, {unapplied, Paying(110, 110), {.invoice = 9999}, Paying(110, 110)});

    EXPECT_THAT(Values(GetL3JSON(payment), "CustomerReferenceNumber"), ElementsAre("2"));
    const std::string second = GetL3JSONV2(payment);
    EXPECT_THAT(second,
                testing::StartsWith(R"([{"TransactionType":"INVOICE","CustomerReferenceNumber":"2",)"));
    EXPECT_THAT(second,
                testing::HasSubstr(R"(]},{},{"TransactionType":"INVOICE","CustomerReferenceNumber":"3",)"));
    EXPECT_THAT(Values(second, "LineItemIndicator"), ElementsAre());
}

TEST_F(Level3Test, OverPayment) {
    const CTransaction& payment = Payment(120, {Paying(110, 100, 10)});
    const std::string lines = "}," + Settlement("OverPayment", "-10.00", "10.00") + ',' +
                              Settlement("OverPayment", "20.00", "20.00");
    EXPECT_THAT(GetL3JSON(payment), EndsWith(lines + "]}"));
    // Version 2 counts the other applied amount once more, as settled before this payment.
    EXPECT_THAT(GetL3JSONV2(payment),
                EndsWith(lines + ',' + Settlement("PartialPayment", "-10.00", "10.00") + "]}]"));

    const std::string two = GetL3JSONV2(Payment(240, {Paying(110, 110), Paying(110, 110)}));
    EXPECT_THAT(Values(two, "LineItemTotal"), ElementsAre("100.00", "100.00", "20.00"))
        << "only the last invoice has what is left over";
}

TEST_F(Level3Test, RestOfAnInvoiceThatWasPartlyPaidBefore) {
    const CTransaction& payment = Payment(44, {Paying(44, 44)});
    // 66 were paid before. Version 1 leaves out the 6 of them that were tax.
    EXPECT_THAT(GetL3JSON(payment), EndsWith(Settlement("PartialPayment", "-60.00", "60.00") + "]}"));
    EXPECT_THAT(GetL3JSONV2(payment), EndsWith(Settlement("PartialPayment", "-66.00", "66.00") + "]}]"));

    company.transactions.at(Working(payment).applied[0].invoice).lines.clear();
    EXPECT_THAT(GetL3JSONV2(payment),
                EndsWith(R"("LineItem":[)" + Settlement("PartialPayment", "-66.00", "66.00") + "]}]"));
}

TEST_F(Level3Test, UnderPayment) {
    const CTransaction& payment = Payment(55, {Paying(110, 55)});
    EXPECT_EQ(GetL3JSON(payment), "{}");
    EXPECT_THAT(
        GetL3JSONV2(payment),
        EndsWith(
            R"(},{"LineItemType":"ITEM","ProductSequenceNumber":"","ItemDescription":"BalanceDue","Qty":"1.0",)"
            R"("UnitCost":"-50.00","ItemCommodityCode":"","ProductCode":"","UnitOfMeasure":"DEFAULT",)"
            R"("LineItemTaxType":"BalanceTax","LineItemTaxAmount":"5.00","LineItemIndicator":"UnderPayment",)"
            R"("LineItemTotal":"55.00"}]}])"));

    // The items come to 100 + 20 - 20 - 2 = 98, which leaves 12 as tax; half of it is still open.
    const CTransaction& discounted =
        Payment(55, {Paying(110, 55, 0, {Goods(2000), Line(ItemType::kDiscount, -2000, {}, true)})});
    EXPECT_THAT(Values(GetL3JSONV2(discounted), "LineItemTaxAmount"), ElementsAre("6.00"));
}

}  // namespace
