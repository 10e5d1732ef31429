#include "src/module/Notifications.h"
#include "src/services/PaymentServicesCDS.h"
#include "src/services/ServiceStatusNotification.h"
#include "standin/host/ContextManager.h"
#include "standin/host/Edition.h"
#include "standin/host/Menus.h"
#include "tests/fixtures/CommandTest.h"

namespace {

using standin::Journal;
using testing::ElementsAre;
using testing::ElementsAreArray;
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

    std::vector<std::string> MenuCalls() const { return journal.Texts(Journal::kMenu); }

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

// Each constriction is registered and set, and its items are attached, before the next one.
TEST_F(ServiceMenusTest, TheFirstRunSetsUpOneConstrictionAfterTheOther) {
    company.Open();
    EXPECT_THAT(MenuCalls(),
                ElementsAreArray<std::string>({
                    "register PEXActive",
                    "set PEXActive 0",
                    "attach zqw:process_credit_card_pmts PEXActive",
                    "attach zqw:authorize_credit_card_pmts PEXActive",
                    "attach zqw:record_deposits_and_fees PEXActive",
                    "attach 2559 PEXActive",
                    "attach zqw:manage_vrendle?rebillaccesscode=custccprocessing PEXActive",
                    "attach zqw:download_virtual_terminal_pmts PEXActive",
                    "attach zqw:download_mobile_pmts PEXActive",
                    "attach zqw:download_vrendle_pmts PEXActive",
                    "register ZQOBPEXActive",
                    "set ZQOBPEXActive 0",
                    "attach 2019 ZQOBPEXActive",
                    "register ZQOBDeluxeNotActive",
                    "set ZQOBDeluxeNotActive 0",
                    "attach 1439 ZQOBDeluxeNotActive",
                    "register TDActive",
                    "set TDActive 0",
                    "attach zqw:terminal_download_pmts TDActive",
                    "attach zqw:learn_about_processing_within_zq TDActive",
                    "register TDNotActive",
                    "set TDNotActive 1",
                    "attach zqw:learn_about_terminal_download TDNotActive",
                    "register PCINotBypassed",
                    "set PCINotBypassed 1",
                    "attach zqw:PABPActivation PCINotBypassed",
                    "register NoMerchantService",
                    "set NoMerchantService 1",
                    "attach zqw:learn_about_processing_credit_cards?src=zq_learn_mu NoMerchantService",
                    "attach 2033 NoMerchantService",
                    "attach 77 not NoMerchantService",
                    "register NoCheckService",
                    "set NoCheckService 1",
                    "attach 2653 NoCheckService",
                    "attach 310 not NoCheckService",
                    "register AllKwsServices",
                    "set AllKwsServices 0",
                    "attach 1521 not AllKwsServices",
                    "register SomeKwsService",
                    "set SomeKwsService 0",
                    "attach 1503 SomeKwsService",
                    "attach Reports/MerchantServiceReports SomeKwsService",
                    "register CheckByPhone",
                    "set CheckByPhone 0",
                    "attach 2655 CheckByPhone",
                    "attach 2661 not CheckByPhone",
                    "register MerchantService2",
                    "set MerchantService2 0",
                    "attach 75 MerchantService2",
                    "register PEXOnlyActive",
                    "set PEXOnlyActive 0",
                    "follow the states",
                }));
}

// The two service sums are set on every run; the others only when they change.
TEST_F(ServiceMenusTest, ALaterRunSetsWhatChangedAndTheServiceSums) {
    company.Open();
    const struct {
        const char* code;
        std::vector<std::string> calls;
    } cases[] = {
        {"ZQOBPAY", {"set AllKwsServices 0", "set SomeKwsService 0", "follow the states"}},
        {"MRCHCARD",
         {"set PEXActive 1", "set ZQOBDeluxeNotActive 1", "set NoMerchantService 0", "set AllKwsServices 0",
          "set SomeKwsService 1", "set MerchantService2 1", "set PEXOnlyActive 1", "follow the states"}},
        {"TERM_DOWNLOAD",
         {"set TDActive 1", "set TDNotActive 0", "set AllKwsServices 0", "set SomeKwsService 1",
          "set PEXOnlyActive 0", "follow the states"}},
    };
    for (const auto& c : cases) {
        journal.Clear();
        profile.Subscribe(c.code);
        EXPECT_THAT(MenuCalls(), ElementsAreArray(c.calls)) << c.code;
    }
    idle.RunAll();
    EXPECT_EQ(menus.toolbarRebuilds, 1);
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

// As when the host frees the library while a company is open, and loads it again.
TEST_F(ServiceMenusTest, ADetachStopsTheWatchesAndANewAttachSetsUpAfresh) {
    company.Open();
    ASSERT_EQ(profile.Watches(), 6u);
    for (int attach = 0; attach < 2; ++attach)
        standin::Loader::Detach(DllMain);  // the application's and ours
    EXPECT_EQ(profile.Watches(), 0u);
    EXPECT_EQ(ServiceStatusNotification::s_pInstance, nullptr);
    EXPECT_EQ(PaymentServicesCDS::g_pPmtSvcs, nullptr);
    Util::Variant value;
    EXPECT_TRUE(world.Get<standin::ContextManager>().GetValue("PaymentServices.PaafState", value).Failed());

    for (int attach = 0; attach < 2; ++attach)
        standin::Loader::Attach(DllMain, GetModuleResources());
    company.Close();
    company.Open();
    EXPECT_EQ(profile.Watches(), 6u);
    EXPECT_EQ(menus.registrations, 26u);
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

    // The check items go before their constriction is registered.
    EXPECT_THAT(MenuCalls(), testing::IsSupersetOf({"remove zqw:start_checkscanning"}));
    const std::vector<std::string> calls = MenuCalls();
    const auto registered = std::find(calls.begin(), calls.end(), "register NoCheckService");
    ASSERT_NE(registered, calls.end());
    ASSERT_GE(registered - calls.begin(), 3);
    EXPECT_THAT(std::vector(registered - 3, registered + 1),
                ElementsAre("attach 77 not NoMerchantService", "remove zqw:start_checkscanning",
                            "remove zqw:process_key_entered_check_pmt", "register NoCheckService"));
}

TEST_F(ServiceMenusTest, TheSimpleMenuLosesTheAccountLinkOnAnyRun) {
    company.Open();
    edition.flags.insert("NUN_SimpleMainMenu");
    profile.Subscribe("KEYCHECK");
    EXPECT_FALSE(menus.FindItem("zqw:link_pex_account"));
    EXPECT_TRUE(menus.FindItem("zqw:download_service_fees"));
}

}  // namespace
