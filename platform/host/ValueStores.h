// HostKernel: stores of named VARIANT values.
#pragma once

#include "platform/windows/Automation.h"

class CPersistentAggregateValueManager {
public:
    enum Scope { kCompanyScope = 3 };
    enum SaveBehavior { kSaveNow = 1 };

    // Opens the store as it was last saved. The caller deletes it; null on failure.
    static CPersistentAggregateValueManager* Create(const char* name, Scope scope);
    virtual ~CPersistentAggregateValueManager() = default;

    // Reading a value that was never set fails and leaves `value` as it is.
    virtual HRESULT GetValue(const char* name, VARIANT* value) const = 0;
    virtual HRESULT SetValue(const char* name, const VARIANT& value) = 0;
    virtual HRESULT Save(SaveBehavior behavior) = 0;
};

struct CGlobalValueCache {
    // The company-wide store, which the host keeps and saves; null when there is none.
    static CPersistentAggregateValueManager* GetCache();
};
