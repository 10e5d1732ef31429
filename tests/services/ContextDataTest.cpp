#include "src/services/PaymentServicesCDS.h"
#include "standin/host/Commands.h"
#include "standin/host/ContextManager.h"
#include "standin/host/Edition.h"
#include "standin/host/EntryForms.h"
#include "standin/host/MultiUser.h"
#include "standin/host/Preferences.h"
#include "standin/host/Profile.h"
#include "standin/host/Usage.h"
#include "standin/host/ValueStores.h"
#include "standin/windows/Clock.h"
#include "tests/fixtures/CompanyTest.h"

namespace {

using namespace std::chrono_literals;
using standin::Journal;
using standin::The;
using testing::ElementsAre;
using testing::IsEmpty;
using Util::TString;
using Util::Variant;

// Today is 12 March 2025.
class ContextDataTest : public CompanyTest {
protected:
    ContextDataTest() { PaymentServicesCDS::InitComponent(); }
    ~ContextDataTest() override { PaymentServicesCDS::UninitComponent(); }

    Variant Ask(const std::string& name) {
        Variant value = kUntouched;
        EXPECT_TRUE(manager.GetValue("PaymentServices." + name, value).Succeeded()) << name;
        return value;
    }

    void Sell(int daysAgo, int64_t cents, TViewType type = TVIEW_PAYMENT,
              PayMethod method = PayMethod::kVisa) {
        company.Add({.type = type,
                     .customer = customer,
                     .amount = Cents(cents),
                     .date = DateSub(GetSystemDate(), daysAgo),
                     .paymentMethod = company.MethodOf(method)});
    }

    static void Invite(int32_t kind) {
        const CNotifyTracking invitation{kind};
        CNotify<CNotifyTracking>::NotifyAll(&invitation);
    }

    const Variant kUntouched = TString("untouched");
    standin::ContextManager& manager = The<standin::ContextManager>();
    standin::Preferences& preferences = The<standin::Preferences>();
    standin::Edition& edition = The<standin::Edition>();
};

TEST_F(ContextDataTest, IsRegisteredFromItsStartToItsEnd) {
    PaymentServicesCDS* const first = PaymentServicesCDS::g_pPmtSvcs;
    PaymentServicesCDS::InitComponent();
    EXPECT_EQ(&PaymentServicesCDS::GetInstance(), first);
    EXPECT_EQ(Ask("paafstate"), Variant(int16_t{0}));

    Variant value = kUntouched;
    for (const char* key :
         {"PaymentServices.Nothing", "PaymentServices.", "paymentservices.PaafState", "PaafState"}) {
        const Util::Status status = first->GetValue(key, value);
        EXPECT_EQ(status.GetCode(), -5100) << key;
        EXPECT_EQ(status.GetFormatStr(), "Unknown Value");
    }
    PaymentServicesCDS::UninitComponent();
    Invite(5);
    EXPECT_TRUE(manager.GetValue("PaymentServices.PaafState", value).Failed());
    EXPECT_EQ(value, kUntouched);
    EXPECT_THAT(journal.Texts(Journal::kUsage), IsEmpty());

    faults.Fail("Util::SystemObjectRegistrar::Find");
    PaymentServicesCDS::InitComponent();
    EXPECT_NE(PaymentServicesCDS::g_pPmtSvcs, nullptr);
}

TEST_F(ContextDataTest, TheSalesFiguresCoverThirtyDaysOfCardSales) {
    EXPECT_EQ(Ask("CreditCardSale"), Variant(uint64_t{0}));
    EXPECT_EQ(Ask("CreditCardSaleAvgAmt"), Variant(0));

    Sell(0, 100'60);
    Sell(30, 250'70, TVIEW_SALES_RECEIPT, PayMethod::kAmericanExpress);
    Sell(31, 900'00);
    Sell(1, 700'00, TVIEW_PAYMENT, PayMethod::kDebitCard);
    Sell(1, 800'00, TVIEW_CREDIT_MEMO);
    EXPECT_EQ(Ask("CreditCardSale"), Variant(uint64_t{351}));
    EXPECT_EQ(Ask("CreditCardSaleNumTxn"), Variant(2));
    EXPECT_EQ(Ask("CreditCardSaleAvgAmt"), Variant(175));
    EXPECT_EQ(Ask("CreditCardSaleMaxAmt"), Variant(uint64_t{250}));

    faults.Fail("VorqWrapper::DoQuery");
    for (const char* name :
         {"CreditCardSale", "CreditCardSaleAvgAmt", "CCStartDate", "CreditCardSaleMonthlyAverage"})
        EXPECT_EQ(Ask(name), Variant(0)) << name;
}

TEST_F(ContextDataTest, TheMonthlyAverageCountsWholeMonthsSinceTheFirstCardSale) {
    EXPECT_EQ(Ask("CCStartDate"), Variant(0));
    Sell(29, 300'00);
    EXPECT_EQ(Ask("CCStartDate"), Variant(20250211));
    EXPECT_EQ(Ask("CreditCardSaleMonthlyAverage"), Variant(0));

    Sell(60, 101'00);
    Sell(75, 5000'00);
    Sell(200, 10'00, TVIEW_PAYMENT, PayMethod::kCash);
    EXPECT_EQ(Ask("CCStartDate"), Variant(20241227));
    EXPECT_EQ(Ask("CreditCardSaleMonthlyAverage"), Variant(200));
}

TEST_F(ContextDataTest, RecentActivityIsTrueOrUntouched) {
    Sell(91, 10'00, TVIEW_INVOICE);
    Sell(90, 10'00, TVIEW_SALES_RECEIPT, PayMethod::kCash);
    EXPECT_EQ(Ask("Invoices90Days"), kUntouched);
    EXPECT_EQ(Ask("SalesReceipts90Days"), Variant(true));
    Sell(90, 10'00, TVIEW_INVOICE);
    EXPECT_EQ(Ask("Invoices90Days"), Variant(true));
}

TEST_F(ContextDataTest, PassesOnWhatTheHostAndTheUserStoreKnow) {
    EXPECT_EQ(Ask("UserSPAStatus"), Variant(TString("Unknown")));
    PaymentServicesCDS::SetUserSPAStatus("approved");
    The<standin::ValueStores>().user.SetValue("UserPref_FTUComplete", _variant_t(true));
    The<standin::EntryForms>().rebillMerchant = true;
    settings.companyPreferences["LAST_PAYMENT_LINK_SENT_DATE"] = "5/2/2025";

    EXPECT_EQ(The<standin::ValueStores>().user.values["UserPref_UserSPAStatus"], _variant_t("approved"));
    EXPECT_EQ(Ask("UserSPAStatus"), Variant(TString("approved")));
    EXPECT_EQ(Ask("FTUComplete"), Variant(true));
    EXPECT_EQ(Ask("IsRebillMerchant"), Variant(true));
    EXPECT_EQ(Ask("InstantFundingEligible"), Variant(false));
    EXPECT_EQ(Ask("PaymentLinkSentDate"), Variant(20250205));

    faults.Fail("CUser::GetUsersAVM");
    PaymentServicesCDS::SetUserSPAStatus("lost");
    EXPECT_EQ(Ask("UserSPAStatus"), kUntouched);
}

TEST_F(ContextDataTest, TheActivationStatusIsForOneUserInAnEditionThatHasIt) {
    for (const int16_t status : {0, 1, 2, 3, 4}) {
        preferences.paafStatus = status;
        EXPECT_EQ(Ask("PaafState"), Variant(status));
        EXPECT_EQ(Ask("UserHasPaaf"), Variant(uint8_t{status >= 1 && status <= 3}));
        EXPECT_EQ(PaymentServicesCDS::ExecutePaafNotEnabledCommand("menu"), status == 1);
    }

    preferences.paafStatus = 1;
    const auto expectNone = [&] {
        EXPECT_EQ(Ask("PaafState"), Variant(int16_t{0}));
        EXPECT_FALSE(PaymentServicesCDS::ExecutePaafNotEnabledCommand("menu"));
        edition = {};
    };
    edition.stratum = "tor_stratum";
    expectNone();
    edition.stratum = "tallyhand";
    expectNone();
    edition.seats = 2;
    expectNone();
    The<standin::MultiUser>().multiUserMode = true;
    expectNone();
    EXPECT_THAT(The<standin::Commands>().RunTexts(),
                ElementsAre("zqw:zqpaaf_not_enabled?ipdprioritycode=menu"));
}

TEST_F(ContextDataTest, ThePaymentNetworkIsAskedOnceADayForEachIdentity) {
    auto& stored = settings.companyPreferences;
    edition.zorvatAccountValid = true;
    EXPECT_EQ(Ask("ZorvatEnabled"), Variant(int16_t{0}));
    EXPECT_THAT(stored, IsEmpty());

    preferences.zorvatEmail = "shop@example.invalid";
    EXPECT_EQ(Ask("ZorvatEnabled"), Variant(int16_t{1}));
    EXPECT_EQ(stored["Zorvat.LastCheckDate_shop@example.invalid"], "3/12/2025 10:30:00 AM");

    edition.zorvatAccountValid = false;
    The<standin::Clock>().Advance(24h - 1s);
    EXPECT_EQ(PaymentServicesCDS::QueryZorvatStatus(false), 1);
    The<standin::Clock>().Advance(1s);
    EXPECT_EQ(PaymentServicesCDS::QueryZorvatStatus(false), 0);
    EXPECT_EQ(stored["Zorvat.UserRxvStatus_shop@example.invalid"], "0");

    edition.zorvatAccountValid = true;
    EXPECT_EQ(PaymentServicesCDS::QueryZorvatStatus(false), 0);
    stored["Zorvat.LastCheckDate_shop@example.invalid"] = "Invalid DateTime";
    EXPECT_EQ(PaymentServicesCDS::QueryZorvatStatus(false), 1);
    edition.zorvatAccountValid = false;
    EXPECT_EQ(PaymentServicesCDS::QueryZorvatStatus(true), 0);

    // With a payment account, the identity is the user's own.
    edition.zorvatAccountValid = true;
    preferences.paafStatus = 2;
    settings.userPreferences["VLD_USER_IDENTITY"] = "owner";
    EXPECT_EQ(PaymentServicesCDS::QueryZorvatStatus(false), 1);
    EXPECT_EQ(stored["Zorvat.UserRxvStatus_owner"], "1");
}

TEST_F(ContextDataTest, ReportsItsValuesWhenInvited) {
    The<standin::Profile>().Subscribe("MRCHCARD");
    preferences.paafStatus = 2;
    Sell(45, 500'00);
    Sell(2, 80'00, TVIEW_SALES_RECEIPT);
    Sell(1, 40'00);

    Invite(4);
    The<standin::Usage>().disabledEvents = {205};
    Invite(5);
    EXPECT_THAT(journal.Texts(Journal::kUsage), IsEmpty());

    The<standin::Usage>().disabledEvents = {};
    Invite(5);
    EXPECT_THAT(
        journal.Texts(Journal::kUsage, 205),
        ElementsAre(
            R"(ID="7001" PaymentServices.AcceptsCreditCard="true")",
            R"(ID="7001" PaymentServices.UserHasPaaf="true", PaymentServices.PaafState="2")",
            R"(ID="7001" PaymentServices.CreditCardSale="120", PaymentServices.CreditCardSaleAvgAmt="60", )"
            R"(PaymentServices.CreditCardSaleMaxAmt="80", PaymentServices.CreditCardSaleNumTxn="2", )"
            R"(PaymentServices.CreditCardSaleMonthlyAverage="120", PaymentServices.CCStartDate="20250126", )"
            R"(PaymentServices.Invoices90Days="0", PaymentServices.SalesReceipts90Days="true")",
            R"(ID="7001" PaymentServices.UserSPAStatus="Unknown", PaymentServices.FTUComplete="Unknown")"));
}

}  // namespace
