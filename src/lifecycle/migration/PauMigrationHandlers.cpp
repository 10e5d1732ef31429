#include "src/lifecycle/migration/PauMigrationHandlers.h"

#include <atomic>

#include "platform/host/Store.h"
#include "platform/host/SystemEvents.h"
#include "src/lifecycle/migration/MigrationExports.h"
#include "src/lifecycle/migration/MigrationTrace.h"
#include "src/lifecycle/migration/PauMigration.h"
#include "src/support/ProcessState.h"

namespace {

// How often a company has opened or closed.
ProcessState<std::atomic<uint32_t>> s_companyChanges;

class PauMigrationOpenFileHandler final : public CNotify<CNotifyOpenSystemFinish>,
                                          public CNotify<CNotifyInitMod> {
public:
    void OnNotify(const CNotifyInitMod*) override {}

    void OnNotify(const CNotifyOpenSystemFinish*) override {
        ZQ_LOG_INFO("SPA MIGRATION: PAUMIGRATIONOPENFILEHANDLER::ONNOTIFY: ENTERED");
        ++*s_companyChanges;
        bool enabled = true;
        TryStep(Wording::kError, kStep, [&] {
            PAUMigrationUtilsBase steps;
            enabled = steps.IsSPAMigrationEnabled();
            if (enabled) StartIfEligible(steps);
        });
        if (enabled) ZQ_LOG_INFO("SPA MIGRATION: PAUMIGRATIONOPENFILEHANDLER::ONNOTIFY: RETURNED");
    }

    HWND MainWindow() { return *m_mainWindow; }

private:
    static constexpr const char* kStep = "PauMigrationOpenFileHandler::OnNotify";

    static bool HasAuthId() {
        _bstr_t authId;
        *authId.Receive() = GetCompanyFileAuthId();
        if (authId.IsNull()) return false;
        SPA_DETAIL("%s: AuthId validation", kStep);
        return SysStringLen(authId.Get()) != 0;
    }

    void StartIfEligible(PAUMigrationUtilsBase& steps) {
        if (!steps.IsEligibleForSPAMigration() || !HasAuthId()) {
            SPA_DETAIL("%s: will take No Action", kStep);
            return;
        }
        *m_mainWindow = steps.GetZQMainWindow();
        steps.StartSPAMigrationEligibilityCheck();
    }

    // The check of the last company may still be reading this when the next one opens.
    ProcessState<std::atomic<HWND>> m_mainWindow;
};

class PauMigrationCloseFileHandler final : public CNotify<CNotifyDataAboutToCloseSystem> {
public:
    // Only the bridge knows whether there is anything to cancel.
    void OnNotify(const CNotifyDataAboutToCloseSystem*) override {
        ZQ_LOG_INFO("SPA MIGRATION: PAUMIGRATIONCLOSEFILEHANDLER::ONNOTIFY: ENTERED");
        const bool done = TryStep(Wording::kPlain, "PauMigrationCloseFileHandler::OnNotify", [] {
            PAUMigrationUtilsBase steps;
            if (steps.IsSPAMigrationEnabled()) steps.CancelSPAUpgradeProcess();
        });
        ++*s_companyChanges;  // Only now: the engine may still answer while it is being cancelled.
        if (!done) ZQ_LOG_INFO("SPA MIGRATION: PAUMIGRATIONCLOSEFILEHANDLER::ONNOTIFY: RETURNED");
    }
};

PauMigrationCloseFileHandler s_closeHandler;
PauMigrationOpenFileHandler s_openHandler;

}  // namespace

HWND GetMigrationMainWindow() {
    return s_openHandler.MainWindow();
}

CompanyWatch::CompanyWatch() : m_changesSeen(*s_companyChanges) {}

bool CompanyWatch::IsStillOpen() const {
    return SystemIsOpen() && !SystemIsClosing() && m_changesSeen == *s_companyChanges;
}
