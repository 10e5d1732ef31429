// The way of the engine's answers from its thread to the user-interface thread.
#include <boost/algorithm/string/case_conv.hpp>
#include <memory>

#include "platform/windows/MessageQueue.h"
#include "src/lifecycle/migration/EligibilityMessage.h"
#include "src/lifecycle/migration/MigrationExports.h"
#include "src/lifecycle/migration/MigrationTrace.h"
#include "src/lifecycle/migration/PauMigrationHandlers.h"
#include "src/lifecycle/migration/StatusMessage.h"

namespace {

enum Kind : WPARAM { kEligibility = 0, kStatus = 1 };

Util::TString Lowered(const char* text) {
    return boost::algorithm::to_lower_copy(std::string(text ? text : ""), std::locale::classic());
}

// A TString's sharers are not counted atomically. `make` has returned before the post, so by then the
// message is the only holder of its texts.
template <class Make>
void Post(const char* step, Kind kind, Make make) {
    SPA_TRACE("%s: Entered", step);
    TryStep(Wording::kIndented, step, [&] {
        auto message = make();
        // Without a window, Windows would queue the message for this thread, where nobody reads it.
        const HWND window = GetMigrationMainWindow();
        const BOOL posted = window && PostMessageA(window, WM_SPA_NOTIFICATION, kind,
                                                   reinterpret_cast<LPARAM>(message.get()));
        if (posted) static_cast<void>(message.release());
        SPA_DETAIL("%s: PostMessage Status to Main Thread %d", step, posted);
    });
    SPA_TRACE("%s: Returned", step);
}

template <class Message>
void Process(LPARAM address) {
    const std::unique_ptr<Message> message(reinterpret_cast<Message*>(address));
    TryStep(Wording::kError, "ProcessSPANotificationOnMainThread", [&] { message->ProcessMsg(); });
}

}  // namespace

void PostSPAEligibilityStatusToMainThread(SPAMigrationEligibility answer) {
    Post("PostSPAEligibilityStatusToMainThread", kEligibility, [&] {
        return std::make_unique<SPAMigrationEligibilityStatusUpdateMessage>(
            Lowered(answer.status), answer.zorvatlogin, Lowered(answer.zqms), Lowered(answer.zorvat),
            std::make_unique<PAUMigrationUtilsBase>());
    });
}

void PostSPAMigrationStatusToMainThread(SPAMigrationStatus answer) {
    Post("PostSPAMigrationStatusToMainThread", kStatus, [&] {
        return std::make_unique<SPAMigrationStatusUpdateMessage>(
            answer.authid, answer.emailaddress, Lowered(answer.status), answer.orderId,
            answer.merchantAccountNumber, std::make_unique<PAUMigrationUtilsBase>());
    });
}

void ProcessSPANotificationOnMainThread(WPARAM kind, LPARAM message) {
    if (!message) return;
    if (kind == kEligibility)
        Process<SPAMigrationEligibilityStatusUpdateMessage>(message);
    else if (kind == kStatus)
        Process<SPAMigrationStatusUpdateMessage>(message);
}
