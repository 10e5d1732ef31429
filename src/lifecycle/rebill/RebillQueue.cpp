#include "src/lifecycle/rebill/RebillQueue.h"

#include "src/support/Log.h"

using DBTaskQueue::DBTaskQueueManagement;
using Util::TString;

namespace {

constexpr const char* kMerchant = "REBILL_MERCHANT";
constexpr const char* kVersion2 = "REBILL_V2ENABLED";

}  // namespace

HRESULT QueueRebillTask(const RebillTask& task) {
    try {
        char start[kUtcDateSize] = {};
        if (task.delayMinutes == 0)
            CreateCurrentDateInUTC(start);
        else
            CreateFutureDateInUTC(task.delayMinutes, TimePeriod::kMinutes, start);
        char expiry[kUtcDateSize] = {};
        CreateFutureDateInUTC(task.lifetimeDays, TimePeriod::kDays, expiry);

        const Util::Status status = DBTaskQueueManagement::AddGlobalTask(
            task.type, task.data.c_str(), task.id.c_str(), task.linked, start, task.priority, expiry);
        return status.GetFormatStr() == "Succeeded" ? S_OK : E_FAIL;
    } catch (const DBTaskQueue::CTaskQueueException&) {
        ZQ_LOG_ERROR("Unable to add  rebill task ");
        return E_FAIL;
    }
}

bool IsRebillDeclined() {
    std::map<TString, TString> flags;
    DBTaskQueueManagement::GetTQMapData({kMerchant}, flags);
    return flags[kMerchant] == "false";
}

bool IsRebillOperationWanted(CUSTOMER_ITEM_OPERATION operation, const SendFlags& own,
                             std::initializer_list<SendFlags> asked) {
    std::vector<TString> keys = {kMerchant, kVersion2};
    for (const SendFlags& pair : asked)
        keys.insert(keys.end(), {pair.create, pair.update});

    std::map<TString, TString> flags;
    if (DBTaskQueueManagement::GetTQMapData(keys, flags) && flags.empty()) return true;
    if (flags[kMerchant] == "false") return false;
    // The service's first version has no flags of its own for each kind of record.
    if (flags[kVersion2] == "false") return true;
    const char* send = operation == CUSTOMER_ITEM_OPERATION::kCreate ? own.create : own.update;
    return flags[kMerchant] == "true" && flags[send] == "true";
}
