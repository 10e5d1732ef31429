// The database task queue. It keeps what it is given and runs nothing.
// Faults: "DBTaskQueueManagement::AddTask" refuses a task, "DBTaskQueueManagement::Connect" makes
// adding one throw, and "DBTaskQueueManagement::GetTQMapData".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/host/TaskQueue.h"

namespace standin {

struct TaskQueue {
    struct Task {
        DBTaskQueue::TASK_TYPE type;
        std::string data;
        std::string id;
        DBTaskQueue::LINKED_ENTITY_TYPE linked;
        std::string start;
        uint16_t priority;
        std::string expiry;
        bool machineSpecific;
    };

    bool enabled = true;
    std::map<std::string, std::string> settings;
    std::vector<Task> tasks;
};

}  // namespace standin
