#pragma once

#include <memory>

#include "platform/host/Commands.h"
#include "src/commands/PageLock.h"

class CheckScanningDataTransChangedHandler;
class DataPrefsChangedHandler;
class ZQWebBrowser;

// Opens the check-scanning window, or brings it forward. While it is open, other users are kept out of check
// scanning, the page hears of every scanned check that is saved, and the host's one-time messages are held
// back. Execute always gives S_OK.
class StartCheckScanning : public ZQCommand {
public:
    StartCheckScanning();
    ~StartCheckScanning() override;

    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const override;

private:
    static int64_t CloseScanChecksUIBrowserCallback(uint32_t event, const char* text, ZQWebBrowser* browser);

    void ExecuteImpl() const;
    void StopListening() const;
    // Gives up all that is held for the window.
    void EndScanning() const;

    mutable std::unique_ptr<CheckScanningDataTransChangedHandler> m_transChangedHandler;
    mutable std::unique_ptr<DataPrefsChangedHandler> m_prefsChangedHandler;
    mutable PageLock m_lock{LockedFeature::kCheckScanning};
};
