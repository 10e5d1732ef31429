#include "standin/host/TaskQueue.h"

#include "standin/Faults.h"
#include "standin/World.h"

using standin::Fails;
using standin::TaskQueue;
using standin::The;

namespace DBTaskQueue {
namespace {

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

bool DBTaskQueueManagement::GetTQMapData(std::vector<Util::TString> keys,
                                         std::map<Util::TString, Util::TString>& values) {
    if (Fails("DBTaskQueueManagement::GetTQMapData")) return false;
    const auto& settings = The<TaskQueue>().settings;
    for (const Util::TString& key : keys)
        if (const auto setting = settings.find(key.str()); setting != settings.end())
            values[key] = setting->second;
    return true;
}

}  // namespace DBTaskQueue

Util::TString GetMachineID() {
    return "FRONT-DESK";
}
