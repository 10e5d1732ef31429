// The listeners run inside every save of the host: one change of a customer may cost at most twice as
// much among 100,000 customers as among 1,000.
#include <benchmark/benchmark.h>

#include "standin/Journal.h"
#include "standin/host/Profile.h"
#include "standin/host/TaskQueue.h"
#include "standin/zqhost/Application.h"

namespace {

void EditCustomer(benchmark::State& state) {
    standin::World world;
    world.Get<standin::Journal>().StopRecording();
    const standin::Application application;
    world.Get<standin::Profile>().Subscribe("MRCHCARD");
    auto& company = world.Get<standin::Company>();
    auto& tasks = world.Get<standin::TaskQueue>().tasks;

    const auto size = static_cast<RecNum>(state.range(0));
    const RecNum tax = company.items.Add({.name = "State tax", .type = ItemType::kSalesTax});
    for (RecNum i = 1; i <= size; ++i)
        company.customers.Add({.name = "Customer " + std::to_string(i), .taxItem = tax});

    // A prime stride spreads the edits over the whole list.
    constexpr uint64_t kStride = 7919;
    uint64_t edit = 0;
    for (auto _ : state) {
        tasks.clear();
        company.customers.Edit(
            static_cast<RecNum>(++edit * kStride % size + 1),
            [&](standin::Customer& record) { record.accountNumber = std::to_string(edit); });
    }
    if (tasks.size() != 1) state.SkipWithError("the edit queued no task");
}

BENCHMARK(EditCustomer)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
