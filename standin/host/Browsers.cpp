/*
 * Opens browser windows as plain records and runs the page that matches their address, in place of
 * real browsers. The "zqw:browser" command, the legacy ZQWebBrowser and the app shell's builder
 * each fill in a BrowserWindow and hand it to Browsers, where Add stores and journals it and Run
 * plays its page. The page acts through the window's events, which reach the callback of whoever
 * opened it. A ZQWebBrowser holds its settings in an entry of m_legacy, keyed by its own address,
 * from construction to destruction.
 */
#include "standin/host/Browsers.h"

#include <algorithm>
#include <cstdlib>

#include "standin/Faults.h"
#include "standin/Journal.h"
#include "standin/Texts.h"
#include "standin/World.h"
#include "standin/host/Commands.h"

using namespace standin;

namespace {

using Pages = std::vector<std::pair<std::string, Page>>;

Pages& ServedPages() {
    // A local static, so that ServedPage objects in other source files can register during static
    // initialization, whatever its order. The list outlives each World.
    static Pages pages;
    return pages;
}

// The page that was added last wins.
const Page* FindPage(const Pages& pages, const std::string& address) {
    // The part may occur anywhere in the address, and case counts. The result points into `pages`,
    // so it must not be kept across an addition.
    const auto found = std::find_if(pages.rbegin(), pages.rend(), [&](const auto& page) {
        return address.find(page.first) != std::string::npos;
    });
    return found == pages.rend() ? nullptr : &found->second;
}

const HostCommand kBrowserCommand("zqw:browser", [](const CArguments& arguments) {
    BrowserWindow window = BrowserWindow::FromArguments(BrowserWindow::kCommand, arguments.Pairs());
    if (window.Argument("type") == "AppShellBrowser") window.kind = BrowserWindow::kChromium;
    The<Browsers>().Open(std::move(window));
    return S_OK;
});

}  // namespace

BrowserWindow BrowserWindow::FromArguments(Kind kind, Arguments arguments) {
    BrowserWindow window;
    window.kind = kind;
    // Must come before the lines below, which look the values up in window.arguments. A missing or
    // non-numeric width or height becomes 0.
    window.arguments = std::move(arguments);
    window.address = window.Argument("url");
    window.title = window.Argument("title");
    window.width = std::atoi(window.Argument("width").c_str());
    window.height = std::atoi(window.Argument("height").c_str());
    window.modal =
        kind == kWidget || window.Argument("modal").starts_with('y') || window.Argument("mode") == "Callout";
    return window;
}

std::string BrowserWindow::Argument(std::string_view name) const {
    // The first match wins here, whereas CArguments keeps the last value of a repeated key.
    for (const auto& [key, value] : arguments)
        if (LowerCase(key) == LowerCase(name)) return value;
    return {};
}

std::optional<std::string> BrowserWindow::Query(std::string_view key) const {
    // Some addresses begin their query with "&".
    const size_t start = address.find_first_of("?&");
    if (start == std::string::npos) return std::nullopt;
    Util::TString value;
    if (!CArguments(address.substr(start + 1)).GetString(std::string(key).c_str(), value))
        return std::nullopt;
    return value.str();
}

int64_t BrowserWindow::Raise(uint32_t event, const char* text) {
    if (!m_open || !m_callback) return BrowserAnswer::kProceed;
    const int64_t answer = m_callback(event, text);
    // Closes without a further kClosing event, so the callback is not asked again.
    if (answer == BrowserAnswer::kCloseWindow) Vanish();
    return answer;
}

void BrowserWindow::Navigate(const std::string& target) {
    // If the callback answers this event by closing the window, the next Raise does nothing.
    Raise(BrowserEvent::kNavigating, target.c_str());
    Raise(BrowserEvent::kNavigated, target.c_str());
}

bool BrowserWindow::Close() {
    if (Raise(BrowserEvent::kClosing) == BrowserAnswer::kRefuse) return false;
    Vanish();
    return true;
}

void BrowserWindow::Vanish() {
    m_open = false;
    // Dropping the callback matters as much as the flag: it may hold a pointer to a browser object
    // that is about to go.
    m_callback = nullptr;
}

ServedPage::ServedPage(const char* addressPart, Page page) {
    ServedPages().emplace_back(addressPart, std::move(page));
}

void Browsers::Serve(std::string addressPart, Page page) {
    m_pages.emplace_back(std::move(addressPart), std::move(page));
}

BrowserWindow& Browsers::Add(BrowserWindow window) {
    window.m_open = true;
    The<Journal>().Add({Journal::kShown, "browser: " + window.address});
    // A deque keeps references to its elements valid when it grows at the end. Running pages and
    // Legacy::opened depend on that.
    return m_windows.emplace_back(std::move(window));
}

void Browsers::Run(BrowserWindow& window) {
    // Pages served in this World go first. An empty one found here still hides a ServedPage for
    // the same address.
    const Page* found = FindPage(m_pages, window.address);
    if (!found) found = FindPage(ServedPages(), window.address);
    // A copy, since a page may serve further pages.
    if (const Page page = found ? *found : Page()) page(window);
    // A refusal is overridden, so a modal window is closed by the time the call that opened it
    // returns.
    if (window.modal && !window.Close()) window.Vanish();
}

void Browsers::Shutdown() {
    // Goes by index, since a callback may open another window during the loop; that one is then
    // closed as well.
    for (size_t i = 0; i < m_windows.size(); ++i)
        m_windows[i].Close();
    // Each destructor erases its own entry, which is what ends this loop.
    while (!m_legacy.empty())
        delete m_legacy.begin()->first;
}

ZQWebBrowser::ZQWebBrowser(HINSTANCE, uint32_t style, BrowserCallback callback, HWND, int, bool, uint32_t) {
    BrowserWindow& window = The<Browsers>().m_legacy[this].planned;
    window.style = style;
    if (callback)
        window.m_callback = [=, this](uint32_t event, const char* text) {
            return callback(event, text, this);
        };
}

ZQWebBrowser::~ZQWebBrowser() {
    auto& legacy = The<Browsers>().m_legacy;
    // The window's record may live on in m_windows, so its callback, which captured `this`, has to
    // be dropped first.
    legacy.at(this).Window().Vanish();
    legacy.erase(this);
}

void* ZQWebBrowser::operator new(size_t size) {
    return ::operator new(size);
}

void* ZQWebBrowser::operator new(size_t size, const std::nothrow_t& tag) noexcept {
    // A null from this noexcept form makes the new expression skip the constructor and yield null.
    return Fails("ZQWebBrowser") ? nullptr : ::operator new(size, tag);
}

void ZQWebBrowser::operator delete(void* block) {
    ::operator delete(block);
}

int ZQWebBrowser::StartBrowsing(const char* address, int width, int height, int modal, int, int) {
    Browsers& browsers = The<Browsers>();
    Browsers::Legacy& legacy = browsers.m_legacy.at(this);
    if (Fails("ZQWebBrowser::StartBrowsing") || legacy.opened) return 1;
    legacy.planned.address = address;
    legacy.planned.width = width;
    legacy.planned.height = height;
    legacy.planned.modal = modal != 0;
    // Set before the page runs, so that setters and GetWindowHandle called from the page reach the
    // opened window and no longer the moved-from plan.
    legacy.opened = &browsers.Add(std::move(legacy.planned));
    // Stays last: if the browser is deleted while the page runs, `legacy` no longer exists.
    browsers.Run(*legacy.opened);
    return 0;
}

void ZQWebBrowser::SetTitle(const char* title) {
    The<Browsers>().m_legacy.at(this).Window().title = title;
}

void ZQWebBrowser::SetStartingScreenOffset(int x, int y) {
    The<Browsers>().m_legacy.at(this).Window().offset = {x, y};
    The<Journal>().Add({Journal::kWindow, Printf("offset %d,%d", x, y)});
}

void ZQWebBrowser::SetOverlay(bool overlay) {
    The<Browsers>().m_legacy.at(this).Window().overlay = overlay;
    The<Journal>().Add({Journal::kWindow, Printf("overlay %d", overlay ? 1 : 0)});
}

void ZQWebBrowser::SetFixedSize(bool fixed) {
    The<Browsers>().m_legacy.at(this).Window().fixedSize = fixed;
}

void ZQWebBrowser::SetUIOptions2(uint32_t options) {
    The<Browsers>().m_legacy.at(this).Window().uiOptions = options;
}

HWND ZQWebBrowser::GetWindowHandle() const {
    BrowserWindow& window = The<Browsers>().m_legacy.at(this).Window();
    // Null before opening and after closing. The handle is the address of a member, and the plan's
    // would change on the move into the deque.
    return window.IsOpen() ? window.Handle() : nullptr;
}

bool AppShellBrowserBuilder::LaunchBrowser() {
    if (Fails("AppShellBrowserBuilder::LaunchBrowser")) return false;
    BrowserWindow window = BrowserWindow::FromArguments(BrowserWindow::kChromium, m_arguments);
    if (m_callback) {
        // Holds its own copies of the callback and the browser object, so it still works once the
        // builder is gone. Every event but kClosing is reported as kNavigated, and the answer is
        // always to proceed, so this callback cannot keep a window open.
        window.m_callback = [callback = m_callback, browser = AppShellBrowser(m_refCon)](
                                uint32_t event, const char* text) mutable {
            std::string eventText = text ? text : "";
            const bool closing = event == BrowserEvent::kClosing;
            callback(closing ? CEF_BROWSER_EVENT_CODE::kClosed : CEF_BROWSER_EVENT_CODE::kNavigated,
                     eventText, &browser);
            return BrowserAnswer::kProceed;
        };
    }
    The<Browsers>().Open(std::move(window));
    return true;
}
