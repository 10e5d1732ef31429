#pragma once

#include <memory>

#include "platform/host/Roster.h"
#include "src/lifecycle/rebill/RebillQueue.h"

// Turns one change of a list element into a task for the recurring-billing service. An object serves one
// notification, on the user-interface thread.
class CAbstractAddRebillTask {
public:
    virtual ~CAbstractAddRebillTask() = default;

    // Whether the element is of the kind that this task reports.
    virtual bool IsEligible(const CAbstractEdListElement& element) const = 0;

    // For an eligible element. E_FAIL when nothing was queued: the change is not wanted, touches no
    // watched field, or the queue did not take it.
    HRESULT AddRebillTask(const CAbstractEdListElement& element, CUSTOMER_ITEM_OPERATION operation);

private:
    // The steps, in the order in which they run.
    virtual void Configure(const CAbstractEdListElement&) {}
    virtual bool IsEnabledByTaskQueue(CUSTOMER_ITEM_OPERATION operation) const = 0;
    virtual bool CollectFields(const CAbstractEdListElement& element, CUSTOMER_ITEM_OPERATION operation) = 0;
    virtual bool HasChanges(CUSTOMER_ITEM_OPERATION operation) const = 0;
    virtual Util::TString BuildTaskData() const = 0;
    virtual DBTaskQueue::TASK_TYPE GetTaskType() const = 0;
    virtual DBTaskQueue::LINKED_ENTITY_TYPE GetLinkedEntityType() const = 0;
};

// An element as it was before the change that is being notified: its pre-change copy or, without one,
// what the file holds.
class PreviousState {
public:
    explicit PreviousState(const CAbstractEdListElement& element);

    // Null when there is neither.
    template <class Element>
    const Element* As() const {
        return dynamic_cast<const Element*>(m_copy ? m_copy : m_stored.get());
    }

private:
    const CAbstractEdListElement* m_copy;
    std::unique_ptr<CAbstractEdListElement> m_stored;
};
