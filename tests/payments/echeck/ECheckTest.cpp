/*
 * Takes e-checks through sending, receipt and voiding on three roads: a plugin, a widget and a
 * legacy browser window. The remote configuration chooses the road, the factory makes the payment
 * object, and the payment opens a page whose outcome is decided by the service's course. The
 * service keeps a ledger of what it really took or voided, and the tests compare it with the
 * transaction, the result codes, the windows and the journal. The parameterised tests hold for all
 * three roads, while the others pin down what is special to one of them.
 */
#include <memory>

#include "src/module/Notifications.h"
#include "src/payments/PaymentFactory.h"
#include "src/payments/ReceivePayment.h"
#include "standin/host/Bridge.h"
#include "standin/host/Browsers.h"
#include "standin/host/Commands.h"
#include "standin/host/DeferredWork.h"
#include "standin/host/EntryForms.h"
#include "standin/host/Gateway.h"
#include "standin/service/ECheckService.h"
#include "standin/service/PaymentService.h"
#include "tests/fixtures/CompanyTest.h"

namespace {

using standin::BrowserWindow;
using standin::ECheckService;
using standin::Journal;
using standin::The;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Types = ReceivePaymentTypes;
using Util::LogLevel;

enum class Road { kPlugin, kWidget, kLegacy };

// The customer's exportable id is 0x1001, and she was entered on 12 March 2025 at 17:30 UTC.
const std::string kCustomerId = "1001-1741800600";
const std::string kLegacyPages = "https://service.invalid/PEX.ZQIntegratedPayments.";

// Collects news for as long as it exists. What was announced before its creation is not in the
// list.
struct Announcements : CNotify<CNotifyPaymentsIdentitySetup> {
    void OnNotify(const CNotifyPaymentsIdentitySetup* news) override {
        texts.push_back(news->GetEventText().str());
    }

    std::vector<std::string> texts;
};

class ECheckTest : public CompanyTest {
protected:
    ECheckTest() { company.authId = "77"; }
    // This runs after the test's own payments have been destroyed, so a COM object that is still
    // alive here was never released.
    ~ECheckTest() override { EXPECT_EQ(standin::LiveComObjects(), 0); }

    // The plugin is considered first, so the other two settings do not matter once it is enabled.
    // Without it the kill switch decides between the widget and the legacy browser, and the last
    // setting keeps the gradual rollout from refusing the widget.
    void Take(Road road) {
        remote["eCheckWidgetV2/enabled"] = road == Road::kPlugin ? "true" : "0";
        remote["eCheckWidget/killECheckWidget"] = road == Road::kLegacy ? "1" : "0";
        remote["eCheckWidget/allOnECheckWidget"] = "1";
    }

    CTransaction& NewCheck() {
        return company.New({.customer = customer,
                            .amount = Cents(12'05),
                            .paymentMethod = company.MethodOf(PayMethod::kECheck)});
    }

    // As in the forms, each action gets a payment of its own.
    std::unique_ptr<ReceivePayment> Payment(const char* source = nullptr) {
        // Ownership passes to the unique_ptr below, which also ends each payment's life with the
        // statement when a test uses it only once.
        ReceivePayment* payment = nullptr;
        EXPECT_EQ(PaymentFactory::ThePaymentFactory().CreatePayment(*check, &payment, source), S_OK);
        return std::unique_ptr<ReceivePayment>(payment);
    }

    // Sends, shows the receipt and voids.
    void GoThroughAllPages(const char* source = nullptr) {
        // The windows open in this order, so tests find the sent check at index 0, the receipt at
        // 1 and the void at 2.
        EXPECT_EQ(Payment(source)->Send(nullptr, &done), S_OK);
        EXPECT_EQ(Payment(source)->GetReceipt(check->GetEPaymentTxnID(), &done), S_OK);
        EXPECT_EQ(Payment(source)->Void(), S_OK);
    }

    static void PlaceOverlay(int32_t x, int32_t y) {
        // The position travels through globals and not through an argument, so it has to be set
        // before the call that opens the window.
        gOverlayXCoOrdinates = x;
        gOverlayYCoOrdinates = y;
    }

    // "key=value" for each argument, in order.
    static std::string ArgumentsOf(const BrowserWindow& window) {
        std::string text;
        for (const auto& [key, value] : window.arguments)
            text += (text.empty() ? "" : "|") + key + "=" + value;
        return text;
    }

    std::vector<std::string> Events() const { return journal.Texts(Journal::kUsage, 239); }
    std::vector<std::string> Announced() {
        // The listener has to exist before the deferred work runs, because the news is delivered
        // from there and not by the payment call itself.
        Announcements announcements;
        The<standin::DeferredWork>().RunAll();
        return announcements.texts;
    }

    standin::Settings::Store<std::string>& remote = settings.remoteConfiguration;
    ECheckService& service = The<ECheckService>();
    standin::Browsers& browsers = The<standin::Browsers>();
    std::deque<BrowserWindow>& windows = browsers.Windows();
    // A pointer and not a reference, since some tests put another transaction in its place, and
    // Payment() then works with that one.
    CTransaction* check = &NewCheck();
    bool done = false;
};

class ECheckRoadTest : public ECheckTest, public testing::WithParamInterface<Road> {
protected:
    ECheckRoadTest() { Take(GetParam()); }
};

std::string RoadName(const testing::TestParamInfo<Road>& road) {
    // The names are indexed by the value of Road, so both lists need the same order.
    constexpr const char* kNames[] = {"Plugin", "Widget", "Legacy"};
    return kNames[static_cast<size_t>(road.param)];
}

INSTANTIATE_TEST_SUITE_P(, ECheckRoadTest, testing::Values(Road::kPlugin, Road::kWidget, Road::kLegacy),
                         RoadName);

TEST_P(ECheckRoadTest, IsTakenShownAndVoided) {
    // A copy taken before sending. An e-check must leave the card record of its transaction
    // exactly as it was.
    const standin::CardRecord cardRecord = CardOf(*check);
    const auto payment = Payment();
    EXPECT_EQ(payment->GetStatus(), Types::kNotProcessed);
    ASSERT_EQ(payment->Send(nullptr, &done), S_OK);
    ASSERT_THAT(service.ledger, SizeIs(1));
    EXPECT_EQ(service.ledger[0].cents, 12'05);
    EXPECT_EQ(service.ledger[0].customer, "Okafor, Mina::Mina:Okafor");
    EXPECT_EQ(payment->GetStatus(), Types::kProcessed);
    EXPECT_EQ(check->GetEPaymentTxnID(), service.ledger[0].id);
    EXPECT_EQ(check->GetPaymentEntryType(), PET_KEY_ENTER);
    EXPECT_EQ(Working(*check).merchantAccountNumber, standin::PaymentService::kMerchantNumber);
    EXPECT_EQ(CardOf(*check), cardRecord);
    EXPECT_THAT(Announced(), ElementsAre("ECHECK_CLOSE"));

    EXPECT_EQ(Payment()->GetReceipt(check->GetEPaymentTxnID(), &done), S_OK);
    // The flag is raised when a page reports that the check has been voided. Merely looking at a
    // receipt leaves it down.
    EXPECT_FALSE(done);
    EXPECT_FALSE(service.ledger[0].voided);

    EXPECT_EQ(payment->Void(), S_OK);
    EXPECT_TRUE(service.ledger[0].voided);
    EXPECT_EQ(payment->GetStatus(), Types::kVoided);
    EXPECT_TRUE(check->IsVoid());
    EXPECT_THAT(journal.Texts(Journal::kAssertion), IsEmpty());
}

TEST_P(ECheckRoadTest, AnEarlierSuccessNeverPassesForTheNextOutcome) {
    const auto payment = Payment();
    // The check is taken and then voided on the same page. That counts as a success with the flag
    // raised, and it is the earlier outcome which the later attempts must not report again.
    service.course = ECheckService::kVoided;
    ASSERT_EQ(payment->Send(nullptr, &done), S_OK);
    EXPECT_TRUE(done);

    The<standin::Bridge>().acceptsSignIn = false;
    done = false;
    EXPECT_EQ(payment->Send(nullptr, &done), E_FAIL);
    EXPECT_FALSE(done);
    // Signing in comes before the page, so a refused sign-in opens no second window.
    EXPECT_THAT(windows, SizeIs(1));
    EXPECT_THAT(journal.Logs(LogLevel::kInfo),
                Contains(StartsWith("AuthenticateUsingPaymentsOAuth failed to authenticate")));

    The<standin::Bridge>().acceptsSignIn = true;
    for (const auto course : {ECheckService::kClosed, ECheckService::kRefused}) {
        service.course = course;
        EXPECT_EQ(payment->Send(nullptr, &done), E_FAIL);
    }
    EXPECT_EQ(payment->GetStatus(), Types::kFailed);
    EXPECT_THAT(service.ledger, SizeIs(1));
    // Not even the first attempt is announced, because its check was voided before the page
    // closed.
    EXPECT_THAT(Announced(), IsEmpty());
}

TEST_P(ECheckRoadTest, StandsUnlessTheServiceHasVoidedIt) {
    const auto payment = Payment();
    ASSERT_EQ(payment->Send(nullptr, &done), S_OK);
    for (const auto course : {ECheckService::kClosed, ECheckService::kRefused}) {
        service.course = course;
        EXPECT_EQ(payment->Void(), E_FAIL);
        // A new payment object must behave like the one that sent the check, since it has only the
        // transaction to go by.
        EXPECT_EQ(Payment()->Void(), E_FAIL);
    }
    service.course = ECheckService::kCompleted;
    The<standin::Bridge>().acceptsSignIn = false;
    EXPECT_EQ(payment->Void(), E_FAIL);
    EXPECT_EQ(Payment()->GetReceipt("EC1001", &done), E_FAIL);
    EXPECT_EQ(payment->GetStatus(), Types::kProcessed);
    EXPECT_FALSE(check->IsVoid());

    The<standin::Bridge>().acceptsSignIn = true;
    // Now the check is voided from within its receipt page, which succeeds and raises the flag.
    service.course = ECheckService::kVoided;
    EXPECT_EQ(payment->GetReceipt("EC1001", &done), S_OK);
    EXPECT_TRUE(done);
    // The service has voided the check but the books cannot follow. The call fails, yet the status
    // tells what the service did.
    faults.Fail("CTransaction::Void");
    EXPECT_EQ(payment->Void(), E_FAIL);
    EXPECT_EQ(payment->GetStatus(), Types::kVoided);
}

TEST_P(ECheckRoadTest, AnIdFromAPageCannotChangeAnAddress) {
    ASSERT_EQ(Payment()->Send(nullptr, &done), S_OK);
    // Left as it is, the ampersand would begin another argument and the hash sign would cut off
    // the rest of the address. The ledger gets the same id, so that the service can still find the
    // check once the address has been decoded.
    service.ledger[0].id = "EC1&amount=9#x";
    check->SetEPaymentTxnID(service.ledger[0].id);
    Payment()->GetReceipt(check->GetEPaymentTxnID(), &done);
    EXPECT_EQ(Payment()->Void(), S_OK);

    ASSERT_THAT(windows, SizeIs(3));
    for (const size_t page : {1, 2})
        EXPECT_THAT(windows[page].address, testing::HasSubstr("EC1%26amount%3D9%23x"));
}

TEST_P(ECheckRoadTest, AScannedChecksReceiptIsInTheLegacyBrowser) {
    service.ledger.push_back({"SC7"});
    // The way in which the check was entered outweighs the configured road: a scanned check gets
    // the legacy browser even where the plugin or the widget is enabled.
    check->SetPaymentEntryType(PET_SCANNED);
    PlaceOverlay(40, 50);
    EXPECT_EQ(Payment()->GetReceipt("SC7", &done), S_OK);
    EXPECT_EQ(browsers.Last().address, kLegacyPages + "EChecksReceiptURL/$SC7");
    EXPECT_EQ(browsers.Last().title, "Scanned Check Receipt");
    EXPECT_EQ(browsers.Last().height, 450);
    // Nothing is written to the ini file, so this window leaves no mark that a widget has been
    // shown.
    EXPECT_THAT(settings.dataIni, IsEmpty());

    // An entry type that is neither keyed nor scanned still gets its receipt, but without a title
    // and with the assertions listed below.
    check->SetPaymentEntryType(PET_OTHER);
    Payment()->GetReceipt("SC7", &done);
    EXPECT_EQ(browsers.Last().title, "");
    // The usage event for a receipt that was shown is replaced by one for the failure, so two
    // shown receipts and one failure are counted.
    faults.Fail("ZQWebBrowser");
    EXPECT_EQ(Payment()->GetReceipt("SC7", &done), E_FAIL);
    EXPECT_THAT(Events(),
                ElementsAre("ECheckReceiptLegacyShown authId=77", "ECheckReceiptLegacyShown authId=77",
                            "ECheckFailedToLoadZQBrowser authId=77"));
    EXPECT_THAT(
        journal.Texts(Journal::kAssertion),
        testing::IsSupersetOf({"(paymentEntryType == PET_KEY_ENTER)",
                               "(paymentEntryType == PET_KEY_ENTER) || (paymentEntryType == PET_SCANNED)"}));
}

TEST_P(ECheckRoadTest, NoFailingHostCallMakesTheBooksClaimMoreThanTheServiceDid) {
    // Each pass lets one host call fail, the first, then the second and so on, counted across
    // sending and voiding together. The loop ends when n is greater than the number of calls and
    // no fault has struck.
    for (int n = 1;; ++n) {
        service.ledger.clear();
        check = &NewCheck();
        faults.Clear();
        faults.FailNth(n);
        const HRESULT sent = Payment()->Send(nullptr, &done);
        const HRESULT voided = Payment()->Void();
        if (faults.Struck().empty()) break;

        SCOPED_TRACE(faults.Struck());
        // A failure on one road must not lead to the same check being taken a second time on
        // another.
        ASSERT_LE(service.ledger.size(), 1u);
        // If the service took nothing, both calls have to fail and the transaction may not carry
        // an id.
        if (service.ledger.empty()) {
            EXPECT_TRUE(FAILED(sent) && FAILED(voided) && check->GetEPaymentTxnID().IsEmpty());
            continue;
        }
        EXPECT_EQ(service.ledger[0].cents, 12'05);
        // Either the service has voided the check, or voiding is reported as failed and the
        // transaction is not void. The books may lag behind the service but not run ahead of it.
        EXPECT_TRUE(service.ledger[0].voided || (FAILED(voided) && !check->IsVoid()));
    }
    // The last pass ran without a fault, so it has to go all the way to a void transaction.
    EXPECT_TRUE(check->IsVoid());
}

TEST_F(ECheckTest, IsRecordedThoughUsageCannotBeTracked) {
    // Usage tracking cannot get its factory. That must not cost the user a check that the service
    // has taken.
    faults.Fail("Util::FactoryRegistrar::GetFactory");
    EXPECT_EQ(Payment()->Send(nullptr, &done), S_OK);
    EXPECT_EQ(check->GetEPaymentTxnID(), "EC1001");
}

TEST_F(ECheckTest, ThePluginIsTheDefaultAndGetsItsContextAsJson) {
    // A window 630 wide at 1500 would end at 2130, beyond the edge of the monitor. Its left side
    // is moved to 1920 - 630 = 1290, while the top of 60 fits and stays.
    PlaceOverlay(1500, 60);
    GoThroughAllPages("14352");

    const auto runs = The<standin::Commands>().Runs("zqw:launch_appshell_plugin");
    ASSERT_THAT(runs, SizeIs(3));
    EXPECT_EQ(runs[0]["pluginid"], "ECheckPluginV2");
    // The monitor is 1920 wide.
    EXPECT_EQ(runs[0]["plugincontext"],
              R"({"url":"zqdt\/echeck?customerId=)" + kCustomerId +
                  R"(&companyAuthId=77","title":"Process an e-check","width":"630","height":"500",)"
                  R"("positionLeft":"1290","positionTop":"60","callOutId":"14352"})"
                  "\n");
    // Receipts and voids get no position and may be moved, so the overlay coordinates matter for
    // sending alone.
    EXPECT_EQ(ArgumentsOf(windows[1]),
              "url=zqdt/echeck-receipt-historical-success?transactionId=EC1001&companyAuthId=77|"
              "title=E-Check receipt|width=630|height=500|allowMove=1|callOutId=14352");
    EXPECT_EQ(ArgumentsOf(windows[2]),
              "url=zqdt/echeck-receipt-historical-void?transactionId=EC1001&companyAuthId=77|"
              "title=Void an e-check|width=630|height=500|allowMove=1|callOutId=14352");
    EXPECT_THAT(Events(), ElementsAre("ECheckWidgetShown authId=77", "ECheckReceiptWidgetShown authId=77",
                                      "ECheckVoidReceiptWidgetShown authId=77"));
}

TEST_F(ECheckTest, ThePluginTakesDefaultsForWhatItsConfigurationLacks) {
    const std::string kDefaults = "url=zqdt/echeck|title=Process an e-check|width=630|height=500|";
    // Each value has its own default, so a missing title does not discard a width that is given.
    // An empty text counts as missing, a width that is not a number becomes 0, and one that is too
    // large stops at 2147483647. A send entry that is not an object gives the defaults without a
    // log line, and so does a lone brace. Longer broken text and very deep nesting are logged as
    // well.
    const struct {
        std::string json;
        std::string window;
        bool logged = false;
    } kCases[] = {
        {R"({"send":{"path":"v2/pay","title":"Pay \"now\"","width":"700","height":"640"}})",
         "url=v2/pay|title=Pay \"now\"|width=700|height=640|"},
        {R"({"send":{"path":"","width":"wide","height":""}})",
         "url=zqdt/echeck|title=Process an e-check|width=0|height=500|"},
        {R"({"send":{"width":"99999999999"}})",
         "url=zqdt/echeck|title=Process an e-check|width=2147483647|height=500|"},
        {R"({"send":[1],"receipt":{"path":"other"}})", kDefaults},
        {"{", kDefaults},
        {R"({"send":{"path":"v2/pay")", kDefaults, true},
        {std::string(100'000, '['), kDefaults, true},
    };
    // With neither a company id nor a customer the address has no query, so the expected texts can
    // name the bare path.
    company.authId = "";
    check = &company.New({.amount = Cents(1'00), .paymentMethod = company.MethodOf(PayMethod::kECheck)});
    PlaceOverlay(10, 10);
    for (const auto& row : kCases) {
        // A parse failure logged for an earlier row would otherwise be found for this one.
        journal.Clear();
        remote["eCheckWidgetV2"] = row.json;
        Payment()->Send(nullptr, &done);
        EXPECT_THAT(ArgumentsOf(browsers.Last()), StartsWith(row.window));
        EXPECT_EQ(journal.Has(Journal::kLog, "type=eCheck_Quorl source=DTAppShell errorMsg=Failed to parse"),
                  row.logged)
            << row.window;
    }
}

TEST_F(ECheckTest, APluginThatDoesNotStartIsLoggedAndHasNoFallback) {
    // A successful send would have set this, but none succeeds here. Without it the receipt would
    // go to the legacy browser and never try the plugin.
    check->SetPaymentEntryType(PET_KEY_ENTER);
    faults.Fail("zqw:launch_appshell_plugin");
    EXPECT_EQ(Payment()->Send(nullptr, &done), E_FAIL);
    EXPECT_EQ(Payment()->GetReceipt("", &done), E_FAIL);
    EXPECT_EQ(Payment()->Void(), E_FAIL);
    // Unlike the widget, the plugin does not give way to the legacy browser, so no window opens
    // for any of the three calls.
    EXPECT_THAT(windows, IsEmpty());
    EXPECT_THAT(
        journal.Logs(LogLevel::kError),
        ElementsAre(
            "type=eCheckWidgetLaunch source=DTAppShell authId=77 errorMsg=error launching eCheck widget",
            StartsWith("type=eCheckV2ReceiptWidgetLaunch "),
            StartsWith("type=eCheckVoidReceiptWidgetLaunch ")));
}

TEST_F(ECheckTest, TheWidgetGetsItsArgumentsInOrder) {
    Take(Road::kWidget);
    // The plugin is enabled by the lower-case word only. With capitals it stays off and the widget
    // is used.
    remote["eCheckWidgetV2/enabled"] = "TRUE";
    remote["eCheckWidget/useIE"] = "false";
    remote["eCheckWidget/receiptPath"] = "eu/zqdt/echeck-receipt-historical-success";
    // A window 500 high at 900 would end at 1400, so its top moves up to 1080 - 500 = 580. The
    // left side of 40 fits.
    PlaceOverlay(40, 900);
    GoThroughAllPages();

    ASSERT_THAT(windows, SizeIs(3));
    // The monitor is 1080 high.
    EXPECT_EQ(ArgumentsOf(windows[0]),
              "url=zqdt/echeck?customerId=" + kCustomerId +
                  "&companyAuthId=77|isWPFModal=1|allowMove=0|configKey=eCheckWidget|useIE=0|authType=2|"
                  "title=Process an e-check|width=630|height=500|positionLeft=40|positionTop=580");
    // The configured path applies to the receipt alone. The arguments also stand in another order
    // than for sending, with the height before the width, and both orders are part of what is
    // checked.
    EXPECT_EQ(ArgumentsOf(windows[1]),
              "url=eu/zqdt/echeck-receipt-historical-success?transactionId=EC1001&companyAuthId=77|"
              "allowMove=1|configKey=eCheckWidget|isWPFModal=1|useIE=0|authType=2|title=E-Check "
              "receipt|height=500|width=630");
    EXPECT_EQ(windows[2].title, "Void an e-check");
}

TEST_F(ECheckTest, AWidgetThatDoesNotStartGivesWayToTheLegacyBrowser) {
    Take(Road::kWidget);
    // The fault stays in force for the whole test, so each of the three actions tries the widget
    // first and then turns to the legacy browser by itself.
    faults.Fail("zqw:Launch_dt_app_shell");
    PlaceOverlay(40, 50);
    GoThroughAllPages();

    ASSERT_THAT(windows, SizeIs(3));
    const auto looks = [](const BrowserWindow& w) {
        return std::tuple(w.title, w.style, w.width, w.height, w.overlay);
    };
    // The ending that announces an overlay is added because both coordinates are usable. A
    // negative one leaves it out, as the next test shows.
    EXPECT_EQ(windows[0].address, kLegacyPages + "EChecksURL/$" + kCustomerId + "&IsOverlayBrowser=y");
    EXPECT_EQ(looks(windows[0]), std::tuple("E-Check Processing", 0x7F81u, 630, 450, true));
    EXPECT_EQ(windows[0].offset, std::pair(40, 50));
    EXPECT_EQ(looks(windows[1]), std::tuple("E-Check Receipt", 0x7F81u, 630, 450, true));
    EXPECT_EQ(windows[2].address, kLegacyPages + "ECheckVoidURL/&originalTransID=EC1001");
    EXPECT_EQ(looks(windows[2]), std::tuple("ECheck void processing", 0x7FB1u, 200, 200, false));
    // Only the legacy windows are counted as shown. The widget that did not start appears among
    // the errors and not in the usage figures.
    EXPECT_THAT(Events(), ElementsAre("ECheckLegacyShown authId=77", "ECheckReceiptLegacyShown authId=77",
                                      "ECheckVoidReceiptLegacyShown authId=77"));
    EXPECT_THAT(
        journal.Logs(LogLevel::kError),
        ElementsAre(StartsWith("type=eCheckWidgetLaunch "), StartsWith("type=eCheckReceiptWidgetLaunch "),
                    StartsWith("type=eCheckVoidReceiptWidgetLaunch ")));
}

TEST_F(ECheckTest, ALegacyWindowThatCannotBeMadeTakesNothing) {
    Take(Road::kLegacy);
    PlaceOverlay(40, -50);
    service.course = ECheckService::kVoided;
    const auto payment = Payment();
    ASSERT_EQ(payment->Send(nullptr, &done), S_OK);
    EXPECT_THAT(browsers.Last().address, EndsWith(kCustomerId));

    // The earlier send was voided and raised the flag. A window that cannot be made must not
    // repeat that outcome, so the flag has to stay down.
    done = false;
    faults.Fail("ZQWebBrowser");
    EXPECT_EQ(payment->Send(nullptr, &done), E_FAIL);
    EXPECT_FALSE(done);
}

// No page is prepared for a window that the host could not make.
TEST_F(ECheckTest, ALegacyWindowIsMadeBeforeItsPageIsPrepared) {
    Take(Road::kLegacy);
    ASSERT_EQ(Payment()->Send(nullptr, &done), S_OK);
    std::shared_ptr<standin::GatewayFields>& prepared = The<standin::Gateway>().pageTransaction;
    // The successful send above has prepared a page. It is cleared so that anything found here
    // later must come from one of the failing calls.
    prepared.reset();
    faults.Fail("ZQWebBrowser");

    EXPECT_EQ(Payment()->Send(nullptr, &done), E_FAIL);
    EXPECT_FALSE(prepared) << "send";
    EXPECT_EQ(Payment()->GetReceipt(check->GetEPaymentTxnID(), &done), E_FAIL);
    EXPECT_FALSE(prepared) << "receipt";
    EXPECT_EQ(Payment()->Void(), E_FAIL);
    EXPECT_FALSE(prepared) << "void";
    EXPECT_THAT(windows, SizeIs(1));
}

TEST_F(ECheckTest, TheLegacyReceiptMakesItsPageTheTransactionOnce) {
    Take(Road::kLegacy);
    ASSERT_EQ(Payment()->Send(nullptr, &done), S_OK);
    // The first call succeeds and all later ones fail, so the receipt can only succeed if it sets
    // its page once.
    faults.Fail("IGatewayTransaction::put_PageTransaction", standin::Faults::kAlways, 1);
    EXPECT_EQ(Payment()->GetReceipt(check->GetEPaymentTxnID(), &done), S_OK);
    EXPECT_THAT(windows, SizeIs(2));
    EXPECT_EQ(browsers.Last().title, "E-Check Receipt");
}

TEST_F(ECheckTest, TheRolloutDecidesByTheFirstRuleThatApplies) {
    using Values = std::map<std::string, std::string>;
    // The rows follow the order of the rules. An empty kill switch counts as on. In the exception
    // list spaces are dropped and empty entries ignored, so "7 7" matches 77, while 7 and 777 do
    // not. Full rollout outweighs the ini file, where disabling outweighs the mark that a widget
    // was shown. The mark in turn outweighs the transaction count. Otherwise the widget needs a
    // configured limit that is not below the number of checks: with 2 checks a limit of 2 allows
    // it and 1 refuses it.
    const struct {
        Values remote;
        Values ini;
        bool widget;
        const char* reason;
        const char* event = nullptr;
        bool loggedFirst = false;  // Else the event goes first.
    } kCases[] = {
        {{{"killECheckWidget", ""}, {"allOnECheckWidget", "1"}},
         {},
         false,
         "Either Quorl kill switch is ON or Quorl key unavailable"},
        {{{"exceptionList", "12 :: 7 7 :3"}, {"allOnECheckWidget", "1"}},
         {},
         false,
         "authID in exception list",
         "InQuorlExceptionList",
         true},
        {{{"exceptionList", "7:777"}, {"allOnECheckWidget", "1"}},
         {{"ECHECKWIDGET", "0"}},
         true,
         "Full throttling, all on new workflow"},
        {{},
         {{"ECHECKWIDGET", "0"}, {"ECHECKWIDGET_SHOWN", "1"}},
         false,
         "eCheck widget disabled in zqw.ini",
         "DisabledByZqwIni"},
        {{{"txnCountHVC", "0"}},
         {{"ECHECKWIDGET_SHOWN", "1"}},
         true,
         "eCheck widget shown , therefore enabled by cached value"},
        {{}, {}, false, "eCheck widget disabled as no txn count configured in Quorl"},
        {{{"txnCountHVC", "2"}},
         {},
         true,
         "eCheck widget enbaled, txnCountInQuorl is 2, txnCountInDB is 2 ",
         "EnabledByTransactionCount"},
        {{{"txnCountHVC", "1"}},
         {},
         false,
         "eCheck widget disabled, txnCountInQuorl is 1, txnCountInDB is 2 ",
         "DisabledByTransactionCount"},
        {{{"txnCountHVC", "many"}},
         {},
         false,
         "eCheck widget disabled, txnCountInQuorl is 0, txnCountInDB is 2 "},
    };
    // These two make up the count of 2 in the messages. The fixture's own check is not counted,
    // although the rows send it.
    for (const char* id : {"EC1", "EC2"})
        company.Add({.paymentMethod = company.MethodOf(PayMethod::kECheck),
                     .ePaymentTxnId = id,
                     .entryType = PET_KEY_ENTER});

    for (const auto& row : kCases) {
        SCOPED_TRACE(row.reason);
        journal.Clear();
        remote = {{"eCheckWidgetV2/enabled", "0"}, {"eCheckWidget/killECheckWidget", "0"}};
        // A row that shows the widget leaves its mark here, and that would decide the following
        // rows before their own rules are reached.
        settings.dataIni.clear();
        for (const auto& [key, value] : row.remote)
            remote["eCheckWidget/" + key] = value;
        for (const auto& [key, value] : row.ini)
            settings.dataIni["DTAPPSHELL/" + key] = value;

        EXPECT_EQ(Payment()->Send(nullptr, &done), S_OK);
        EXPECT_EQ(browsers.Last().kind, row.widget ? BrowserWindow::kWidget : BrowserWindow::kLegacy);
        // Showing the widget writes the mark, so that later calls skip the count. A row that ends
        // in the legacy browser has it only if it brought it along.
        EXPECT_EQ(settings.dataIni["DTAPPSHELL/ECHECKWIDGET_SHOWN"] == "1",
                  row.widget || row.ini.contains("ECHECKWIDGET_SHOWN"));
        EXPECT_THAT(
            journal.Logs(LogLevel::kInfo),
            Contains(std::string("type=IsEcheckWidgetEnabledByThrottling source=DTAppShell message=") +
                     row.reason));
        if (!row.event) continue;
        std::vector<std::string> order;
        // Usage events and log lines share one journal, which makes their relative order visible.
        // Both are collected in the order in which they were written.
        for (const Journal::Entry& entry : journal.Entries()) {
            if (entry.kind == Journal::kUsage && entry.text == row.event + std::string(" authId=77"))
                order.push_back("event");
            if (entry.kind == Journal::kLog && entry.text.ends_with(row.reason)) order.push_back("log");
        }
        EXPECT_THAT(order, row.loggedFirst ? ElementsAre("log", "event") : ElementsAre("event", "log"));
    }
}

TEST_F(ECheckTest, AFailedCountIsZeroButAnExceptionRefusesTheWidget) {
    company.Add({.paymentMethod = company.MethodOf(PayMethod::kECheck),
                 .ePaymentTxnId = "EC1",
                 .entryType = PET_KEY_ENTER});
    remote = {{"eCheckWidgetV2/enabled", "0"},
              {"eCheckWidget/killECheckWidget", "0"},
              {"eCheckWidget/txnCountHVC", "0"}};

    // An exception during the count is taken as a refusal, so the legacy browser opens.
    faults.Throw("Vorq::CannedQuery::ExecuteQuery");
    EXPECT_EQ(Payment()->Send(nullptr, &done), S_OK);
    EXPECT_EQ(browsers.Last().kind, BrowserWindow::kLegacy);

    // A query that merely fails counts as 0 checks, which is within the limit of 0 and admits the
    // widget. The true count of 1 would have refused it.
    faults.Fail("Vorq::CannedQuery::ExecuteQuery");
    // Without the mark the decision has to be made again next time, but the widget still opens.
    faults.Throw("_UtilWritePrivateProfileString");
    EXPECT_EQ(Payment()->Send(nullptr, &done), S_OK);
    EXPECT_EQ(browsers.Last().kind, BrowserWindow::kWidget);
    EXPECT_THAT(journal.Logs(LogLevel::kError),
                ElementsAre(EndsWith("errorMsg=Exception in eCheck throttling"),
                            EndsWith("errorMsg=executing Vorq query failed"),
                            EndsWith("errorMsg=Exception in writing to ZQW.ini")));
}

}  // namespace
