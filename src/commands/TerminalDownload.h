#pragma once

#include "platform/host/Commands.h"
#include "src/commands/PageLock.h"

// Opens the page that downloads the payments taken on a card terminal, and keeps other users out of it
// while it is open. All commands of this class share one window. Execute always gives S_OK.
class CTerminalDownloadCommand : public ZQCommand {
public:
    explicit CTerminalDownloadCommand(const Util::TString& name);
    ~CTerminalDownloadCommand() override;

    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const override;

private:
    HRESULT ExecuteImpl() const;

    mutable PageLock m_lock{LockedFeature::kTerminalDownload};
};
