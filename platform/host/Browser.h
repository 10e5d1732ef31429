// HostBrowser: the legacy embedded browser and the Chromium-based one.
#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows/Types.h"

class ZQWebBrowser;

namespace BrowserEvent {
inline constexpr uint32_t kClosing = 500;
inline constexpr uint32_t kNavigating = 501;  // The text is the address, here and for kNavigated.
inline constexpr uint32_t kPageChanged = 502;
inline constexpr uint32_t kNewWindow = 504;
inline constexpr uint32_t kNavigated = 506;
}  // namespace BrowserEvent

namespace BrowserAnswer {
inline constexpr int64_t kRefuse = 0;
inline constexpr int64_t kProceed = 1;
inline constexpr int64_t kCloseWindow = 4;
}  // namespace BrowserAnswer

namespace BrowserStyle {
inline constexpr uint32_t kDialog = 0x7FB1;
inline constexpr uint32_t kOverlay = 0x7F81;
}  // namespace BrowserStyle

// The text may be null.
using BrowserCallback = int64_t (*)(uint32_t event, const char* text, ZQWebBrowser* browser);

// A window of the legacy browser. Made on the heap, it belongs to the host, which deletes it some time
// after it has closed. Its maker may delete one that is not open.
class ZQWebBrowser final {
public:
    static constexpr int kDefaultSize = -1;

    // `style` is also the window's id. The callback may be null.
    ZQWebBrowser(HINSTANCE module, uint32_t style, BrowserCallback callback, HWND parent = nullptr,
                 int positionId = 0, bool resizable = false, uint32_t options = 0);
    ZQWebBrowser(const ZQWebBrowser&) = delete;
    ZQWebBrowser& operator=(const ZQWebBrowser&) = delete;
    ~ZQWebBrowser();

    static void* operator new(size_t size);
    static void* operator new(size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* block);

    // Gives 0 when the window opened. A modal window has closed again by then.
    int StartBrowsing(const char* address, int width, int height, int modal, int reserved1 = 0,
                      int reserved2 = 0);
    void SetTitle(const char* title);
    void SetStartingScreenOffset(int x, int y);
    void SetOverlay(bool overlay);
    void SetFixedSize(bool fixed);
    // 1 while the page is busy, 0 afterwards.
    void SetUIOptions2(uint32_t options);

    // Null unless the window is open.
    HWND GetWindowHandle() const;

    // For the callback; null at first.
    void* GetCallerData() const { return m_callerData; }
    void SetCallerData(void* data) { m_callerData = data; }

private:
    void* m_callerData = nullptr;
};

enum class CEF_BROWSER_EVENT_CODE { kNavigated = 2, kClosed = 4 };
enum class CEF_BROWSER_RETURN_CODE { kProceed = 1 };

// A window of the Chromium-based browser, as its callback sees it.
class AppShellBrowser {
public:
    explicit AppShellBrowser(void* refCon) : m_refCon(refCon) {}

    void* GetRefCon() const { return m_refCon; }

private:
    void* m_refCon;
};

using AppShellBrowserCallback = CEF_BROWSER_RETURN_CODE (*)(CEF_BROWSER_EVENT_CODE event, std::string& text,
                                                            AppShellBrowser* browser);

// Takes the arguments of the host command "zqw:browser". The window outlives its builder.
class AppShellBrowserBuilder {
public:
    void SetStringArgument(const std::string& name, const std::string& value) {
        m_arguments.emplace_back(name, value);
    }
    void RegisterBrowserCallback(AppShellBrowserCallback callback) { m_callback = callback; }
    void SetRefCon(void* refCon) { m_refCon = refCon; }

    // Whether the window opened.
    bool LaunchBrowser();

private:
    std::vector<std::pair<std::string, std::string>> m_arguments;
    AppShellBrowserCallback m_callback = nullptr;
    void* m_refCon = nullptr;
};
