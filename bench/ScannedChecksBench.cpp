// Locking and updating ten times the scanned checks may cost fifteen times the time.
#include <benchmark/benchmark.h>

#include "standin/Journal.h"
#include "standin/host/Commands.h"
#include "standin/host/PageBridge.h"
#include "standin/zqhost/Application.h"

namespace {

void LockAndUpdate(benchmark::State& state) {
    standin::World world;
    world.Get<standin::Journal>().StopRecording();
    const standin::Application application;
    auto& bridge = world.Get<standin::PageBridge>();

    std::string recNums;
    std::string serviceIds;
    // Builds three comma-separated lists of equal length, where entry n of each belongs to the
    // same check: "0,1,", the record numbers and "CK-0,CK-1,".
    for (int64_t offset = 0; offset < state.range(0); ++offset) {
        bridge.checkListOffsets += std::to_string(offset) + ",";
        recNums += std::to_string(world.Get<standin::Company>().Add({})) + ",";
        serviceIds += "CK-" + std::to_string(offset) + ",";
    }

    for (auto _ : state) {
        // Leaves only the last round's deliveries for the test after the loop.
        bridge.deliveries.clear();
        // Both commands take their values from this one field, so it must be filled anew before
        // each of them.
        bridge.checkListValues = recNums;
        standin::RunCommand("zqw:lock_zq_txns_for_scanned_checks?ListDelimiters=,&ArgsInline=N");
        bridge.checkListValues = serviceIds;
        standin::RunCommand("zqw:update_zq_txns_for_scanned_checks?ListDelimiters=,&ArgsInline=N");
    }
    // One round delivers exactly two results, the lock's and the update's. Both must be empty, so
    // an error text or a missing result fails the run.
    if (bridge.Received("IPageBridgeTool::SetCheckListResult") != std::vector<std::string>{"", ""})
        state.SkipWithError("some checks were not saved");
}

BENCHMARK(LockAndUpdate)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
