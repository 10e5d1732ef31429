// The windows of both browsers and of the app shell's widgets, and the pages that run in them.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host/Browser.h"
#include "standin/host/Forms.h"

namespace standin {

// How a window was opened, and the means for its page, or for a test, to act in it. It stays readable
// after it has closed.
class BrowserWindow {
public:
    // The command "zqw:browser" opens a kCommand window unless its argument "type" asks for kChromium.
    enum Kind { kLegacy, kCommand, kChromium, kWidget };
    using Arguments = std::vector<std::pair<std::string, std::string>>;

    Kind kind = kLegacy;
    std::string address;
    std::string title;
    bool modal = false;
    int width = 0;
    int height = 0;
    Arguments arguments;  // Of the command or the builder, in their order.

    // Of a legacy window only.
    uint32_t style = 0;
    std::optional<std::pair<int, int>> offset;
    bool overlay = false;
    bool fixedSize = false;
    uint32_t uiOptions = 0;

    // A window as the arguments of a command describe it.
    static BrowserWindow FromArguments(Kind kind, Arguments arguments);

    // Empty when absent. Names match without regard to case.
    std::string Argument(std::string_view name) const;
    // The decoded value of a key in the address's query.
    std::optional<std::string> Query(std::string_view key) const;

    bool IsOpen() const { return m_open; }
    HWND Handle() { return &m_window; }
    // Raises an event in a legacy window's callback, and closes the window when that is the answer.
    // Without a callback, or once closed, the answer is to proceed.
    int64_t Raise(uint32_t event, const char* text = nullptr);
    // Begins and completes a navigation.
    void Navigate(const std::string& target);
    // The user tries to close the window; false when the callback keeps it open.
    bool Close();

private:
    friend class Browsers;
    friend class ::ZQWebBrowser;
    friend class ::AppShellBrowserBuilder;

    void Vanish();

    HWND__ m_window;
    bool m_open = false;
    std::function<int64_t(uint32_t event, const char* text)> m_callback;
};

// Runs when its window has opened. A modal window is closed afterwards, whatever its callback says; any
// other stays open until it is closed or the World ends.
using Page = std::function<void(BrowserWindow&)>;

// Define one at namespace scope to serve every address that contains `addressPart`.
struct ServedPage {
    ServedPage(const char* addressPart, Page page);
};

// Fault names: "ZQWebBrowser" for making one with std::nothrow, "ZQWebBrowser::StartBrowsing",
// "AppShellBrowserBuilder::LaunchBrowser" and "zqw:browser".
class Browsers {
public:
    // Goes before every ServedPage and every earlier call. An empty page leaves the window blank.
    void Serve(std::string addressPart, Page page);

    // The windows that have opened, oldest first. Each also puts its address into the Journal.
    std::deque<BrowserWindow>& Windows() { return m_windows; }
    // Throws when none has opened.
    BrowserWindow& Last() { return m_windows.at(m_windows.size() - 1); }

    void Open(BrowserWindow window) { Run(Add(std::move(window))); }

    // Closes what is open, and deletes the legacy browser objects.
    void Shutdown();

private:
    friend class ::ZQWebBrowser;

    // A legacy window's settings gather in `planned` until it opens.
    struct Legacy {
        BrowserWindow planned;
        BrowserWindow* opened = nullptr;

        BrowserWindow& Window() { return opened ? *opened : planned; }
    };

    BrowserWindow& Add(BrowserWindow window);
    void Run(BrowserWindow& window);

    std::vector<std::pair<std::string, Page>> m_pages;
    std::deque<BrowserWindow> m_windows;
    std::map<const ZQWebBrowser*, Legacy> m_legacy;
};

}  // namespace standin
