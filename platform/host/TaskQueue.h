// HostJobQueue: tasks that the host keeps in the company's database and runs later.
#pragma once

#include <map>
#include <stdexcept>
#include <vector>

#include "platform/host/Status.h"
#include "platform/shared/TString.h"

namespace DBTaskQueue {

// Both kinds of number are stored with the task.
enum class TASK_TYPE : uint32_t {
    kNone = 0,
    kSalesTaxItemChanged = 4,
    kCustomerChanged = 5,
    kItemChanged = 6,
    kRebillEligibility = 9,
    kSalesTaxPreferenceChanged = 10,
    kReceiptUpload = 13,
};

enum class LINKED_ENTITY_TYPE : uint32_t {
    kNone = 0,
    kSalesTaxItem = 2,
    kItem = 3,
    kCustomer = 4,
    kPayment = 5,
};

class ZQ_EXPORT CTaskQueueException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DBTaskQueueManagement {
    static bool IsTaskQueueFeatureEnabled();

    // Times read "2025-03-20 10:00:00". The status's text is "Succeeded" exactly when the task was
    // added. Both may throw CTaskQueueException.
    static Util::Status AddGlobalTask(TASK_TYPE type, const char* data, const char* id,
                                      LINKED_ENTITY_TYPE linked, const char* start, uint16_t priority,
                                      const char* expiry);
    // For a task that only this computer can carry out.
    static Util::Status AddMachineSpecificTask(TASK_TYPE type, const char* data, const char* id,
                                               LINKED_ENTITY_TYPE linked, const char* start,
                                               uint16_t priority, const char* expiry);

    // The queue's settings of those keys that have one.
    static bool GetTQMapData(const std::vector<Util::TString>& keys,
                             std::map<Util::TString, Util::TString>& values);
};

}  // namespace DBTaskQueue

// HostToolkit: times in the form that the queue takes.
enum class TimePeriod { kMinutes = 1, kDays = 3 };
inline constexpr size_t kUtcDateSize = 50;
void CreateCurrentDateInUTC(char (&text)[kUtcDateSize]);
void CreateFutureDateInUTC(int count, TimePeriod period, char (&text)[kUtcDateSize]);

// What the queue knows this computer by.
Util::TString GetMachineID();
