#pragma once

#include "src/lifecycle/rebill/AbstractAddRebillTask.h"
#include "src/lifecycle/rebill/RebillFields.h"

// Reports a changed item: a sales-tax item or group as one kind of task, a line item as another.
class CItemUpdate final : public CAbstractAddRebillTask {
public:
    bool IsEligible(const CAbstractEdListElement& element) const override;

    // Also for a customer's sales-tax item, where either state may name none. Nothing is sent of no item.
    static RebillChange SalesTaxChange(const CItem& item, const CItem& old);

private:
    void Configure(const CAbstractEdListElement& element) override;
    bool IsEnabledByTaskQueue(CUSTOMER_ITEM_OPERATION operation) const override;
    bool CollectFields(const CAbstractEdListElement& element, CUSTOMER_ITEM_OPERATION operation) override;
    bool HasChanges(CUSTOMER_ITEM_OPERATION operation) const override;
    Util::TString BuildTaskData() const override;
    DBTaskQueue::TASK_TYPE GetTaskType() const override;
    DBTaskQueue::LINKED_ENTITY_TYPE GetLinkedEntityType() const override;

    bool m_isSalesTax = false;
    RebillChange m_change;
};
