/*
 * Appends the tasks it is given to the list in the shared TaskQueue, in the order of the calls,
 * and answers questions about the queue from the same object. Both kinds of task go through one
 * helper and differ only in their last flag. The date functions write UTC text based on the time
 * of standin::Clock.
 */
#include "standin/host/TaskQueue.h"

#include "platform/host/Date.h"
#include "standin/Faults.h"
#include "standin/World.h"
#include "standin/windows/Clock.h"

using standin::Fails;
using standin::TaskQueue;
using standin::The;

namespace DBTaskQueue {
namespace {

// A failed connection is thrown, but a refused task comes back as a status, so a caller has to
// handle both. The connection is tested first and wins when both faults are set.
Util::Status Add(TaskQueue::Task task) {
    if (Fails("DBTaskQueueManagement::Connect"))
        throw CTaskQueueException("The task queue cannot be reached");
    if (Fails("DBTaskQueueManagement::AddTask")) return {E_FAIL, "The task was not added"};
    The<TaskQueue>().tasks.push_back(std::move(task));
    return {};
}

}  // namespace

bool DBTaskQueueManagement::IsTaskQueueFeatureEnabled() {
    return The<TaskQueue>().enabled;
}

Util::Status DBTaskQueueManagement::AddGlobalTask(TASK_TYPE type, const char* data, const char* id,
                                                  LINKED_ENTITY_TYPE linked, const char* start,
                                                  uint16_t priority, const char* expiry) {
    return Add({type, data, id, linked, start, priority, expiry, false});
}

Util::Status DBTaskQueueManagement::AddMachineSpecificTask(TASK_TYPE type, const char* data, const char* id,
                                                           LINKED_ENTITY_TYPE linked, const char* start,
                                                           uint16_t priority, const char* expiry) {
    return Add({type, data, id, linked, start, priority, expiry, true});
}

bool DBTaskQueueManagement::GetTQMapData(const std::vector<Util::TString>& keys,
                                         std::map<Util::TString, Util::TString>& values) {
    if (Fails("DBTaskQueueManagement::GetTQMapData")) return false;
    const auto& settings = The<TaskQueue>().settings;
    // A key without a setting is skipped and the call still succeeds, so callers must look for
    // each key in values.
    for (const Util::TString& key : keys)
        if (const auto setting = settings.find(key.str()); setting != settings.end())
            values[key] = setting->second;
    return true;
}

}  // namespace DBTaskQueue

void CreateCurrentDateInUTC(char (&text)[kUtcDateSize]) {
    CreateFutureDateInUTC(0, TimePeriod::kMinutes, text);
}

void CreateFutureDateInUTC(int count, TimePeriod period, char (&text)[kUtcDateSize]) {
    // Every period other than kDays counts as minutes. Two days add 2 * 86400 = 172800 seconds.
    const std::chrono::seconds unit =
        period == TimePeriod::kDays ? std::chrono::days(1) : std::chrono::minutes(1);
    const std::tm utc =
        SystemTimeAndTimeTConverter::gmtime(The<standin::Clock>().Seconds() + count * unit.count());
    // The parameter is a reference to an array, so sizeof gives its real size. A four-digit year
    // makes 19 characters plus the closing zero.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
}

Util::TString GetMachineID() {
    return "FRONT-DESK";
}
