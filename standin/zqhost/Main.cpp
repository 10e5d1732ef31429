// zqhost plays the host: it starts the library, opens a sample company, works, closes it and shuts down.
#include <cstdio>
#include <string>
#include <vector>

#include "standin/Journal.h"
#include "standin/host/Bridge.h"
#include "standin/host/Commands.h"
#include "standin/host/EntryForms.h"
#include "standin/host/PageBridge.h"
#include "standin/zqhost/Application.h"
#include "standin/zqhost/Chapter.h"
#include "standin/zqhost/CommandLine.h"
#include "standin/zqhost/PageExports.h"

namespace zqhost {
namespace {

using standin::The;

enum ExitCode { kSuccess = 0, kFailure = 1, kWrongUsage = 2 };

constexpr int32_t kDefaultSize = 25;
constexpr int32_t kLargestSize = 1'000'000;

constexpr const char* kHelp = R"(usage: zqhost [--size N] [VERB]

Plays the host of the payments library, on a sample company.

  (no verb)           walk through a merchant's day
  commands            list the URIs of the registered commands
  command URI         run one, such as 'zqw:get_customer_list?BatchSize=2', and print
                      its result and what reached the page or the browser
  call EXPORT ARG...  call a page export and print its reply

  --size N            give the company N customers, items and transactions (default 25)
  --help              print this text

The exit code is 0 on success, 1 when the work fails and 2 for a wrong command line.

Page exports (BROWSER is any text; dates read 3/31/2025):
)";

void PrintHelp() {
    std::fputs(kHelp, stdout);
    for (const std::string& usage : PageExportUsages())
        std::printf("  %s\n", usage.c_str());
}

bool WalkThrough(Words) {
    RunChapters();
    if (FailedSteps() == 0)
        std::puts("Every step went well.");
    else
        std::printf("Steps that went wrong: %d.\n", FailedSteps());
    return FailedSteps() == 0;
}

bool ListCommands(Words) {
    for (const std::string& uri : The<standin::Commands>().Uris())
        std::puts(uri.c_str());
    return true;
}

void PrintWhatArrived() {
    for (const std::string& text : The<standin::Journal>().Texts(standin::Journal::kShown))
        std::printf("shown: %s\n", text.c_str());
    for (const auto& form : The<standin::EntryForms>().requests)
        std::printf("form: view %d, code %d, arguments \"%s\"\n", form.view, form.code,
                    form.arguments.ToString().c_str());
    for (const auto& delivery : The<standin::PageBridge>().deliveries) {
        std::printf("page: %s\n", delivery.method.c_str());
        for (const std::string& text : delivery.texts)
            std::printf("  %s\n", text.c_str());
    }
    for (const auto& script : The<standin::Bridge>().scripts)
        std::printf("script: %s\n", script.text.c_str());
    for (const auto& request : The<standin::Bridge>().fundingRequests)
        std::printf("funding: %s, %s, %s\n", request.source.c_str(), request.track.c_str(),
                    request.loanType.c_str());
}

bool RunOneCommand(Words operands) {
    const CCommandAndArgs command(operands[0]);
    if (!The<standin::Commands>().Find(command.Uri()))
        throw UsageError("there is no command '" + command.Uri() + "'; 'zqhost commands' lists them");

    The<standin::Journal>().Clear();
    const HRESULT result = ExecuteCommand(command);
    std::printf("result: 0x%08X\n", static_cast<uint32_t>(result));
    PrintWhatArrived();
    return SUCCEEDED(result);
}

bool CallOneExport(Words operands) {
    std::puts(CallPageExport(operands[0], {operands.begin() + 1, operands.end()}).c_str());
    return true;
}

struct Job {
    int32_t size = kDefaultSize;
    bool (*work)(Words operands) = WalkThrough;
    Words operands;
};

int32_t ReadSize(Words words) {
    const int32_t size = words.empty() ? -1 : ToNumber(words[0]);
    if (size < 0 || size > kLargestSize)
        throw UsageError("--size takes a number from 0 to " + std::to_string(kLargestSize));
    return size;
}

Job ReadJob(Words words) {
    Job job;
    if (!words.empty() && words[0] == "--size") {
        job.size = ReadSize(words.subspan(1));
        words = words.subspan(2);
    }
    if (words.empty()) return job;

    const std::string& verb = words[0];
    job.operands = words.subspan(1);
    if (verb == "commands") {
        if (!job.operands.empty()) throw UsageError("usage: zqhost commands");
        job.work = ListCommands;
    } else if (verb == "command") {
        if (job.operands.size() != 1) throw UsageError("usage: zqhost command URI");
        job.work = RunOneCommand;
    } else if (verb == "call") {
        if (job.operands.empty()) throw UsageError("usage: zqhost call EXPORT ARG...");
        job.work = CallOneExport;
    } else {
        throw UsageError("there is no verb '" + verb + "'; try 'zqhost --help'");
    }
    return job;
}

bool Run(const Job& job) {
    standin::World world;
    auto& company = world.Get<standin::Company>();
    company.state = standin::Company::State::kClosed;
    company.AddStandardLists();
    company.AddSample(job.size);
    company.SettleSample();

    standin::Application application;
    if (FAILED(application.StartResult())) throw std::runtime_error("the library did not start");
    company.Open();
    const bool wentWell = job.work(job.operands);
    if (FAILED(application.Stop())) throw std::runtime_error("the library did not shut down cleanly");
    return wentWell;
}

int Fail(const std::exception& error, ExitCode code) {
    std::fprintf(stderr, "zqhost: %s\n", error.what());
    return code;
}

int Main(Words words) {
    if (!words.empty() && words[0] == "--help") {
        PrintHelp();
        return kSuccess;
    }
    try {
        return Run(ReadJob(words)) ? kSuccess : kFailure;
    } catch (const UsageError& error) {
        return Fail(error, kWrongUsage);
    } catch (const std::exception& error) {
        return Fail(error, kFailure);
    }
}

}  // namespace
}  // namespace zqhost

int main(int count, char** words) {
    return zqhost::Main(std::vector<std::string>(words + 1, words + count));
}
