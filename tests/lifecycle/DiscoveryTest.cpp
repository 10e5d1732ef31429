#include "src/lifecycle/discovery/DidYouKnowPopup.h"
#include "src/lifecycle/discovery/DiscoveryURL.h"
#include "src/lifecycle/discovery/DoYouAcceptPopup.h"
#include "standin/host/Browsers.h"
#include "standin/host/MessageChannel.h"
#include "standin/host/Preferences.h"
#include "standin/host/Profile.h"
#include "standin/host/ValueStores.h"
#include "standin/windows/Clock.h"
#include "standin/zqhost/SalesForms.h"
#include "tests/fixtures/CompanyTest.h"

namespace {

using Experiment = PEXDiscoveryExperimentalGroup;
using Group = PEXDiscoveryCustomerGroup;
using standin::Dialog;
using standin::Journal;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kQuestionDialog = 3320, kQuestionOptOut = 3324, kYes = 3326, kNo = 3327;
constexpr int kHintDialog = 3360, kHintOptOut = 3364, kLink = 3366, kNotNow = 3367;

class DiscoveryTest : public CompanyTest {
protected:
    // What the pop-up showed; empty when nothing was due. The user presses `button`, if any.
    template <class Popup>
    std::string Show(int dialog, int button, CTransactionForm* form) {
        Popup popup;
        if (!popup.timeForDiscoveryMessaging(form)) return {};
        if (button) user.Press(dialog, button);
        journal.Clear();
        EXPECT_EQ(popup.renderDiscoveryMessaging(form), S_OK);
        return journal.Texts(Journal::kShown, dialog).at(0);
    }
    std::string Ask(int button = 0, CTransactionForm* form = nullptr) {
        return Show<DoYouAcceptPopup>(kQuestionDialog, button, form);
    }
    std::string Hint(int button = 0) { return Show<DidYouKnowPopup>(kHintDialog, button, nullptr); }

    void OptOut(int dialogId, int16_t box, int16_t button) {
        user.OnDialog(dialogId, [=](Dialog& dialog) {
            dialog[box].Enter(true);
            dialog.Click(box);
            EXPECT_TRUE(dialog.IsOpen());
            dialog.Click(button);
        });
    }

    static Group CustomerGroup() { return DoYouAcceptPopup().getCustomerGroup(); }
    void AcceptCards() { companyValues["XSell.CreditCardsAccepted"] = _variant_t(true); }
    void Pass(int days) { world.Get<standin::Clock>().Advance(std::chrono::days(days)); }

    std::optional<PEXDiscoveryMessage> DeliveredHint(const std::string& body,
                                                     const std::string& action = "") {
        messages = {{"PEXDiscovery.DYK.AcceptorA.2", body, action}};
        return DidYouKnowPopup::getIndexedDiscoveryMessageIfAny(Group::kAcceptsCards, Experiment::kAcceptorA,
                                                                1);
    }

    standin::User& user = world.Get<standin::User>();
    standin::Profile& profile = world.Get<standin::Profile>();
    standin::ValueStore::Values& companyValues = world.Get<standin::ValueStores>().company.values;
    standin::ValueStore::Values& saved = world.Get<standin::ValueStores>().saved["PEX Discovery AVM Cache"];
    std::vector<standin::MessageChannel::Message>& messages = world.Get<standin::MessageChannel>().messages;
};

TEST_F(DiscoveryTest, TheGroupRisesToSubscriberAndStaysThere) {
    EXPECT_EQ(CustomerGroup(), Group::kUndetermined);
    EXPECT_FALSE(DoYouAcceptPopup().companyAcceptsCreditCards());
    AcceptCards();
    EXPECT_EQ(CustomerGroup(), Group::kAcceptsCards);
    companyValues.clear();
    EXPECT_TRUE(DoYouAcceptPopup().companyAcceptsCreditCards());

    profile.Subscribe("MRCHCARD");
    EXPECT_EQ(CustomerGroup(), Group::kSubscriber);
    profile.Subscribe("MRCHCARD", "cancelled");
    EXPECT_TRUE(DoYouAcceptPopup().companyAcceptsCreditCards());
    EXPECT_EQ(CustomerGroup(), Group::kSubscriber);
    EXPECT_EQ(Ask() + Hint(), "");
}

TEST_F(DiscoveryTest, ClosingTheCompanySavesTheStoreAndAnOldObjectMovesToTheNextOne) {
    company.Open();
    profile.Subscribe("MRCHCARD");
    companyValues["XSell.ECommerceProspect"] = _variant_t(true);
    DoYouAcceptPopup popup;
    EXPECT_FALSE(popup.companyAcceptsCreditCards());
    company.Close();
    EXPECT_EQ(saved.at("Group"), _variant_t(4));

    saved.clear();
    profile.Subscribe("MRCHCARD", "cancelled");
    EXPECT_EQ(popup.getCustomerGroup(), Group::kUndetermined);
}

TEST_F(DiscoveryTest, WithoutAStoreNothingIsShownOrRecorded) {
    company.Open();
    faults.Fail("CPersistentAggregateValueManager::Create");
    AcceptCards();
    EXPECT_EQ(CustomerGroup(), Group::kUndetermined);
    EXPECT_EQ(DoYouAcceptPopup().setCustomerGroup(Group::kAcceptsCards), E_FAIL);
    EXPECT_THAT(DoYouAcceptPopup().ensureABtestGroup(),
                testing::AnyOf(Experiment::kNonacceptorA, Experiment::kNonacceptorB));
    EXPECT_EQ(Ask() + Hint(), "");
    EXPECT_EQ(DoYouAcceptPopup().bumpDiscoveryState(DoYouAcceptPopup::kAnsweredYes, 0), E_FAIL);
    EXPECT_EQ(DidYouKnowPopup().bumpDiscoveryState(DidYouKnowPopup::kDismissed, 0), E_FAIL);
    EXPECT_THAT(journal.Logs(Util::LogLevel::kError),
                ElementsAre(HasSubstr("pexdiscoveryopporunity in function getCustomerGroup"),
                            HasSubstr("pexdiscoveryopporunity in function setCustomerGroup"),
                            HasSubstr("doyouacceptpopup in function ensureABtestGroup"),
                            HasSubstr("didyouknowpopup in function getSupressOnce"),
                            HasSubstr("didyouknowpopup in function timefordiscoverymessaging"),
                            HasSubstr("null  Error in file didyouknowpopup in function bumpDiscoveryState")));
    company.Close();
    EXPECT_TRUE(saved.empty());
}

TEST_F(DiscoveryTest, TheQuestionsComeAYearApartUntilBothAreAnswered) {
    EXPECT_THAT(Ask(), HasSubstr("Do you accept credit cards?"));
    EXPECT_NE(Ask(kNo), "");
    EXPECT_EQ(CustomerGroup(), Group::kUndetermined);
    Pass(364);
    EXPECT_EQ(Ask(), "");
    Pass(1);
    EXPECT_THAT(Ask(kYes), HasSubstr("Do you accept credit cards?"));
    EXPECT_EQ(CustomerGroup(), Group::kAcceptsCards);

    EXPECT_EQ(Ask(), "");
    Pass(366);
    EXPECT_THAT(Ask(kNo), HasSubstr("Do you accept online payments"));
    EXPECT_EQ(companyValues.at("XSell.ECommerceProspect"), _variant_t(false));
    EXPECT_EQ(CustomerGroup(), Group::kAcceptsCards);
    Pass(1000);
    EXPECT_EQ(Ask(), "");
}

TEST_F(DiscoveryTest, AKnownProspectIsFirstAskedAYearLater) {
    companyValues["XSell.CreditCardsProspect"] = _variant_t(true);
    EXPECT_EQ(Ask(), "");
    Pass(365);
    EXPECT_NE(Ask(), "");
}

TEST_F(DiscoveryTest, OptingOutRecordsNoAnswerAndEndsThatPopUp) {
    OptOut(kQuestionDialog, kQuestionOptOut, kYes);
    EXPECT_NE(Ask(), "");
    EXPECT_EQ(CustomerGroup(), Group::kUndetermined);
    EXPECT_EQ(Ask(), "");

    AcceptCards();
    OptOut(kHintDialog, kHintOptOut, kNotNow);
    EXPECT_NE(Hint(), "");
    Pass(100);
    EXPECT_EQ(Hint(), "");
}

TEST_F(DiscoveryTest, ASkipIsUsedUpByOneSalesReceiptOrOneHint) {
    standin::ReceivePaymentsForm payment(company.New(CardSale()));
    standin::SalesReceiptForm receipt(company.New(CardSale(TVIEW_SALES_RECEIPT)));
    EXPECT_EQ(DoYouAcceptPopup().bumpDiscoveryState(DoYouAcceptPopup::kSkipNext, 0), E_FAIL);
    EXPECT_NE(Ask(0, &payment), "");
    EXPECT_EQ(Ask(0, &receipt), "");
    EXPECT_NE(Ask(0, &receipt), "");

    AcceptCards();
    EXPECT_EQ(DidYouKnowPopup().bumpDiscoveryState(DidYouKnowPopup::kSkipNext, 0), S_OK);
    EXPECT_EQ(Hint(), "");
    EXPECT_NE(Hint(), "");
}

TEST_F(DiscoveryTest, TheAdministratorSeesEachHintOnceInItsTwelveWeeks) {
    AcceptCards();
    auto& logon = world.Get<standin::Logon>();
    logon.isAdministrator = false;
    EXPECT_EQ(Hint(), "");
    logon.isAdministrator = true;

    for (const char* hint : {"never enter data twice? | See how", "Save time", "on your website",
                             "card present", "70% of Zanquill merchants", "never enter data twice?"}) {
        EXPECT_THAT(Hint(), HasSubstr(hint));
        EXPECT_EQ(Hint(), "");
        Pass(82);
        EXPECT_EQ(Hint(), "");
        // Daylight time may take an hour off the local clock, hence the margin.
        Pass(2);
        world.Get<standin::Clock>().Advance(std::chrono::hours(2));
    }
}

TEST_F(DiscoveryTest, TheLinkOpensItsPageWithTheTagAndPriorityCode) {
    AcceptCards();
    Hint(kNotNow);
    Pass(170);
    settings.remoteConfiguration["PEX/DiscoveryServiceHost"] = "cards.invalid";
    user.OnDialog(kHintDialog, [](Dialog& dialog) {
        EXPECT_EQ(dialog[kLink].graphic, 3310);
        dialog.Click(kLink);
    });
    Hint();
    const standin::BrowserWindow& page = world.Get<standin::Browsers>().Last();
    EXPECT_EQ(page.address, "http://cards.invalid/ecomm?tag=o3_k0_g1_s0_s&p_prioritycode=puecom");
    EXPECT_EQ(page.width, 400);
    EXPECT_EQ(Hint(), "");
}

TEST_F(DiscoveryTest, EachKindOfLinkHasItsAddress) {
    PEXDiscoveryMessage message{.id = 1, .customerGroup = Group::kAcceptsCards, .linkId = 2};
    const std::string tag = "tag=o1_k0_g1_s0_s";
    settings.remoteUrls["PEX.DiscoveryURLHead"] = "R";
    EXPECT_EQ(GetDiscoveryURL(message), "R/calculator/?" + tag);

    settings.remoteConfiguration["PEX/PEXDiscoveryURLHead"] = "%s";
    settings.remoteUrls["Quorrel.LearnOptionsNoSvcsURL"] = "L";
    const std::pair<int32_t, std::string> links[] = {
        {0, "%s/tour/welcome.html?" + tag},
        {28, "%s/tour/welcome.html?" + tag},
        {4, "file:///C:\\Zanquill\\Components\\Services\\zqob1.html?" + tag},
        {10, "%s/j/txn_error_messaging?page=details&errcode=13&tab=3&" + tag},
        {11, "%s/faqZQ.htm?" + tag + "#transproc3a"},
        {15, "https://merchant.pexward.invalid/?"},
        {19, "L?" + tag},
        {22, "https://redirect.corvex.invalid/merchant_service_redirect?&" + tag},
        {27, "http://www.pexward.invalid/zqmsportal?" + tag},
    };
    for (const auto& [link, address] : links) {
        message.linkId = link;
        EXPECT_EQ(GetDiscoveryURL(message), address) << link;
    }
}

TEST_F(DiscoveryTest, ADeliveredHintChoosesItsLink) {
    const std::string texts = "text1:Take cards|text2:Show me|URL:";
    const std::pair<const char*, int32_t> links[] = {
        {"7", 7}, {"27", 27}, {"28", 1}, {"-1", 1}, {"007", 1}, {"x", 1}, {"https://a.invalid/", 1},
        {"0", 1}};
    for (const auto& [field, link] : links)
        EXPECT_EQ(DeliveredHint(texts + field)->linkId, link) << field;

    EXPECT_EQ(GetDiscoveryURL(*DeliveredHint(texts + "0", "open url=https://a.invalid/b now")),
              "https://a.invalid/b?tag=o2_k0_g1_s3_d");
    EXPECT_EQ(GetDiscoveryURL(*DeliveredHint(texts + "0", std::string(5000, 'u'))), std::string(2083, 'u'));
}

TEST_F(DiscoveryTest, AMalformedOrOverLongHintLeavesTheBuiltInOne) {
    const auto body = [](size_t text1, size_t text2, size_t link) {
        return "text1:" + std::string(text1, 'a') + "|text2:" + std::string(text2, 'b') +
               "|URL:" + std::string(link, 'c');
    };
    const auto longest = DeliveredHint(body(199, 103, 103));
    EXPECT_EQ(longest->GetText1(), std::string(199, 'a'));
    EXPECT_EQ(longest->GetText2(), std::string(99, 'b'));

    for (const std::string& bad :
         {body(200, 1, 1), body(1, 104, 1), body(199, 103, 104), body(0, 1, 1), body(1, 0, 1), body(1, 1, 0),
          std::string("text1:a|text2:b"), std::string()})
        EXPECT_THAT(DeliveredHint(bad)->GetText1().str(), HasSubstr("Save time tracking")) << bad;
}

TEST_F(DiscoveryTest, ADeliveredQuestionIsShownWholeAndOutlivesThePopUpItWasCopiedFrom) {
    saved["AB3"] = _variant_t(6);
    messages = {{"PEXDiscovery.DYA.NonacceptorA.0", "text1:Other|text2:side"},
                {"PEXDiscovery.DYA.NonacceptorB.0", "text1:100%s sure?|text2:Do you take cards at all?"}};
    auto original = std::make_unique<DoYouAcceptPopup>();
    EXPECT_EQ(original->renderDiscoveryMessaging(nullptr), E_FAIL);
    ASSERT_EQ(original->timeForDiscoveryMessaging(nullptr), 1);
    DoYouAcceptPopup copy = *original;
    original.reset();
    copy.renderDiscoveryMessaging(nullptr);
    EXPECT_TRUE(journal.Has(Journal::kShown, "100%s sure? | &Yes | &No | Do you take cards at all?"));

    messages[1].body = "text1:No second text";
    EXPECT_THAT(Ask(), HasSubstr("Do you accept credit cards?"));
}

TEST_F(DiscoveryTest, AFormBringsTheHostsOffersOnlyForACardCustomerInTheHintContext) {
    AcceptCards();
    standin::Transaction sale = CardSale();
    sale.paymentMethod = 0;
    standin::ReceivePaymentsForm form(company.New(sale));
    const auto offers = [&](PEXDiscoveryMessage::PEXDiscoveryMessagingContext context) {
        journal.Clear();
        form.hook().MaybeDisplayPEXDiscoveryMessaging(context);
        return journal.Has(Journal::kShown, "Cross-sell");
    };
    EXPECT_FALSE(offers(PEXDiscoveryMessage::kHintContext));
    company.customers[customer].preferredMethod = company.MethodOf(PayMethod::kVisa);
    EXPECT_TRUE(offers(PEXDiscoveryMessage::kHintContext));
    EXPECT_FALSE(offers(PEXDiscoveryMessage::kCustomerChangedContext));

    auto& preferences = world.Get<standin::Preferences>();
    preferences.multiCurrency = true;
    preferences.homeCurrency = "EUR";
    EXPECT_FALSE(offers(PEXDiscoveryMessage::kHintContext));
}

}  // namespace
