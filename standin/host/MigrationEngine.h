// The bridge's migration engine, which answers from a thread of its own, and the main window that its
// answers pass through.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/host/Migration.h"
#include "standin/host/Forms.h"

namespace standin {

// For the user-interface thread: a check takes a copy of its answer when it starts. Each export of the
// bridge passes the fault switch under its own name.
class MigrationEngine {
public:
    // The component's exports. Until they are set, no check starts.
    struct Component {
        void (*postEligibility)(SPAMigrationEligibility) = nullptr;
        void (*postStatus)(SPAMigrationStatus) = nullptr;
        void (*processNotification)(WPARAM, LPARAM) = nullptr;
    };
    struct Eligibility {
        std::string status = "Eligible";
        std::string login = "owner@larkspur.invalid";
    };
    struct Account {
        std::string status = "Migrated";
        std::string authId = "9130357700112233";
        std::string email = "owner@larkspur.invalid";
        std::string orderId = "Ord-5512";
        std::string merchantAccountNumber = "5247710000318842";
    };

    Component component;
    bool killSwitchOn = false;
    // The bridge gives null for either of these when it is empty.
    std::string pageAddress = "https://migration.invalid/start";
    std::string realmId;
    Eligibility eligibility;
    Account account;

    int eligibilityChecks = 0;
    int migrationChecks = 0;
    int cleanUps = 0;

    MigrationEngine();

    HWND MainWindow() { return &m_mainWindow; }

    bool StartEligibilityCheck();
    bool StartMigrationCheck();
    // Stops a check that has not answered. An answer that was posted stays in the queue.
    void Cancel();
    // Returns when the running check has ended.
    void Wait();
    // Waits for checks and dispatches their answers until nothing is left to do.
    void RunToEnd();

    // The next check does not answer before it is cancelled, so it must not be waited for.
    void StallNextCheck() { m_stallNext = true; }

    void Shutdown() { Cancel(); }

private:
    void Start(std::function<void()> answer);

    HWND__ m_mainWindow;
    bool m_stallNext = false;
    std::thread m_thread;

    std::mutex m_mutex;
    std::condition_variable m_cancellation;
    bool m_cancelled = false;  // Under m_mutex while a check runs.
};

}  // namespace standin
