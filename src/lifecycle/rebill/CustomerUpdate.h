#pragma once

#include "src/lifecycle/rebill/AbstractAddRebillTask.h"
#include "src/lifecycle/rebill/RebillFields.h"

// Reports a changed customer, together with the customer's sales-tax item. The service knows no jobs: an
// edited job, such as a customer who has just become one, is reported as deleted.
class CustomerUpdate final : public CAbstractAddRebillTask {
public:
    bool IsEligible(const CAbstractEdListElement& element) const override;

private:
    bool IsEnabledByTaskQueue(CUSTOMER_ITEM_OPERATION operation) const override;
    bool CollectFields(const CAbstractEdListElement& element, CUSTOMER_ITEM_OPERATION operation) override;
    bool HasChanges(CUSTOMER_ITEM_OPERATION operation) const override;
    Util::TString BuildTaskData() const override;
    DBTaskQueue::TASK_TYPE GetTaskType() const override { return DBTaskQueue::TASK_TYPE::kCustomerChanged; }
    DBTaskQueue::LINKED_ENTITY_TYPE GetLinkedEntityType() const override {
        return DBTaskQueue::LINKED_ENTITY_TYPE::kCustomer;
    }

    RebillChange m_customer;
    RebillChange m_salesTax;
};
