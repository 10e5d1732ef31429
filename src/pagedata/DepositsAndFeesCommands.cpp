#include "src/pagedata/DepositsAndFeesCommands.h"

#include <exception>

#include "platform/host/Forms.h"
#include "platform/host/Messages.h"
#include "platform/host/Names.h"
#include "platform/host/Preferences.h"
#include "src/commands/Gates.h"
#include "src/commands/PageWindow.h"
#include "src/pagedata/TransactionChanges.h"
#include "src/payments/CreditCardPayment.h"
#include "src/services/PageAccess.h"
#include "src/services/PaymentServicesCDS.h"
#include "src/support/Format.h"
#include "src/support/Log.h"
#include "src/support/ProcessState.h"
#include "src/support/ScopeExit.h"

using Util::TString;

namespace {

constexpr const char* kTitle = "Zanquill Merchant Service Deposits and Fees";

ProcessState<SingleInstanceWindow> gpFeesNavigator;
// The lock of the live command. A Chromium window cannot be told when the command goes before it.
ProcessState<const PageLock*> gLiveLock;

void ReleaseLockOfWindow(void* reference) {
    if (reference && reference == *gLiveLock) static_cast<PageLock*>(reference)->Release();
}

int64_t CloseRecordDepositsAndFeesBrowserCallback(uint32_t event, const char*, ZQWebBrowser* browser) {
    if (event == BrowserEvent::kClosing &&
        ZQ_VERIFY_AS(gpFeesNavigator->Is(browser),
                     "(gpFeesNavigator!= NULL) && (gpFeesNavigator == pBrowser)")) {
        ReleaseLockOfWindow(gpFeesNavigator->Close());
        CreditCardPayment::SetReconWndForMerchantService(nullptr);
    }
    return BrowserAnswer::kProceed;
}

CEF_BROWSER_RETURN_CODE CloseRecordDepositsAndFeesBrowserCallbackCEF(CEF_BROWSER_EVENT_CODE event,
                                                                     std::string&, AppShellBrowser* browser) {
    try {
        if (event == CEF_BROWSER_EVENT_CODE::kClosed) {
            ReleaseLockOfWindow(browser->GetRefCon());
            EndTransactionSubscription();
        }
    } catch (const std::exception& error) {
        ZQ_LOG_INFO("Exception on Close Browser event %s ",
                    *error.what() ? error.what() : "Unknown exception");
    }
    return CEF_BROWSER_RETURN_CODE::kProceed;
}

// A payment account that is not active yet gets the page that activates it.
bool RedirectsToActivation() {
    int16_t hasPaaf = 0;
    int16_t status = PaafStatus::kNone;
    PaymentServicesCDS::QueryPaafStatus(hasPaaf, status);
    if (status != PaafStatus::kNotEnabled && status != PaafStatus::kEnabled) return false;
    const char* command =
        status == PaafStatus::kNotEnabled ? "zqw:zqpaaf_not_enabled" : "zqw:Zq_RevpmtsActPaaf";
    ExecuteCommandInCurrentContext(CCommandAndArgs(Format("%s?ipdprioritycode=paafservdepmen", command)));
    return true;
}

// The download of online payments shows the same page.
bool BringsOnlinePaymentsForward() {
    const ZQWebBrowser* window = CreditCardPayment::GetReconWndForGetOnlinePayments();
    if (!window || !window->GetWindowHandle()) return false;
    ChooseWindow(window->GetWindowHandle());
    ZQ_LOG_INFO("Opening the existing new recon window (GetOnlinePayment)");
    return true;
}

bool MayReconcile() {
    return IsLaunchApproved(ProgramFeature::kCardProcessing) &&
           HasRights(UserFeature::kChecks, {UserAction::kCreate, UserAction::kPrint}) &&
           HasRights(UserFeature::kDeposits, {UserAction::kCreate, UserAction::kPrint}) &&
           HasAccountListRights();
}

bool UsesChromium() {
    const bool chromium = ChooseChromium("isReconEnabledForCEF", "Dravik");
    ZQ_LOG_INFO("Checking if Dravik can launch in CEF");
    return chromium;
}

bool OpenInChromium(const TString& url, PageLock* lock) {
    ZQ_LOG_INFO("Dravik Launching in CEF");
    AppShellBrowserBuilder builder;
    builder.SetStringArgument("url", url.str());
    builder.SetStringArgument("modal", "n");
    builder.SetStringArgument("showtoolbar", "no");
    builder.SetStringArgument("HideURL", "y");
    builder.SetStringArgument("unique", "y");
    builder.RegisterBrowserCallback(CloseRecordDepositsAndFeesBrowserCallbackCEF);
    if (!SignInForPage()) return false;
    builder.SetRefCon(lock);
    if (!builder.LaunchBrowser()) return false;
    ZQ_LOG_INFO("Dravik Launched in CEF");
    return true;
}

bool OpenInClassicWindow(const TString& url, bool newPage, PageLock* lock) {
    constexpr int kNewPageWidth = 1196;
    constexpr int kNewPageHeight = 650;
    if (gpFeesNavigator->BringForward()) return true;
    // First, so that a refusal leaves no unshown window behind.
    if (!SignInForPage()) return false;

    ZQWebBrowser& window =
        gpFeesNavigator->Create(newPage ? PageWindowId::kNewDepositsAndFees : PageWindowId::kDepositsAndFees,
                                CloseRecordDepositsAndFeesBrowserCallback, lock);
    CreditCardPayment::SetReconWndForMerchantService(&window);
    if (newPage) window.SetFixedSize(true);
    const HRESULT result =
        newPage ? gpFeesNavigator->Browse(url, kNewPageWidth, kNewPageHeight) : gpFeesNavigator->Browse(url);
    if (FAILED(result)) CreditCardPayment::SetReconWndForMerchantService(nullptr);
    return SUCCEEDED(result);
}

}  // namespace

CRecordDepositsAndFeesCommand::CRecordDepositsAndFeesCommand()
    : DataCommand(kUri, kTitle, "", kTitle, kTitle, "", "not NoMerchantService") {
    *gLiveLock = &m_lock;
}

CRecordDepositsAndFeesCommand::~CRecordDepositsAndFeesCommand() {
    if (*gLiveLock == &m_lock) *gLiveLock = nullptr;
}

HRESULT CRecordDepositsAndFeesCommand::Run(const CArguments& arguments) const {
    if (RedirectsToActivation() || BringsOnlinePaymentsForward() || !MayReconcile()) return S_OK;
    return LockAndOpen(arguments);
}

HRESULT CRecordDepositsAndFeesCommand::LockAndOpen(const CArguments& arguments) const {
    // A lock from an earlier run belongs to the window that is still open.
    ScopeExit release([this, heldBefore = m_lock.IsHeld()] {
        if (!heldBefore) m_lock.Release();
    });
    if (!m_lock.Acquire()) return S_OK;

    const bool locking = PessimisticLockingEnabled();
    if ((!locking || CreditCardPayment::UseNewRecon()) && !CheckForAndCreateBankAccount()) {
        if (!locking) return S_OK;
        ZQ_LOG_INFO("The bank account creation has been cancelled (MerchantServiceRecon)");
        return E_FAIL;
    }
    if (ExecuteImpl(arguments)) release.Dismiss();
    return S_OK;
}

bool CRecordDepositsAndFeesCommand::CheckForAndCreateBankAccount() const {
    constexpr int16_t kHostTable = 4900;
    constexpr int16_t kTitleText = 9;
    constexpr int16_t kOfferText = 216;
    CAccnt account;
    EdListViewIter(GetAccntListPtr(), EdListViewIter::kBankAccounts, EdListViewIter::kActiveOnly)
        .First(account);
    if (account.IsValid()) return true;

    const int answer =
        MessageContextContainer(ZQ_HERE).YesNoMsgO(GetZQWinInstance(), kHostTable, kTitleText, kOfferText);
    return answer == MessageContextContainer::kYes && EdListSetupItem(GetAccntListPtr(), account) &&
           account.GetType() == AccountType::kBank;
}

bool CRecordDepositsAndFeesCommand::ExecuteImpl(const CArguments& arguments) const {
    const bool newPage = CreditCardPayment::UseNewRecon();
    TString url = newPage ? CreditCardPayment::GetRecordDepositsAndFeesURL2()
                          : CreditCardPayment::GetRecordDepositsAndFeesURL();
    if (url.IsEmpty()) return false;
    if (const TString query = arguments.ToString(); !query.IsEmpty()) url += "?" + query;

    PageLock* lock = m_lock.IsHeld() ? &m_lock : nullptr;
    return UsesChromium() ? OpenInChromium(url, lock) : OpenInClassicWindow(url, newPage, lock);
}

HRESULT CDownloadServiceFeesCommand::Run(const CArguments& arguments) const {
    if (PassesActivation("ufbnkfcrhqffpv") && IsLaunchApproved(ProgramFeature::kCardProcessing))
        ExecuteCommandInCurrentContext(CCommandAndArgs(CRecordDepositsAndFeesCommand::kUri, arguments));
    return S_OK;
}
