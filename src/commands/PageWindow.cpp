/*
 * Makes browser windows, starts them on an address and turns the host's answer into an HRESULT.
 * For a page that may be open only once, the order is BringForward, then Create if that gives
 * false, then Browse; Close forgets the window. The pointers kept in between are not owned, so
 * nothing here deletes them.
 */
#include "src/commands/PageWindow.h"

#include <utility>

#include "platform/host/Forms.h"
#include "src/module/Module.h"

namespace {

constexpr int kRememberedPosition = 1;
constexpr int kModeless = 0;

ZQWebBrowser* NewBrowser(PageWindowId id, BrowserCallback callback) {
    return new ZQWebBrowser(GetPEXInstance(), static_cast<uint32_t>(id), callback, nullptr,
                            kRememberedPosition);
}

HRESULT Start(ZQWebBrowser& browser, const Util::TString& url, int width, int height) {
    return browser.StartBrowsing(url.c_str(), width, height, kModeless) == 0 ? S_OK : E_FAIL;
}

}  // namespace

HRESULT OpenPageWindow(PageWindowId id, BrowserCallback callback, const Util::TString& url) {
    return Start(*NewBrowser(id, callback), url, ZQWebBrowser::kDefaultSize, ZQWebBrowser::kDefaultSize);
}

bool SingleInstanceWindow::BringForward() const {
    // A browser that has no window handle counts as not open, just as no browser does.
    const HWND window = m_browser ? m_browser->GetWindowHandle() : nullptr;
    if (window) ChooseWindow(window);
    return window != nullptr;
}

ZQWebBrowser& SingleInstanceWindow::Create(PageWindowId id, BrowserCallback callback, void* owner) {
    m_browser = NewBrowser(id, callback);
    m_owner = owner;
    return *m_browser;
}

HRESULT SingleInstanceWindow::Browse(const Util::TString& url, int width, int height) {
    // Create must have come first, since m_browser is null before it and again after Close.
    const HRESULT result = Start(*m_browser, url, width, height);
    // This drops the owner as well without telling it, so the caller must undo whatever it set up
    // for the window.
    if (FAILED(result)) Close();
    return result;
}

void* SingleInstanceWindow::Close() {
    m_browser = nullptr;
    // Both pointers are cleared by the time the owner is handed out. A second Close gives null, so
    // the owner's clean-up is not started twice.
    return std::exchange(m_owner, nullptr);
}

void SingleInstanceWindow::Disown(const void* owner) {
    // The comparison keeps an old owner, destroyed late, from cutting off the owner of a newer
    // window. The window itself stays remembered and can still be brought forward.
    if (m_owner == owner) m_owner = nullptr;
}
