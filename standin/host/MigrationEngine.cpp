/*
 * Runs the bridge's migration checks on a background thread and passes their answers to the
 * component's callbacks. The exported functions ask the fault switch and then use the one shared
 * engine. Notifications that reach the main window go on to the component. There is one thread at
 * most, so starting a check first cancels and joins the one before.
 */
#include "standin/host/MigrationEngine.h"

#include <string_view>
#include <utility>

#include "platform/host/HostBridge.h"
#include "standin/Faults.h"
#include "standin/World.h"
#include "standin/windows/Loader.h"
#include "standin/windows/MessageQueue.h"

namespace standin {
namespace {

MigrationEngine& Engine() {
    return The<MigrationEngine>();
}

LRESULT MainWindowProcedure(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    // processNotification is called without a null test, so the component has to set it before
    // such a message is dispatched.
    if (message == WM_SPA_NOTIFICATION) Engine().component.processNotification(wParam, lParam);
    return 0;
}

// The pointer borrows the string's buffer and is valid only while that string lives unchanged.
const char* TextOrNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

bool CheckEligibility() {
    return !Fails("StartSPAMigrationEligibilityCheck") && Engine().StartEligibilityCheck();
}

bool CheckMigration() {
    return !Fails("StartSPAMigrationCheck") && Engine().StartMigrationCheck();
}

void CancelUpgrade() {
    if (!Fails("CancelSPAUpgradeProcess")) Engine().Cancel();
}

void CleanUp() {
    if (!Fails("SPAEngineCleanUp")) ++Engine().cleanUps;
}

HWND GetMainWindow() {
    return Fails("GetZQMainWindow") ? nullptr : Engine().MainWindow();
}

const char* GetRealm() {
    return Fails("GetRealmId") ? nullptr : TextOrNull(Engine().realmId);
}

const char* GetSetting(const char* name) {
    // One setting is known; any other name gives null, just like a fault or an empty address.
    if (Fails("GetQuorrelSettingsFor") || std::string_view(name) != "PEX.SPAMigrationURL") return nullptr;
    return TextOrNull(Engine().pageAddress);
}

bool IsSwitchedOff() {
    // A fault counts as switched on, so the caller sees the feature as disabled.
    return Fails("IsKillSwitchOn") || Engine().killSwitchOn;
}

const LibraryExport kExports[] = {
    {HostBridge::kLibrary, "StartSPAMigrationEligibilityCheck", CheckEligibility},
    {HostBridge::kLibrary, "StartSPAMigrationCheck", CheckMigration},
    {HostBridge::kLibrary, "CancelSPAUpgradeProcess", CancelUpgrade},
    {HostBridge::kLibrary, "SPAEngineCleanUp", CleanUp},
    {HostBridge::kLibrary, "GetZQMainWindow", GetMainWindow},
    {HostBridge::kLibrary, "GetRealmId", GetRealm},
    {HostBridge::kLibrary, "GetQuorrelSettingsFor", GetSetting},
    {HostFlags::kLibrary, "IsKillSwitchOn", IsSwitchedOff},
};

}  // namespace

MigrationEngine::MigrationEngine() {
    m_mainWindow.procedure = MainWindowProcedure;
}

bool MigrationEngine::StartEligibilityCheck() {
    if (!component.postEligibility) return false;
    ++eligibilityChecks;
    // The closure owns a copy of the answer, so later edits do not reach a running check. The
    // pointers given to post lead into that copy and end with the thread's closure.
    Start([post = component.postEligibility, answer = eligibility] {
        post({TextOrNull(answer.status), TextOrNull(answer.login), "True", "False"});
    });
    return true;
}

bool MigrationEngine::StartMigrationCheck() {
    if (!component.postStatus) return false;
    ++migrationChecks;
    Start([post = component.postStatus, answer = account] {
        post({TextOrNull(answer.authId), TextOrNull(answer.email), TextOrNull(answer.status),
              TextOrNull(answer.orderId), TextOrNull(answer.merchantAccountNumber)});
    });
    return true;
}

void MigrationEngine::Cancel() {
    {
        // Changing the flag under the mutex keeps the thread from missing it between testing the
        // condition and going to sleep.
        const std::lock_guard lock(m_mutex);
        m_cancelled = true;
    }
    m_cancellation.notify_one();
    // An answer already under way is not interrupted; this waits until it is finished.
    Wait();
}

void MigrationEngine::Wait() {
    // A thread that was never started or was already joined is not joinable, so repeated calls
    // return at once.
    if (m_thread.joinable()) m_thread.join();
}

// An answer is dispatched without waiting for its thread, so that the two sides really overlap.
void MigrationEngine::RunToEnd() {
    MessageQueue& queue = The<MessageQueue>();
    // A check may post its answer after the queue was emptied, so another turn follows while
    // something is pending.
    do {
        queue.DispatchAll();
        Wait();
    } while (queue.Pending() != 0);
}

// One check at a time: a new one replaces the last.
void MigrationEngine::Start(std::function<void()> answer) {
    // Joining first is required: assigning to a joinable std::thread ends the program. It also
    // allows the flag to be reset without the lock.
    Cancel();
    m_cancelled = false;
    // The exchange uses up the stall request, so it affects this check alone.
    m_thread = std::thread([this, stalls = std::exchange(m_stallNext, false), answer = std::move(answer)] {
        std::unique_lock lock(m_mutex);
        // Without a stall the condition holds at once; with one, only Cancel wakes the thread for
        // good.
        m_cancellation.wait(lock, [&] { return m_cancelled || !stalls; });
        if (m_cancelled) return;
        // The callback runs without the mutex, so Cancel can set its flag meanwhile.
        lock.unlock();
        answer();
    });
}

}  // namespace standin
