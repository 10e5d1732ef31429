#include "src/lifecycle/migration/MigrationExports.h"
#include "standin/World.h"
#include "standin/host/Browsers.h"
#include "standin/host/Company.h"
#include "standin/host/MigrationEngine.h"
#include "standin/host/Preferences.h"
#include "standin/host/Profile.h"
#include "standin/zqhost/Chapter.h"

namespace zqhost {
namespace {

using standin::The;

void Reopen() {
    The<standin::Company>().Close();
    The<standin::Company>().Open();
    The<standin::MigrationEngine>().RunToEnd();
}

void Migrate() {
    auto& engine = The<standin::MigrationEngine>();
    auto& browsers = The<standin::Browsers>();
    const auto& company = The<standin::Company>();
    engine.component = {PostSPAEligibilityStatusToMainThread, PostSPAMigrationStatusToMainThread,
                        ProcessSPANotificationOnMainThread};

    // A company with all three services counts as having moved already.
    The<standin::Profile>().Subscribe("SCANCHECK", "cancelled");
    const size_t earlierWindows = browsers.Windows().size();
    const std::string oldAuthId = company.authId;
    Reopen();
    if (!Step(browsers.Windows().size() == earlierWindows + 1,
              "The company gives up check scanning and is reopened. The engine finds it eligible."))
        return;
    Step(browsers.Last().Query("authId") == oldAuthId, "The owner is shown %s",
         browsers.Last().address.c_str());
    Step(company.authId == engine.account.authId && The<standin::Preferences>().migrationStatus == "migrated",
         "The account has moved: the company file's auth id is now %s.", company.authId.c_str());

    Reopen();
    Step(engine.eligibilityChecks == 1 && browsers.Windows().size() == earlierWindows + 1,
         "Reopened once more, the company is not asked again.");
}

const Chapter kChapter(Turn::kMigration, "Account migration", Migrate);

}  // namespace
}  // namespace zqhost
