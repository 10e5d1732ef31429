// The host's task queue, as the recurring-billing feed uses it. The host runs the tasks later, and
// nothing here learns their outcome.
#pragma once

#include <initializer_list>

#include "platform/host/TaskQueue.h"

enum class CUSTOMER_ITEM_OPERATION { kNone, kCreate, kUpdate, kDelete };

// The defaults are those of a change that concerns no record.
struct RebillTask {
    DBTaskQueue::TASK_TYPE type;
    Util::TString data;
    Util::TString id = "NO_ID";
    DBTaskQueue::LINKED_ENTITY_TYPE linked = DBTaskQueue::LINKED_ENTITY_TYPE::kNone;
    int delayMinutes = 0;
    uint16_t priority = 8;
    int lifetimeDays = 45;
};

// E_FAIL when the queue refuses the task or throws its own exception, which is logged.
HRESULT QueueRebillTask(const RebillTask& task);

// The keys of the queue's flags that let one kind of record through.
struct SendFlags {
    const char* create;
    const char* update;  // Also governs deleting.
};

// Whether the company has said that it is no recurring-billing merchant.
bool IsRebillDeclined();

// Judges the operation by the flags `own`, which are among those `asked`. A queue that holds none of the
// flags asked for lets everything through.
bool IsRebillOperationWanted(CUSTOMER_ITEM_OPERATION operation, const SendFlags& own,
                             std::initializer_list<SendFlags> asked);
