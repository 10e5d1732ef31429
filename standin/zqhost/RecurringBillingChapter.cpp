#include "standin/World.h"
#include "standin/host/Commands.h"
#include "standin/host/Company.h"
#include "standin/host/TaskQueue.h"
#include "standin/zqhost/Chapter.h"

namespace zqhost {
namespace {

using DBTaskQueue::TASK_TYPE;
using standin::Customer;
using standin::The;

void FeedRecurringBilling() {
    auto& customers = The<standin::Company>().customers;
    const auto& tasks = The<standin::TaskQueue>().tasks;
    const RecNum customer = customers.Add({.name = "The \"Green\" Grocer", .email = "shop@example.invalid"});
    const size_t before = tasks.size();

    customers.Edit(customer, [](Customer& record) { record.phone = "555-0142"; });
    Step(tasks.size() == before, "A customer's new phone number is not watched, and queues nothing.");

    customers.Edit(customer, [](Customer& record) { record.email = "accounts@example.invalid"; });
    const bool queued = tasks.size() == before + 1 && tasks.back().type == TASK_TYPE::kCustomerChanged;
    const std::string data = queued ? tasks.back().data : "";
    Step(data.find(R"("email":"accounts@example.invalid")") != std::string::npos,
         "A new e-mail address becomes a queued task: %s", data.c_str());

    const HRESULT result =
        standin::RunCommand(R"(AddRebillEligibilityNotifyTask?RebillData={"eligible":true})");
    Step(result == S_OK && tasks.size() == before + 2 && tasks.back().type == TASK_TYPE::kRebillEligibility,
         "The host's eligibility notice joins it on the queue.");
}

const Chapter kChapter(Turn::kRecurringBilling, "Recurring billing", FeedRecurringBilling);

}  // namespace
}  // namespace zqhost
