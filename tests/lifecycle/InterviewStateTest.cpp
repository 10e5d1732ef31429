#include "platform/host/Links.h"
#include "src/lifecycle/reminders/KwsInProductDiscoveryState.h"
#include "src/lifecycle/reminders/XSellForeignPayments.h"
#include "standin/host/ValueStores.h"
#include "tests/fixtures/CommandTest.h"

namespace {

using State = KwsInProductDiscoveryState;
using Values = standin::ValueStore::Values;

class InterviewStateTest : public CommandTest {
protected:
    static void Report(const std::string& query) {
        EXPECT_EQ(Run("zqw:update_kws_ipd_state?" + query), S_OK);
    }

    Values& cache = world.Get<standin::ValueStores>().company.values;
    const _variant_t yes{true};
    const _variant_t no{false};
};

TEST_F(InterviewStateTest, EachEventOfThePageStoresItsOwnValues) {
    const std::pair<const char*, Values> cases[] = {
        {"event=3&methods=cards,echeck",
         {{"KwsIpd.PaymentCategories", _variant_t("cards,echeck")},
          {"XSell.CreditCardsProspect", yes},
          {"XSell.CreditCardsAccepted", yes}}},
        {"event=4",
         {{"KwsIpd.PaymentCategories", _variant_t("")},
          {"KwsIpd.InterviewProgress", _variant_t("declined")}}},
        {"event=5&details=1", {{"KwsIpd.AskedForFeesDetails", yes}}},
        {"event=5&details=2", {{"KwsIpd.AskedForWorkflowDetails", yes}}},
        {"event=6", {{"KwsIpd.InterviewProgress", _variant_t("declined")}}},
        {"event=7", {{"KwsIpd.InterviewProgress", _variant_t("delayed")}}},
        {"event=9&ccprospect=false", {{"XSell.CreditCardsProspect", no}}},
        {"event=9&selection=a&scancheckprospect=true&keycheckprospect=false",
         {{"KwsIpd.PaymentCategories", _variant_t("a")},
          {"KwsIpd.ScanCheckProspect", yes},
          {"KwsIpd.KeyCheckProspect", no}}},
        {"event=10&page=fees", {{"KwsIpd.InterviewPage", _variant_t("fees")}}},
        {"event=5", {}},
        {"event=1", {}},
        {"event=2", {}},
        {"event=8", {}},
        {"event=-400", {}},
        {"page=fees", {}},
    };
    for (const auto& [query, stored] : cases) {
        cache.clear();
        Report(query);
        EXPECT_TRUE(cache == stored) << query;
    }
}

TEST_F(InterviewStateTest, ProgressDecidesWhetherToStartRejoinOrRecommend) {
    const auto advice = [] {
        return std::string(State::ShouldStartPaymentMethodsInterview() ? "start " : "") +
               (State::ShouldRejoinPaymentMethodsInterview() ? "rejoin " : "") +
               (State::ShouldRecommendPaymentMethodsInterview() ? "recommend " : "");
    };
    State::UpdateGivenInternalEvent(State::kNewCompanyCreated);
    cache["Company.Origin"] = _variant_t("NEW");
    EXPECT_EQ(advice(), "rejoin ");
    cache["Company.Origin"] = _variant_t("New");
    State::UpdateGivenInternalEvent(State::kDelayedApplication);  // Only the page may say so.
    EXPECT_EQ(advice(), "rejoin recommend ");

    State::UpdateGivenInternalEvent(State::kConsentedToInterview);
    EXPECT_EQ(advice(), "start rejoin ");
    State::UpdateGivenInternalEvent(State::kBeganApplication);
    EXPECT_EQ(advice(), "");
    Report("event=7");
    EXPECT_EQ(advice(), "rejoin ");
    State::UpdateGivenInternalEvent(State::kDeclinedApplication);
    EXPECT_EQ(advice(), "");
}

TEST_F(InterviewStateTest, AProspectOfAnotherTypeIsConverted) {
    EXPECT_FALSE(State::IsUserCreditCardProspect());
    cache["XSell.CreditCardsProspect"] = _variant_t(2);
    cache["KwsIpd.ScanCheckProspect"] = _variant_t("false");
    cache["KwsIpd.KeyCheckProspect"] = _variant_t("perhaps");
    EXPECT_TRUE(State::IsUserCreditCardProspect());
    EXPECT_FALSE(State::IsUserScanCheckProspect());
    EXPECT_THROW(State::IsUserKeyCheckProspect(), _com_error);
}

TEST_F(InterviewStateTest, WithoutTheCacheNothingIsReadOrWritten) {
    Report("event=10&page=fees");
    faults.Fail("CGlobalValueCache::GetCache");
    Report("event=10&page=other");
    Util::TString page = "as it was";
    State::FillStringWithStartingPageForServer(page);
    EXPECT_EQ(page, "as it was");
    EXPECT_FALSE(State::IsNewCompany());

    faults.Clear();
    State::FillStringWithStartingPageForServer(page);
    EXPECT_EQ(page, "fees");
}

TEST_F(InterviewStateTest, TheListenerNotesANewFileAndTheHomeCurrency) {
    company.Open();
    EXPECT_FALSE(cache.contains("KwsIpd.NewCompany"));
    EXPECT_EQ(cache["KwsIpd.CurrencyOkForZqmsUpsell"], yes);

    standin::Preferences changed = preferences;
    changed.multiCurrency = true;
    changed.homeCurrency = "CAD";
    preferences.ChangeTo(changed);
    EXPECT_EQ(cache["KwsIpd.CurrencyOkForZqmsUpsell"], no);

    const CNotifyDataOpenSystem opening{.justCreated = true};
    CNotify<CNotifyDataOpenSystem>::NotifyAll(&opening);
    EXPECT_EQ(cache["KwsIpd.NewCompany"], yes);
}

using ForeignPaymentsTest = CommandTest;

TEST_F(ForeignPaymentsTest, TheLinkNeedsSeveralCurrenciesAndTheRemoteSwitch) {
    LinkMsgTag link{"old text", "old command"};
    for (const bool multiCurrency : {false, true}) {
        preferences.multiCurrency = multiCurrency;
        settings.featureParameters["QuorrelSettings/Quorrel.AllowForeignPayments"] = !multiCurrency;
        EXPECT_FALSE(XSellForeignPayments::UpdateLinkInfo(&link, "Pay abroad", "navbar"));
        EXPECT_EQ(link.text + link.command, "old textold command");
    }

    settings.featureParameters["QuorrelSettings/Quorrel.AllowForeignPayments"] = true;
    settings.remoteUrls["Quorrel.ForeignPaymentsURL"] = "https://abroad.invalid/?a=1";
    EXPECT_TRUE(XSellForeignPayments::UpdateLinkInfo(&link, "Pay abroad", "navbar"));
    EXPECT_EQ(link.text, "Pay abroad");
    EXPECT_EQ(link.command, "zqw:browser?hideurl=y&url=https://abroad.invalid/?a=1&src=navbar");
}

}  // namespace
