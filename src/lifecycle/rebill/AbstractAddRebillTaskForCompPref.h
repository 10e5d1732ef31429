#pragma once

#include "src/lifecycle/rebill/RebillQueue.h"

class PrefsTag;

// Turns one change of the company's preferences into a task for the recurring-billing service. An object
// serves one notification, on the user-interface thread.
class CAbstractAddRebillTaskForCompPref {
public:
    virtual ~CAbstractAddRebillTaskForCompPref() = default;

    // E_FAIL when nothing was queued.
    HRESULT AddRebillTask(const PrefsTag& newPrefs, const PrefsTag& oldPrefs) {
        if (!IsEnabledByTaskQueue()) return E_FAIL;
        CollectFields(newPrefs, oldPrefs);
        return HasChanges() ? QueueRebillTask({.type = GetTaskType(), .data = BuildTaskData()}) : E_FAIL;
    }

private:
    virtual bool IsEnabledByTaskQueue() const = 0;
    virtual void CollectFields(const PrefsTag& newPrefs, const PrefsTag& oldPrefs) = 0;
    virtual bool HasChanges() const = 0;
    virtual Util::TString BuildTaskData() const = 0;
    virtual DBTaskQueue::TASK_TYPE GetTaskType() const = 0;
};
