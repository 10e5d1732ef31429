/*
 * Opens the terminal download page in one browser window shared by the commands of this class.
 * Execute checks the user's rights, brings a window that is already open to the front, or else
 * takes its own PageLock and creates the window with that lock as owner. After a successful start
 * the lock stays held until the browser's closing event, when the callback releases it.
 */
#include "src/commands/TerminalDownload.h"

#include "src/commands/Gates.h"
#include "src/commands/PageWindow.h"
#include "src/module/Module.h"
#include "src/module/Strings.h"
#include "src/payments/CreditCardPayment.h"
#include "src/support/Log.h"
#include "src/support/ProcessState.h"
#include "src/support/ScopeExit.h"

namespace {

// Its owner is the PageLock of the command that opened it.
ProcessState<SingleInstanceWindow> gpTDNavigator;

int64_t CloseBrowserCallback(uint32_t event, const char* /*text*/, ZQWebBrowser* browser) {
    if (event == BrowserEvent::kClosing &&
        ZQ_VERIFY_AS(gpTDNavigator->Is(browser), "(gpTDNavigator!= NULL) && (gpTDNavigator == pBrowser)")) {
        // Close hands back the owner given to Create, which is the lock to release; a null one is
        // skipped.
        if (auto* lock = static_cast<PageLock*>(gpTDNavigator->Close())) lock->Release();
    }
    return BrowserAnswer::kProceed;
}

bool MayDownload() {
    return IsLaunchApproved(ProgramFeature::kTerminalDownload) &&
           HasRights(UserFeature::kSales, {UserAction::kCreate, UserAction::kPrint}) &&
           HasRights(UserFeature::kDeposits, {UserAction::kCreate, UserAction::kPrint}) &&
           HasAccountListRights();
}

}  // namespace

CTerminalDownloadCommand::CTerminalDownloadCommand(const Util::TString& name)
    : ZQCommand(GetPEXInstance(), name.c_str()) {}

CTerminalDownloadCommand::~CTerminalDownloadCommand() {
    // The window may outlive this command, and its callback must not reach a lock that has been
    // destroyed.
    gpTDNavigator->Disown(&m_lock);
}

HRESULT CTerminalDownloadCommand::Execute(const CArguments&, const ZQCommandMap*) const {
    // The open window is tried before the lock, so running the command again does not try to
    // acquire the lock a second time.
    if (!MayDownload() || gpTDNavigator->BringForward() || !m_lock.Acquire()) return S_OK;
    // Gives the lock back if the page fails to start, since no closing event can then be relied on
    // to do it.
    ScopeExit unlock([this] { m_lock.Release(); });
    if (SUCCEEDED(ExecuteImpl())) unlock.Dismiss();
    return S_OK;
}

HRESULT CTerminalDownloadCommand::ExecuteImpl() const {
    const Util::TString url = CreditCardPayment::GetTerminalDownloadURL();
    const Util::TString title = LoadText(Text::kPaymentsPageTitle);
    gpTDNavigator->Create(PageWindowId::kTerminalDownload, CloseBrowserCallback, &m_lock)
        .SetTitle(title.c_str());
    return gpTDNavigator->Browse(url);
}
