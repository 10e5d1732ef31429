#include "src/module/Notifications.h"
#include "src/services/ServiceStatusNotification.h"
#include "standin/host/Edition.h"
#include "standin/host/Menus.h"
#include "tests/fixtures/CommandTest.h"

namespace {

using testing::UnorderedElementsAre;

constexpr const char* kProcessCards = "zqw:process_credit_card_pmts";

class ServiceMenusTest : public CommandTest {
protected:
    // Keeps the card service's activation from changing the card security.
    ServiceMenusTest() { settings.dataIni["Debugging/BeforePciStreamlining"] = "1"; }

    std::vector<std::string> TrueConstrictions() const {
        std::vector<std::string> names;
        for (const auto& [name, constriction] : menus.constrictions)
            if (constriction.state) names.push_back(name);
        return names;
    }
    // The items that are under a constriction, and that it allows or does not.
    std::vector<std::string> Items(bool available) const {
        std::vector<std::string> names;
        for (const auto& item : menus.items)
            if (!item.expression.empty() && item.available == available) names.push_back(item.name);
        return names;
    }

    standin::Menus& menus = world.Get<standin::Menus>();
    standin::Edition& edition = world.Get<standin::Edition>();
    standin::DeferredWork& idle = world.Get<standin::DeferredWork>();
};

TEST_F(ServiceMenusTest, WithoutASubscriptionOnlyTheOffersAreAvailable) {
    company.Open();
    EXPECT_THAT(TrueConstrictions(),
                UnorderedElementsAre("NoMerchantService", "NoCheckService", "TDNotActive", "PCINotBypassed"));
    EXPECT_THAT(Items(true), UnorderedElementsAre("zqw:learn_about_processing_credit_cards?src=zq_learn_mu",
                                                  "zqw:learn_about_terminal_download", "zqw:PABPActivation",
                                                  "1521", "2033", "2653", "2661"));
    EXPECT_EQ(Items(false).size(), 18u);
    EXPECT_TRUE(commands.Find("zqw:record_deposits_and_fees")->IsConstricted());

    EXPECT_THAT(menus.constrictions["PEXActive"].whileClear,
                testing::EndsWith("subscribed to Zanquill Merchant Services."));
    EXPECT_THAT(menus.constrictions["NoCheckService"].whileSet,
                testing::EndsWith("subscribed to check processing"));
    idle.RunAll();
    EXPECT_EQ(menus.toolbarRebuilds, 0);
}

TEST_F(ServiceMenusTest, FollowEachSubscription) {
    company.Open();
    world.Get<standin::CardSecurity>().willBypass = true;
    profile.Subscribe("MRCHCARD", "pending");
    EXPECT_THAT(TrueConstrictions(),
                UnorderedElementsAre("PEXActive", "ZQOBDeluxeNotActive", "TDNotActive", "NoCheckService",
                                     "SomeKwsService", "MerchantService2", "PEXOnlyActive"));

    edition.onlinePaymentEnabled = edition.onlineBillingDeluxe = true;
    for (const char* code : {"TERM_DOWNLOAD", "KEYCHECK", "SCANCHECK"})
        profile.Subscribe(code);
    EXPECT_THAT(TrueConstrictions(),
                UnorderedElementsAre("PEXActive", "ZQOBPEXActive", "TDActive", "AllKwsServices",
                                     "SomeKwsService", "CheckByPhone", "MerchantService2"));
    EXPECT_THAT(Items(false), UnorderedElementsAre("zqw:learn_about_processing_credit_cards?src=zq_learn_mu",
                                                   "zqw:learn_about_terminal_download", "zqw:PABPActivation",
                                                   "1439", "1521", "2033", "2653", "2661"));
}

TEST_F(ServiceMenusTest, APaymentAccountCountsAsCardAndCheckServices) {
    preferences.paafStatus = 2;
    company.Open();
    EXPECT_TRUE(menus.Holds("AllKwsServices"));
    EXPECT_TRUE(menus.Holds("TDNotActive"));
}

TEST_F(ServiceMenusTest, AChangeRefreshesTheBarsAndTheReminders) {
    struct Listener : CNotify<CNotifyZqmsHunting> {
        void OnNotify(const CNotifyZqmsHunting*) override { ++heard; }
        int heard = 0;
    };
    company.Open();
    Listener reminders;
    profile.Subscribe("ZQOBPAY");
    profile.Subscribe("ZQOB2");
    profile.Subscribe("PAYROLL");
    EXPECT_EQ(reminders.heard, 2);
    EXPECT_EQ(menus.mainNavBar.reportRefreshes, 2);
    EXPECT_EQ(menus.mainNavBar.paymentsListRefreshes, 2);
    idle.RunAll();
    EXPECT_EQ(menus.toolbarRebuilds, 1);

    profile.Subscribe("KEYCHECK");
    company.Close();
    idle.RunAll();
    EXPECT_EQ(menus.toolbarRebuilds, 1);

    company.Open();
    idle.RunAll();
    EXPECT_EQ(menus.toolbarRebuilds, 2);
}

TEST_F(ServiceMenusTest, FollowTheSubscriptionsAcrossCloseAndReopen) {
    company.Close();
    company.Open();
    company.Open();
    EXPECT_EQ(profile.Watches(), 6u);
    company.Close();
    EXPECT_EQ(profile.Watches(), 0u);
    EXPECT_EQ(ServiceStatusNotification::s_pInstance, nullptr);

    profile.Subscribe("MRCHCARD");
    EXPECT_FALSE(menus.IsAvailable(kProcessCards));
    company.Open();
    EXPECT_TRUE(menus.IsAvailable(kProcessCards));
    profile.Subscribe("MRCHCARD", "cancelled");
    EXPECT_FALSE(menus.IsAvailable(kProcessCards));
    EXPECT_EQ(menus.registrations, 13u);
}

TEST_F(ServiceMenusTest, AWatcherThatOutlivedTheCloseWatchesAgain) {
    company.Open();
    const ComPtr<INamedDataValueNotificationCpp> kept(ServiceStatusNotification::s_pInstance);
    company.Close();
    company.Open();
    EXPECT_EQ(ServiceStatusNotification::s_pInstance, kept.Get());
    profile.Subscribe("MRCHCARD");
    EXPECT_TRUE(menus.IsAvailable(kProcessCards));
}

TEST_F(ServiceMenusTest, TheEditionRemovesWhatItDoesNotOffer) {
    edition.flags = {"NUN_LessPEXMenus"};
    company.Open();
    std::vector<std::string> removed;
    for (const auto& item : menus.items)
        if (item.removed) removed.push_back(item.name);
    EXPECT_THAT(removed,
                UnorderedElementsAre("zqw:link_pex_account", "zqw:download_service_fees", kProcessCards,
                                     "zqw:authorize_credit_card_pmts", "zqw:record_deposits_and_fees",
                                     "zqw:start_checkscanning", "zqw:process_key_entered_check_pmt"));
    EXPECT_TRUE(menus.IsAvailable("2559"));
}

TEST_F(ServiceMenusTest, TheSimpleMenuLosesTheAccountLinkOnAnyRun) {
    company.Open();
    edition.flags.insert("NUN_SimpleMainMenu");
    profile.Subscribe("KEYCHECK");
    EXPECT_FALSE(menus.FindItem("zqw:link_pex_account"));
    EXPECT_TRUE(menus.FindItem("zqw:download_service_fees"));
}

}  // namespace
