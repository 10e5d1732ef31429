// One whole charge on the stand-in, and the growth of the level-3 text with the number of lines.
#include <benchmark/benchmark.h>

#include "src/gateway/Level3.h"
#include "src/payments/CreditCardPayment.h"
#include "src/payments/PaymentFactory.h"
#include "standin/Journal.h"
#include "standin/World.h"
#include "standin/host/Browsers.h"
#include "standin/host/Company.h"
#include "standin/service/PaymentService.h"

namespace {

using standin::The;

// How SalesReceipt marks its lines: all plain goods, a group in every ten lines, or a single group
// over nearly the whole receipt.
enum Layout { kUngrouped, kGroupsOfTen, kOneGroup };

// Builds the receipt in the current World, so callers create one first and keep it while they use
// the reference.
CTransaction& SalesReceipt(int64_t lineCount, Layout layout) {
    The<standin::Journal>().StopRecording();
    standin::Company& company = The<standin::Company>();
    company.AddStandardLists();
    const RecNum goods = company.items.Add({.name = "Goods"});
    const RecNum group = company.items.Add({.name = "Group", .type = ItemType::kGroup});
    const RecNum groupEnd = company.items.Add({.name = "End of group", .type = ItemType::kGroupEnd});

    // Amounts are in hundredths: 12'50 is 12.50 and a quantity of 1'00 is one piece, so each
    // line's amount equals its rate.
    const BalType price = BalType::FromCents(12'50);
    std::vector<SalesLine> lines(lineCount, {.item = goods,
                                             .description = "Garden hose",
                                             .quantity = BalType::FromCents(1'00),
                                             .rate = price,
                                             .amount = price});
    const int64_t span = layout == kGroupsOfTen ? 10 : lineCount - 1;
    for (int64_t first = 0; layout != kUngrouped && first + span <= lineCount; first += span) {
        lines[first].item = group;
        lines[first + span - 1].item = groupEnd;
    }
    return company.New({.type = TVIEW_SALES_RECEIPT,
                        .customer = company.customers.Add({.name = "Customer"}),
                        .amount = price,
                        .paymentMethod = company.MethodOf(PayMethod::kVisa),
                        .lines = std::move(lines)});
}

// Times the full path of a payment: creation by the factory, prefilling from the sale, sending,
// and destruction at the end of the iteration.
void WholeCharge(benchmark::State& state) {
    standin::World world;
    CTransaction& sale = SalesReceipt(3, kUngrouped);
    for (auto _ : state) {
        ReceivePayment* made = nullptr;
        PaymentFactory::ThePaymentFactory().CreatePayment(sale, &made, nullptr);
        // The factory hands out a raw pointer, which is owned from here on. The cast relies on the
        // receipt's Visa method, for which a card payment is made.
        const std::unique_ptr<CreditCardPayment> payment(static_cast<CreditCardPayment*>(made));
        payment->PrefillPaymentRecord(sale.GetCustomerForUpdate(), sale, standin::TestCard::kVisa);
        payment->Send(nullptr, nullptr);
        // Keeps windows from piling up over the iterations, which would make later ones differ
        // from earlier ones.
        The<standin::Browsers>().Windows().clear();
    }
    // The World is new for each run of this function, so the booked total must match this run
    // alone: 1,000 iterations at 12.50 make 1,250,000 cents.
    if (The<standin::PaymentService>().NetCents() != state.iterations() * sale.GetAmount().InCents())
        state.SkipWithError("a charge was not booked");
}
BENCHMARK(WholeCharge)->Unit(benchmark::kMicrosecond);

// The receipt is built before the loop, so only the text builder is timed. The function pointer
// lets both versions share this body.
void Level3Text(benchmark::State& state, std::string (*build)(const CTransaction&), Layout layout) {
    standin::World world;
    const CTransaction& sale = SalesReceipt(state.range(0), layout);
    for (auto _ : state)
        benchmark::DoNotOptimize(build(sale));
}

// Ten times the lines should take about ten times as long if the growth is linear.
void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(Level3Text, V1, GetL3JSON, kUngrouped)->Apply(Sizes);
BENCHMARK_CAPTURE(Level3Text, V2, GetL3JSONV2, kUngrouped)->Apply(Sizes);
// The two grouped layouts use the same line counts as the ungrouped V2 case, so a difference in
// time comes from the groups.
BENCHMARK_CAPTURE(Level3Text, V2GroupsOfTen, GetL3JSONV2, kGroupsOfTen)->Apply(Sizes);
BENCHMARK_CAPTURE(Level3Text, V2OneGroup, GetL3JSONV2, kOneGroup)->Apply(Sizes);

}  // namespace
