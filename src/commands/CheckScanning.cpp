/*
 * Runs the check scanning window and tells its page about payments entered from scanned checks.
 * The command tests rights, takes a feature lock where one is needed, signs in, starts two
 * notification handlers and opens the page; an added transaction then passes through
 * OnTransactionAdded to TellPage. The window, the saved preference and the bridge belong to the
 * process, the lock and the handlers to the command. Closing the window undoes the start: handlers
 * and feature lock go first, then the check locks, and the preference is put back last.
 */
#include "src/commands/CheckScanning.h"

#include <string>

#include "platform/host/Configuration.h"
#include "platform/host/Preferences.h"
#include "src/commands/CheckScanningBridge.h"
#include "src/commands/Gates.h"
#include "src/commands/PageWindow.h"
#include "src/commands/ScannedCheckLocks.h"
#include "src/module/Module.h"
#include "src/payments/CreditCardPayment.h"
#include "src/services/PageAccess.h"
#include "src/support/Format.h"
#include "src/support/Guarded.h"
#include "src/support/Log.h"
#include "src/support/PageBridgeObjects.h"
#include "src/support/ProcessState.h"
#include "src/support/ScopeExit.h"
#include "src/support/Transactions.h"

namespace {

// Its owner is the StartCheckScanning command.
ProcessState<SingleInstanceWindow> gpScanChecksUI;
// What the preference goes back to when the window closes.
ProcessState<bool> gSavedDisableOTMMs;
// Never called. It keeps the bridge loaded, and with it the lists that the page leaves there.
ProcessState<ComPtr<IPageBridgeTool>> gCheckScanningBridge;

void SaveDisableOTMMs() {
    // Without a preference handle the value saved before stands.
    if (const PrefsTag* prefs = PrefGetPrefHandle()) *gSavedDisableOTMMs = prefs->GetDisableOTMMs();
}

void SetDisableOTMMs(bool disable) {
    if (PrefsTag* prefs = PrefGetPrefHandle()) prefs->SetDisableOTMMs(disable);
}

void TrackLockEvent(const char* event) {
    const bool multiUser = MultiUserMode();
    const Util::TString line =
        Format("Track=FeatureLock, Event=%s, FeatureName=ScanChecks, IsMUMode=%d, #Users=%d ", event,
               multiUser, multiUser ? GetNumberOfLoggedOnUsers() : 1);
    CZQSwitchToSingleUserModeWnd::TrackMURealtedActivities(line, false);
}

bool NeedsFeatureLock() {
    const MUFeatureConfig& config = *MUFeatureConfig::GetFeatureConfigInstance();
    // Only a configured 0 together with pessimistic locking calls for the lock.
    return config.getValue(config.CheckScanningKey()) == 0 && PessimisticLockingEnabled();
}

void KeepBridgeLoaded() {
    try {
        // Made once and then kept. After a failure the pointer is still null, so the next start
        // tries again, while this one goes on without it.
        if (!*gCheckScanningBridge) *gCheckScanningBridge = CreatePageBridgeTool(IPageBridgeTool::kIid);
    } catch (const _com_error& error) {
        ReportBridgeFailure(error.Error());
    }
}

Util::TString ScanPageUrl() {
    const bool testScanner =
        _UtilGetPrivateProfileInt("debugging", "USETESTSCANNERCONTROL", 0, GetZQDataIniFileName()) != 0;
    return CreditCardPayment::GetZQIntegratedPaymentsURL() + (testScanner ? "?useTestScannerControl=Y" : "");
}

// For a job, that of its customer.
std::string RootListId(const CName& name) {
    // Starts empty, so that an invalid name gives an empty id and is not asked for its root.
    char id[kListIdentSize] = "";
    if (name.IsValid()) name.GetParentRoot().GenerateListIdent(id);
    return id;
}

std::string PaidReferences(const CTransaction& payment) {
    std::string references;
    const AppliedLineList lines = payment.GetAppliedLines();
    for (int32_t i = 0; i < lines.GetCount(); ++i) {
        const AppliedLine& line = *lines.GetAt(i);
        // The separator depends on the text so far and not on the index, so skipped lines leave no
        // stray comma: applied lines with the references 101, none and 103 give "101, 103".
        if (line.applied && !line.reference.IsEmpty())
            references.append(references.empty() ? "" : ", ").append(line.reference);
    }
    return references;
}

void TellPage(const CNotifyDataTransChanged& change, const CName& name, const CTransaction& transaction) {
    // Only a payment lists what it was applied to; a sales receipt sends an empty string.
    const std::string references = change.view == TVIEW_PAYMENT ? PaidReferences(transaction) : "";
    char amount[kMoneyTextSize];
    Money2Str(amount, transaction.GetAmount(), kMoneyWithSymbol | kMoneyZeroForNoValue);
    try {
        // The temporary strings live until the whole call has returned. A failure is reported here
        // and goes no further, so the window is still brought forward afterwards.
        ThrowIfFailed(CreateCheckScanningBridge()->NotifyScannedCheckPaymentChanged(
            _bstr_t(std::to_string(static_cast<int32_t>(change.recNum))).Get(),
            _bstr_t(RootListId(name)).Get(), _bstr_t(name.GetName()).Get(), _bstr_t(references).Get(),
            _bstr_t(amount).Get()));
    } catch (const _com_error& error) {
        ReportBridgeFailure(error.Error());
    }
}

void OnTransactionAdded(const CNotifyDataTransChanged& change) {
    const auto recNum = static_cast<int32_t>(change.recNum);
    const TargType* source = change.tag ? change.tag->GetTargetByIndex(0) : nullptr;
    // A change without a tag ends here too, just like a tag without a target.
    if (!ZQ_ASSERT_MESSAGE(source, "source target for txn with recNum %d is unexpectedly null", recNum))
        return;
    // These tests come before the transaction is opened, so that other additions cost little and
    // cannot raise a question to the user.
    if (source->GetPaymentEntryType() != PET_SCANNED) return;
    if (change.view != TVIEW_SALES_RECEIPT && change.view != TVIEW_PAYMENT) return;

    TransactionRef transaction;
    // An open that succeeds but gives no object counts as failed as well.
    if (FAILED(OpenTransaction(change.recNum, transaction, Confirmations::kAskUser)) || !transaction) {
        ZQ_LOG_ERROR("could not get CTransaction object for master record number %d", recNum);
        return;
    }
    TellPage(change, source->GetName(), *transaction);
    gpScanChecksUI->BringForward();
}

}  // namespace

class CheckScanningDataTransChangedHandler final : public CNotify<CNotifyDataTransChanged> {
public:
    void OnNotify(const CNotifyDataTransChanged* change) override {
        if (change->change != CNotifyDataTransChanged::kAdded) return;
        Guarded("CheckScanningDataTransChangedHandler::OnNotify", [&] { OnTransactionAdded(*change); });
    }
};

// What the user chooses while the window is open is what stays after it has closed.
class DataPrefsChangedHandler final : public CNotify<CNotifyDataPrefsChanged> {
public:
    void OnNotify(const CNotifyDataPrefsChanged*) override { SaveDisableOTMMs(); }
};

StartCheckScanning::StartCheckScanning() : ZQCommand(GetPEXInstance(), "start_checkscanning") {}

StartCheckScanning::~StartCheckScanning() {
    // The window holds this command's address as its owner and may still be open, so the tie is
    // cut before the command is gone.
    gpScanChecksUI->Disown(this);
}

HRESULT StartCheckScanning::Execute(const CArguments&, const ZQCommandMap*) const {
    // A missing activation or right ends the command before the lock is touched.
    if (!PassesActivation("paafscancheckmen") ||
        !HasRights(UserFeature::kReceivePayments, {UserAction::kCreate}) ||
        !HasRights(UserFeature::kDeposits, {UserAction::kCreate}))
        return S_OK;

    TrackLockEvent("FeatureOpened");
    if (NeedsFeatureLock()) {
        TrackLockEvent("FeatureLockAcquired");
        // Held for as long as the window is open; EndScanning releases it.
        if (!m_lock.Acquire()) return S_OK;
    }
    ExecuteImpl();
    return S_OK;
}

void StartCheckScanning::ExecuteImpl() const {
    // An open window is only brought forward. The preference is not saved again, because by now it
    // may hold the value set for scanning and not the user's own.
    if (gpScanChecksUI->BringForward()) {
        SetDisableOTMMs(true);
        return;
    }

    // Until Dismiss, any return runs EndScanning, so a failed sign-in or page load leaves neither
    // the lock nor the handlers behind.
    ScopeExit giveUp([this] { EndScanning(); });
    if (!SignInForPage()) return;

    // Assigning alone would build each new handler before the old one went, and both would exist
    // for a moment.
    StopListening();
    m_transChangedHandler = std::make_unique<CheckScanningDataTransChangedHandler>();
    m_prefsChangedHandler = std::make_unique<DataPrefsChangedHandler>();
    KeepBridgeLoaded();

    const Util::TString url = ScanPageUrl();
    // The command goes in as the window's owner and comes back from Close in the callback, which
    // makes it const again. The const_cast only fits the parameter's type.
    gpScanChecksUI->Create(PageWindowId::kCheckScanning, CloseScanChecksUIBrowserCallback,
                           const_cast<StartCheckScanning*>(this));
    if (FAILED(gpScanChecksUI->Browse(url))) return;

    giveUp.Dismiss();
    // Saved before it is set: the other way round, true would be saved, and closing the window
    // could not bring back a false.
    SaveDisableOTMMs();
    SetDisableOTMMs(true);
}

void StartCheckScanning::StopListening() const {
    m_transChangedHandler.reset();
    m_prefsChangedHandler.reset();
}

void StartCheckScanning::EndScanning() const {
    StopListening();
    m_lock.Release();
}

int64_t StartCheckScanning::CloseScanChecksUIBrowserCallback(uint32_t event, const char* /*text*/,
                                                             ZQWebBrowser* browser) {
    if (event == BrowserEvent::kClosing &&
        ZQ_VERIFY_AS(gpScanChecksUI->Is(browser),
                     "(gpScanChecksUI != NULL) && (gpScanChecksUI == pBrowser)")) {
        // Null when no command owns the window any more; then only the clean-up for the whole
        // process is left.
        if (const auto* command = static_cast<const StartCheckScanning*>(gpScanChecksUI->Close()))
            command->EndScanning();
        ReleaseScannedCheckLocks();
        // By now EndScanning has removed the command's preference handler, so this write is not
        // taken for a new choice of the user's.
        SetDisableOTMMs(*gSavedDisableOTMMs);
    }
    return BrowserAnswer::kProceed;
}
