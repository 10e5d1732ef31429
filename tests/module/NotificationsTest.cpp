/*
 * Follows one notification type through its shared list of listeners: the list is null before the
 * first listener, passes on its own payload but not another type's, can be built a second time,
 * and is null again at the end.
 */
#include "src/module/Notifications.h"

#include <gmock/gmock.h>

namespace {

using Listeners = CNotify<CNotifyPaymentsIdentitySetup>;

struct Listener final : Listeners {
    void OnNotify(const CNotifyPaymentsIdentitySetup* payload) override {
        heard.push_back(payload->GetEventText().str());
    }
    std::vector<std::string> heard;
};

TEST(NotificationsTest, TheListExistsOnlyWhileSomeoneListens) {
    const CNotifyPaymentsIdentitySetup charge("PCCP_CHARGE");
    charge.NotifyAll();
    EXPECT_EQ(Listeners::s_pNotifyList, nullptr);

    for (int round = 0; round < 2; ++round) {
        Listener listener;
        charge.NotifyAll();
        CNotifyZqmsHunting().NotifyAll();
        EXPECT_THAT(listener.heard, testing::ElementsAre("PCCP_CHARGE"));
    }
    EXPECT_EQ(Listeners::s_pNotifyList, nullptr);
}

}  // namespace
