// Each line of the input runs one command: its first byte picks the command, and the rest is the query.
#include <cstdlib>
#include <string_view>

#include "src/commands/ScannedCheckLocks.h"
#include "src/pagedata/DepositsAndFeesCommands.h"
#include "standin/Journal.h"
#include "standin/host/Commands.h"
#include "standin/zqhost/Application.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    standin::World world;
    world.Get<standin::Journal>().StopRecording();
    auto& company = world.Get<standin::Company>();
    company.AddStandardLists();
    company.AddSample(3);
    const standin::Application application;
    company.Open();

    // The menus add this command once in a process, and every input has a World of its own.
    auto& commands = world.Get<standin::Commands>();
    if (!commands.Find(CRecordDepositsAndFeesCommand::kUri))
        ZQCommands.Add(std::make_unique<CRecordDepositsAndFeesCommand>());
    const std::vector<std::string> uris = commands.Uris();

    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const std::string& uri = uris[static_cast<uint8_t>(input[0]) % uris.size()];
        const std::string_view query = input.substr(1, input.find('\n', 1) - 1);
        input.remove_prefix(std::min(query.size() + 2, input.size()));
        standin::RunCommand(uri + "?" + std::string(query));
    }

    ReleaseScannedCheckLocks();
    if (company.OpenTransactions() != 0 || company.locks.Held() != 0) std::abort();
    return 0;
}
