// HostStore and HostKernel: the company file as a whole.
#pragma once

#include <span>

#include "platform/host/Status.h"

bool SystemIsOpen();
bool SystemIsClosing();
// Open, and neither still opening nor closing.
bool SystemIsReallyOpen();

namespace DBMgr {

class IDBFileMgr {
public:
    enum FileProperty { kRealmId = 76 };

    // The id under which the payment service knows the company file. A failure leaves `id` as it is.
    virtual Util::Status GetAuthId(Util::TString& id) = 0;
    virtual Util::Status SetAuthId(const Util::TString& id) = 0;
    // The text is cut to the buffer.
    virtual Util::Status GetFileProperty(FileProperty property, std::span<char> buffer) = 0;
    virtual Util::Status SetRealmId(const Util::TString& id) = 0;

protected:
    ~IDBFileMgr() = default;
};

struct DBManager {
    // Null while no company file is open.
    static IDBFileMgr* GetActiveFileMgr();
};

}  // namespace DBMgr
