// HostKernel: the application-context manager, which gathers named values from its data sources.
#pragma once

#include "platform/host/Status.h"
#include "platform/host/Variant.h"
#include "platform/shared/Notify.h"

namespace Util {

class ZQ_EXPORT SystemObject {
public:
    virtual ~SystemObject() = default;
};

class SystemObjectRegistrar {
public:
    static SystemObjectRegistrar& instance();

    // Null when nothing is registered under the name. The host keeps the object.
    SystemObject* Find(const char* name) const;
};

}  // namespace Util

namespace ACM {

class ZQ_EXPORT IContextDataSource {
public:
    virtual Util::Status GetValue(Util::TString key, Util::Variant& value) = 0;
    virtual bool IsDebugCDS() const = 0;

protected:
    ~IContextDataSource() = default;
};

class ZQ_EXPORT IAppContextManager : public Util::SystemObject {
public:
    static constexpr const char* kName = "ACM::IAppContextManager";

    // A pattern is a prefix followed by "*". The source must stay alive until it is unregistered.
    virtual Util::Status RegisterDataSource(const Util::TString& pattern, IContextDataSource* source) = 0;
    virtual Util::Status UnregisterDataSource(const Util::TString& pattern) = 0;
};

}  // namespace ACM

// The host invites its components to send usage events.
struct ZQ_EXPORT CNotifyTracking {
    static constexpr int32_t kReportContextData = 5;

    int32_t kind = 0;
};
ZQ_DECLARE_NOTIFICATION(CNotifyTracking);
