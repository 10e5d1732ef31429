#include "src/gateway/ReconProperties.h"
#include "src/lifecycle/reminders/ZqmsHuntingUtil.h"
#include "standin/World.h"
#include "standin/host/MessageChannel.h"
#include "standin/zqhost/Chapter.h"

namespace zqhost {
namespace {

void ExpectWaiting(int32_t expectedCount, int64_t expectedCents, const char* occasion) {
    int32_t count = 0;
    BalType sum;
    ZqmsHuntingUtil::GetOnlinePaymentsDataForTransactionalFeatures(&count, &sum);
    char money[kMoneyTextSize];
    Money2Str(money, sum, kMoneyWithSymbol);
    Step(count == expectedCount && sum.InCents() == expectedCents, "%s: %d payments wait, worth %s.",
         occasion, count, money);
}

void ReadReminders() {
    const char* const id = ZqmsHuntableFeature::Dask().GetMessageID().c_str();
    auto& messages = standin::The<standin::MessageChannel>().messages;
    messages.push_back({id, "Dask Keyed Sales,3,125.5,2025-03-11"});
    ExpectWaiting(3, 12550, "A reminder is delivered");

    SetZqmsReconProperty("Corvex:ZQMS:Hunting", id, 1, _variant_t("downloaded"));
    ExpectWaiting(0, 0, "The merchant downloads them");

    messages.back().body = "Dask Keyed Sales,2,40,2025-03-12";
    ExpectWaiting(2, 4000, "The next day's reminder arrives");
}

const Chapter kChapter(Turn::kReminders, "Reminders", ReadReminders);

}  // namespace
}  // namespace zqhost
