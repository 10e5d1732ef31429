// The context values that come from the company's transactions.
#include <algorithm>

#include "platform/host/Query.h"
#include "src/services/ContextValues.h"
#include "src/services/PaymentServicesCDS.h"

using Util::TString;
using Util::Variant;
using Vorq::Aggregation;
using Vorq::Field;
using Vorq::SelectOp;
using namespace ContextName;

namespace {

// A month is a fixed block of 30 days, which keeps the queried period and the divisor in
// MonthlyCardSalesSince in step.
constexpr int kDaysPerMonth = 30;
constexpr int kRecentActivityDays = 90;

// The payment-method types of American Express, Discover, MasterCard, Visa and any other card.
constexpr const char* kCardMethodTypes = "(2,3,4,5,7)";

// Runs a query over the payments and sales receipts that were paid by card, those since `since` if given.
bool QueryCardSales(VorqWrapper& query, Field field, Aggregation aggregation, const DateType32* since) {
    query.SetTrans(Vorq::TransSet::kCashSales);
    query.SetTrans(Vorq::TransSet::kReceivedPayments);
    query.SetSelect(field, aggregation);
    const auto byCard = query.SetStatement(Field::kPayMethodType, SelectOp::kIn, kCardMethodTypes);
    auto wanted = query.SetStatement(Field::kLineIsSource, SelectOp::kEqual, true);
    if (since) {
        const auto recent = query.SetStatement(Field::kLineDate, SelectOp::kAtLeast, *since);
        wanted = query.SetStatement(wanted, SelectOp::kAnd, recent);
    }
    query.SetStatement(byCard, SelectOp::kAnd, wanted);
    return query.DoQuery().Succeeded();
}

// kSum and kMaximum give whole dollars, kCount a number. A failed query gives the number 0.
Variant CardSalesFigure(Aggregation aggregation, int days) {
    VorqWrapper query;
    const DateType32 since = DateSub(GetSystemDate(), days);
    if (!QueryCardSales(query, Field::kLineAmount, aggregation, &since)) return int32_t{0};

    // Unsigned, because adding up rows then wraps around, whereas overflow of a signed integer is
    // undefined.
    uint32_t count = 0;
    BalType amount;
    // The result may have several rows, so partial figures are combined by the same aggregation.
    // Rows of 120 and 80 give a sum of 200 and a maximum of 120; counts of 3 and 2 give 5.
    for (bool row = query.First(); row; row = query.Next()) {
        if (aggregation == Aggregation::kCount)
            count += static_cast<uint32_t>(query.GetInt(0));
        else if (aggregation == Aggregation::kSum)
            amount += query.GetBalType(0);
        else
            amount = std::max(amount, query.GetBalType(0));
    }
    if (aggregation == Aggregation::kCount) return static_cast<int32_t>(count);
    return static_cast<uint64_t>(amount.GetDollars());
}

// The null date when there was none.
DateType32 FirstCardSaleDate() {
    VorqWrapper query;
    DateType32 first;
    if (!QueryCardSales(query, Field::kLineDate, Aggregation::kMinimum, nullptr)) return first;
    for (bool row = query.First(); row; row = query.Next()) {
        const DateType32 date = query.GetDateType(0);
        // Invalid dates are passed over, or one could displace the real minimum. A zero `first`
        // means that no date has been accepted yet.
        if (date.ValidDate() && (first.IsZero() || date < first)) first = date;
    }
    return first;
}

// Over whole months only, so 0 during the first.
int32_t MonthlyCardSalesSince(const DateType32& first) {
    const int32_t months = DateMinusDate(GetSystemDate(), first) / kDaysPerMonth;
    return months < 1 ? 0 : CardSalesFigure(Aggregation::kSum, months * kDaysPerMonth).GetInt() / months;
}

// Exists mode asks only whether there is a row. A failed query looks the same as finding none.
bool RecentlyEntered(Vorq::TransSet transactions) {
    VorqWrapper query;
    query.SetTrans(transactions);
    query.SetSelect(Field::kTxnRecNum);
    query.SetExistsMode(true);
    query.SetStatement(Field::kTxnDate, SelectOp::kAtLeast, DateSub(GetSystemDate(), kRecentActivityDays));
    return query.DoQuery().Succeeded() && query.ResultExists();
}

}  // namespace

// Any name other than the three tested gives the sum, which is how kCardSales is served.
void PaymentServicesCDS::QueryCCSale(Variant& value, TString name, int days) {
    if (name == kCardSaleCount) {
        value = CardSalesFigure(Aggregation::kCount, days);
    } else if (name == kLargestCardSale) {
        value = CardSalesFigure(Aggregation::kMaximum, days);
    } else if (name == kAverageCardSale) {
        const int32_t sum = CardSalesFigure(Aggregation::kSum, days).GetInt();
        const int32_t count = CardSalesFigure(Aggregation::kCount, days).GetInt();
        // Whole dollars are divided as integers, so 250 over 4 sales gives 62. Without sales, or
        // after a failed count, the average is 0.
        value = count > 0 ? sum / count : 0;
    } else {
        value = CardSalesFigure(Aggregation::kSum, days);
    }
}

// Both figures need the date of the first sale, so it is looked up first. No sale and a failed
// query both give 0; any name but kFirstCardSale gets the monthly figure.
void PaymentServicesCDS::FindCCTransactionInfo(Variant& value, TString name) {
    const DateType32 first = FirstCardSaleDate();
    if (first.IsZero())
        value = int32_t{0};
    else
        value = name == kFirstCardSale ? DateAsNumber(first) : MonthlyCardSalesSince(first);
}

// Finding nothing does not write false, so a caller has to preset `value`, as OnNotify does with
// 0.
void PaymentServicesCDS::QueryInvoices90Days(Variant& value) {
    if (RecentlyEntered(Vorq::TransSet::kInvoices)) value = true;
}

void PaymentServicesCDS::QuerySalesReceipts90Days(Variant& value) {
    if (RecentlyEntered(Vorq::TransSet::kSalesReceipts)) value = true;
}
