/*
 * Walks three received checks through the scanning window: locking them, saving them under the
 * service's ids and releasing them, with a second user competing for both the window and a check.
 * The script plays the page's part by sending commands through Ask and reading back the answer
 * that the page would get. Checks are named to the update by their offsets in the earlier lock
 * request, so the lock must come first. Closing the window lets the second user in.
 */
#include "standin/Texts.h"
#include "standin/World.h"
#include "standin/host/Browsers.h"
#include "standin/host/Commands.h"
#include "standin/host/Company.h"
#include "standin/host/MultiUser.h"
#include "standin/host/PageBridge.h"
#include "standin/zqhost/Chapter.h"

namespace zqhost {
namespace {

using standin::Printf;
using standin::The;
using standin::WriteLocks;

// What the scanning page reads back after a request.
std::string Ask(const std::string& request) {
    // A failed command gives a text that matches neither answer expected below, so its step fails.
    // The added arguments ask for comma-separated lists, the form in which both requests write
    // them.
    if (FAILED(standin::RunCommand(request + "&ListDelimiters=,&ArgsInline=Y"))) return "no answer";
    return The<standin::PageBridge>().Received("IPageBridgeTool::SetCheckListResult").back();
}

void ScanChecks() {
    auto& company = The<standin::Company>();
    auto& users = The<standin::MultiUser>();
    const auto receiveCheck = [&](int64_t cents) {
        return company.Add(
            {.amount = BalType::FromCents(cents), .paymentMethod = company.MethodOf(PayMethod::kCheck)});
    };
    const RecNum first = receiveCheck(4200);
    const RecNum second = receiveCheck(18050);
    const RecNum third = receiveCheck(975);
    // Lock checks compare with this count, so locks held before the chapter do not matter.
    const size_t locksBefore = company.locks.Held();

    standin::RunCommand("zqw:start_checkscanning");
    standin::BrowserWindow& window = The<standin::Browsers>().Last();
    Step(window.IsOpen() && !users.SecondUserEnters(LockedFeature::kCheckScanning),
         "The scanning window opens, and a second user is kept out of it.");

    // The second user holds the third check before the request is made. The answer "2" is
    // therefore that check's offset in the list 0,1,2, not the number of checks locked.
    company.locks.SecondUserTakes(WriteLocks::OfTransaction(third));
    const std::string unlocked =
        Ask(Printf("zqw:lock_zq_txns_for_scanned_checks?ZQTxnRecNums=%u,%u,%u&CheckListOffsets=0,1,2", first,
                   second, third));
    Step(unlocked == "2" && company.locks.Held() == locksBefore + 2,
         "Of three scanned checks, two are locked. The page is told that someone is editing the third.");
    company.locks.SecondUserReleases(WriteLocks::OfTransaction(third));

    // Ids are matched to offsets by position: 0 gets CK-1001 and 1 gets CK-1002. An empty answer
    // means that no check is reported back as a failure.
    const std::string unsaved =
        Ask("zqw:update_zq_txns_for_scanned_checks?CheckListOffsets=0,1&KWSTxnIds=CK-1001,CK-1002");
    const Util::TString firstId = company.transactions.at(first).ePaymentTxnId;
    const Util::TString secondId = company.transactions.at(second).ePaymentTxnId;
    Step(unsaved.empty() && firstId == "CK-1001" && secondId == "CK-1002" &&
             company.locks.Held() == locksBefore,
         "They are saved under the service's ids %s and %s, and released.", firstId.c_str(),
         secondId.c_str());

    window.Close();
    Step(users.SecondUserEnters(LockedFeature::kCheckScanning),
         "The window closes, and the second user gets in.");
    // Gives the feature back, so that the second user does not keep it after this chapter.
    users.SecondUserLeaves(LockedFeature::kCheckScanning);
}

const Chapter kChapter(Turn::kScannedChecks, "Scanned checks", ScanChecks);

}  // namespace
}  // namespace zqhost
