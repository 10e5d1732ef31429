// The steps that call the bridge library and the host's kill switch.
#include <stdexcept>
#include <utility>

#include "platform/host/HostBridge.h"
#include "platform/host/Migration.h"
#include "src/lifecycle/migration/MigrationTrace.h"
#include "src/lifecycle/migration/PauMigration.h"
#include "src/support/LoadedLibrary.h"

using Util::TString;

namespace {

// HostBridge::kLibrary, as the migration's traces spell it.
constexpr const char* kBridge = "HostBridge.dll";

// A LoadedLibrary that asserts, traces and throws std::runtime_error for whatever is missing.
class SmartLoadLibraryHandleManager {
public:
    explicit SmartLoadLibraryHandleManager(std::string fileName)
        : m_fileName(std::move(fileName)), m_library(m_fileName.c_str()) {
        if (!ZQ_VERIFY_AS(m_library, "mh != NULL")) Fail(" could not be loaded\n");
    }

    template <class Function>
    void GetProcAddressHelper(Function*& function, const std::string& entry) const {
        function = m_library.Find<Function>(entry.c_str());
        if (!ZQ_VERIFY_AS(function, "procPtr != NULL")) Fail("DLL does not expose " + entry + " entry point");
    }

    // A text that the entry returns lives only as long as this object.
    template <class Function, class... Arguments>
    auto Call(const char* entry, Arguments... arguments) const {
        Function* function = nullptr;
        GetProcAddressHelper(function, entry);
        return function(arguments...);
    }

private:
    [[noreturn]] void Fail(const std::string& reason) const {
        const std::string text = "SPA Migration: Error: " + m_fileName + reason;
        ZQ_LOG_INFO("%s", text.c_str());
        throw std::runtime_error(text);
    }

    std::string m_fileName;
    LoadedLibrary m_library;
};

// Calls an entry of the bridge whose result does not matter.
template <class Function>
void TellBridge(const char* entry, Wording wording, const char* step) {
    TryStep(wording, step, [&] { SmartLoadLibraryHandleManager(kBridge).Call<Function>(entry); });
}

template <class Function>
void StartCheck(const char* entry, const char* step) {
    SPA_TRACE("%s: Entered", step);
    TellBridge<Function>(entry, Wording::kError, step);
    SPA_TRACE("%s: Returned", step);
}

}  // namespace

void PAUMigrationUtilsBase::StartSPAMigrationEligibilityCheck() {
    StartCheck<HostBridge::StartSPAMigrationEligibilityCheck>(
        "StartSPAMigrationEligibilityCheck", "PAUMigrationUtilsBase::StartSPAMigrationEligibilityCheck");
}

void PAUMigrationUtilsBase::StartSPAMigrationCheck() {
    StartCheck<HostBridge::StartSPAMigrationCheck>("StartSPAMigrationCheck",
                                                   "PAUMigrationUtilsBase::StartSPAMigrationCheck");
}

void PAUMigrationUtilsBase::CancelSPAUpgradeProcess() {
    constexpr const char* kCaller = "PauMigrationCloseFileHandler::OnNotify";
    TellBridge<HostBridge::CancelSPAUpgradeProcess>("CancelSPAUpgradeProcess", Wording::kPlain, kCaller);
    SPA_TRACE("%s: Returned", kCaller);
}

void PAUMigrationUtilsBase::CleanUpDotNETSPATask() {
    constexpr const char* kStep = "PAUMigrationUtilsBase::CleanUpDotNETSPATask";
    SPA_TRACE("CleanUpDotNETSPATask");
    TellBridge<HostBridge::SPAEngineCleanUp>("SPAEngineCleanUp", Wording::kPlain, kStep);
    SPA_TRACE("%s: Returned", kStep);
}

HWND PAUMigrationUtilsBase::GetZQMainWindow() {
    constexpr const char* kStep = "PAUMigrationUtilsBase::GetZQMainWindow";
    HWND window = nullptr;
    const bool answered = TryStep(Wording::kPlain, kStep, [&] {
        window = SmartLoadLibraryHandleManager(kBridge).Call<HostBridge::GetZQMainWindow>("GetZQMainWindow");
    });
    if (!answered) SPA_TRACE("%s: Returned 0", kStep);
    return window;
}

TString PAUMigrationUtilsBase::GetQuorrelSettingsFor(const std::string& name) {
    constexpr const char* kStep = "PAUMigrationUtilsBase::GetQuorrelSettingsFor";
    TString value;
    TryStep(Wording::kPlain, kStep, [&] {
        const SmartLoadLibraryHandleManager bridge(kBridge);
        value = bridge.Call<HostBridge::GetQuorrelSettingsFor>("GetQuorrelSettingsFor", name.c_str());
    });
    SPA_TRACE("%s: Returned %s", kStep, value.c_str());
    return value;
}

TString PAUMigrationUtilsBase::GetRealmId() {
    constexpr const char* kStep = "PAUMigrationUtilsBase::GetRealmId";
    SPA_TRACE("%s: Entered", kStep);
    TString realmId;
    TryStep(Wording::kError, kStep, [&] {
        const SmartLoadLibraryHandleManager bridge(kBridge);
        realmId = bridge.Call<HostBridge::GetRealmId>("GetRealmId");
        if (realmId.IsEmpty()) realmId = GetRealmIdToBeUsed();
    });
    SPA_TRACE("%s: Returned %s", kStep, realmId.c_str());
    return realmId;
}

bool PAUMigrationUtilsBase::IsKillSwitchOn() {
    constexpr const char* kStep = "PAUMigrationUtilsBase::IsKillSwitchOn";
    SPA_TRACE("%s: Entered", kStep);
    bool on = true;
    TryStep(Wording::kError, kStep, [&] {
        on = SmartLoadLibraryHandleManager(HostFlags::kLibrary)
                 .Call<HostFlags::IsKillSwitchOn>("IsKillSwitchOn");
    });
    SPA_TRACE("%s: Returned %d", kStep, on);
    return on;
}
