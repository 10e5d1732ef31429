#include "src/lifecycle/rebill/AbstractAddRebillTask.h"

#include "src/lifecycle/rebill/RebillFields.h"

namespace {

constexpr int kNewCustomerDelayMinutes = 5;

}  // namespace

HRESULT CAbstractAddRebillTask::AddRebillTask(const CAbstractEdListElement& element,
                                              CUSTOMER_ITEM_OPERATION operation) {
    Configure(element);
    if (operation == CUSTOMER_ITEM_OPERATION::kNone || !IsEnabledByTaskQueue(operation) ||
        !CollectFields(element, operation) || !HasChanges(operation))
        return E_FAIL;

    const bool isNewCustomer = operation == CUSTOMER_ITEM_OPERATION::kCreate &&
                               GetTaskType() == DBTaskQueue::TASK_TYPE::kCustomerChanged;
    return QueueRebillTask({.type = GetTaskType(),
                            .data = BuildTaskData(),
                            .id = Rebill::Id(element).value,
                            .linked = GetLinkedEntityType(),
                            .delayMinutes = isNewCustomer ? kNewCustomerDelayMinutes : 0});
}

PreviousState::PreviousState(const CAbstractEdListElement& element) : m_copy(element.GetPreChangeCopy()) {
    if (!m_copy)
        m_stored = EdListInstantiateClass(element.GetList(), element.GetRecNum(), FeatureType::kStoredState);
}
