// Pages that are shown in a browser window of the component's own. The host owns every such window.
#pragma once

#include <cstdint>

#include "platform/host/Browser.h"
#include "platform/shared/TString.h"

// The ids under which the host remembers each window's place.
enum class PageWindowId : uint32_t {
    kCheckScanning = 24112,
    kNewDepositsAndFees = 24240,
    kChecksLogin = 30849,
    kGettingStarted = 31105,
    kDepositsAndFees = 32640,
    kInterview = 32641,
    kTerminalDownload = 32672,
};

// Opens a further window on every call. E_FAIL when it does not open. The callback may be null.
HRESULT OpenPageWindow(PageWindowId id, BrowserCallback callback, const Util::TString& url);

// Remembers the window of a page that may be open only once. Define one at namespace scope.
class SingleInstanceWindow {
public:
    // False when no window is open.
    bool BringForward() const;

    // Makes the window, which is not yet shown. Its callback finds `owner` through Close.
    ZQWebBrowser& Create(PageWindowId id, BrowserCallback callback, void* owner);
    // Shows the window just made. When that fails, the window is forgotten and the result is E_FAIL.
    HRESULT Browse(const Util::TString& url, int width = ZQWebBrowser::kDefaultSize,
                   int height = ZQWebBrowser::kDefaultSize);

    bool Is(const ZQWebBrowser* browser) const { return m_browser && m_browser == browser; }
    // Forgets the window, and gives its owner, or null when that has gone.
    void* Close();
    // For the destructor of an owner, which the window may outlive.
    void Disown(const void* owner);

private:
    ZQWebBrowser* m_browser = nullptr;
    void* m_owner = nullptr;
};
