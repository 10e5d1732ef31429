#include "standin/zqhost/Chapter.h"

#include <cstdio>
#include <exception>
#include <map>

#include "standin/Texts.h"
#include "standin/World.h"
#include "standin/host/DeferredWork.h"

namespace zqhost {
namespace {

struct Entry {
    const char* title;
    void (*run)();
};

std::multimap<Turn, Entry>& Chapters() {
    static std::multimap<Turn, Entry> chapters;
    return chapters;
}

int s_failedSteps = 0;

}  // namespace

Chapter::Chapter(Turn turn, const char* title, void (*run)()) {
    Chapters().emplace(turn, Entry{title, run});
}

bool Step(bool wentWell, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string line = standin::VPrintf(format, arguments);
    va_end(arguments);

    std::printf("  %s%s\n", wentWell ? "" : "FAILED: ", line.c_str());
    if (!wentWell) ++s_failedSteps;
    return wentWell;
}

void RunChapters() {
    for (const auto& [turn, chapter] : Chapters()) {
        std::printf("%s\n", chapter.title);
        try {
            chapter.run();
            standin::The<standin::DeferredWork>().RunAll();
        } catch (const std::exception& error) {
            Step(false, "the chapter broke off: %s", error.what());
        }
    }
}

int FailedSteps() {
    return s_failedSteps;
}

}  // namespace zqhost
