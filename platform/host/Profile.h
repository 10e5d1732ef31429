// HostKernel: the profile values, among them the company's subscriptions ("Services.<code>.Status").
#pragma once

#include "platform/windows/Automation.h"
#include "platform/windows/Com.h"

struct INamedDataValueNotificationCpp : IUnknown {
    static constexpr IID kIid = MakeGuid("{5B0C7E21-3F64-4D1A-9C52-7A1E08D4B6F3}");

    virtual HRESULT OnValueChanged(const char* name, VARIANT value) = 0;
};

// Counts the references of a watcher made on the heap. It starts with none and is deleted when the last
// one is released.
class ZQ_EXPORT CBaseNamedDataValueNotificationCpp : public INamedDataValueNotificationCpp {
public:
    CBaseNamedDataValueNotificationCpp(const CBaseNamedDataValueNotificationCpp&) = delete;
    CBaseNamedDataValueNotificationCpp& operator=(const CBaseNamedDataValueNotificationCpp&) = delete;

    HRESULT QueryInterface(const IID& iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

protected:
    CBaseNamedDataValueNotificationCpp() = default;
    virtual ~CBaseNamedDataValueNotificationCpp() = default;

private:
    ULONG m_references = 0;
};

class CProfileManager {
public:
    // Never null; the host keeps the manager.
    static CProfileManager* Create();

    // Reading a value that was never set fails and leaves `value` as it is.
    virtual HRESULT GetValue(const char* name, VARIANT* value) = 0;
    // Each watch holds one reference to the watcher until it is stopped.
    virtual HRESULT WatchValue(const char* name, INamedDataValueNotificationCpp* watcher,
                               int64_t* cookie) = 0;
    virtual HRESULT StopWatchingValue(const char* name, int32_t cookie) = 0;

protected:
    ~CProfileManager() = default;
};

enum class PMServiceStatus { kNone = 0, kPending = 3, kActive = 4 };

struct CProfileManagerHelper {
    static PMServiceStatus GetServiceStatus(const char* serviceCode);
    static HRESULT SetValue(const char* name, const VARIANT& value, bool notifyWatchers);
};
