// The card-entry page: its address, its window, and when that window may close.
#include "platform/host/EntryForms.h"
#include "standin/host/Edition.h"
#include "tests/fixtures/CardPaymentTest.h"

namespace {

using namespace std::chrono_literals;
using standin::BrowserWindow;
using standin::Journal;

class EntryPageTest : public CardPaymentTest {
protected:
    EntryPageTest() {
        base = "https://pay.invalid/j/pextxn";
        company.authId = "77";
        company.customers[customer].timeStamp = 1700000000;
    }
    ~EntryPageTest() override { Overlay(0, 0, 0); }

    static void Overlay(int x, int y, int control) {
        gOverlayXCoOrdinates = x;
        gOverlayYCoOrdinates = y;
        gOverlayControlId = control;
    }

    BrowserWindow& Charge() {
        Send(company.New(CardSale()));
        return browsers.Last();
    }

    std::string RefundAddress(int mode, const char* chargeId = "PX9") {
        standin::Transaction refund = CardSale(TVIEW_CARD_REFUND);
        refund.customer = 0;
        refund.amount = Cents(705);
        refund.refunded = {.mode = mode, .transactionId = chargeId};
        PaymentOf(company.New(refund))->Credit();
        return browsers.Last().address;
    }

    // Runs `page` in the legacy window of a charge.
    void InLegacyPage(standin::Page page) {
        UseLegacyBrowser();
        browsers.Serve("/entry", std::move(page));
        EXPECT_EQ(Charge().kind, BrowserWindow::kLegacy);
    }

    std::string& base = bridge.addresses["PEX/PEXTXNURL"];
    const std::string submit = "https://pay.invalid/j/pextxn/submit?step=1";
};

TEST_F(EntryPageTest, AddressWithEveryOption) {
    KeepOnlyMaskedNumbers();
    Overlay(10, 20, 5);
    EXPECT_EQ(Charge().address,
              "https://pay.invalid/j/pextxn/entry?authid=77&type=0&dollars=125&cents=50&serverStore=true"
              "&customerID=1001-1700000000&IsOverlayBrowser=y&storeCardConsentFeature=true"
              "&customerAvailable=true&InvoiceDetails=True");
}

TEST_F(EntryPageTest, AddressWithNoOption) {
    settings.killSwitches["PEX/StoreCardConsentFeature"] = false;
    faults.Fail("AuthIdProvider");
    faults.Fail("CAbstractEdListElement::GenerateListIdent");
    Overlay(10, 0, 5);
    base = "HTTPS://pay.invalid/my shop";
    EXPECT_EQ(Charge().address,
              "HTTPS://pay.invalid/my%20shop/entry?authid=&type=0&dollars=125&cents=50&InvoiceDetails=True");
}

TEST_F(EntryPageTest, RefundArguments) {
    const std::string head =
        "https://pay.invalid/j/pextxn/entry?authid=77&type=2&dollars=7&cents=5"
        "&storeCardConsentFeature=true&customerAvailable=false";
    const std::string charge = "&txnId=PX9&txnBasedRefundFeature=true";
    const std::string tail = "&InvoiceDetails=True";
    EXPECT_EQ(RefundAddress(1), head + charge + "&refundMode=TXN_ID_BASED" + tail);
    EXPECT_EQ(RefundAddress(2), head + charge + "&refundMode=CARD_PRESENT" + tail);
    EXPECT_EQ(RefundAddress(3), head + charge + "&refundMode=MANUAL" + tail);
    EXPECT_EQ(RefundAddress(4), head + charge + tail);
    EXPECT_EQ(RefundAddress(4, "1&type=0"), head + "&txnId=1%26type=0&txnBasedRefundFeature=true" + tail);

    world.Get<standin::Edition>().pexEnabled = false;
    EXPECT_EQ(RefundAddress(1), head + tail);
    world.Get<standin::Edition>().pexEnabled = true;
    settings.killSwitches["PEX/TxnBasedRefundFeature"] = false;
    EXPECT_EQ(RefundAddress(1), head + tail);
}

TEST_F(EntryPageTest, UnusableAddressOrBrowserShowsNothing) {
    faults.Fail("ZQWebBrowser", 1);
    EXPECT_EQ(Send(company.New(CardSale())), E_FAIL);
    for (const std::string& address : {std::string("http://pay.invalid/j"), std::string("https://"),
                                       "https://" + std::string(1000, 'a')}) {
        base = address;
        EXPECT_EQ(Send(company.New(CardSale())), E_FAIL) << address;
    }
    EXPECT_TRUE(browsers.Windows().empty());
}

TEST_F(EntryPageTest, ChromiumShowsChargesAsCalloutsAndCreditsModally) {
    using Arguments = BrowserWindow::Arguments;
    Overlay(10, 20, -7);
    const BrowserWindow& charge = Charge();
    EXPECT_EQ(charge.arguments, (Arguments{{"url", charge.address},
                                           {"showToolbar", "n"},
                                           {"HideURL", "y"},
                                           {"type", "AppShellBrowser"},
                                           {"Width", "630"},
                                           {"Height", "520"},
                                           {"mode", "Callout"},
                                           {"CalloutControlId", "-7"}}));
    EXPECT_THAT(journal.Texts(Journal::kUsage, 241),
                testing::ElementsAre(
                    "Feature=PaymentsIE2CEF, Message=PCCP CanLaunchCEF=true",
                    "Feature=PaymentsIE2CEF, Message=Launched PCCP in CEF, Status=Success companyAuthId=77"));

    const std::string address = RefundAddress(1);
    EXPECT_EQ(browsers.Last().arguments, (Arguments{{"url", address},
                                                    {"showToolbar", "n"},
                                                    {"HideURL", "y"},
                                                    {"type", "AppShellBrowser"},
                                                    {"modal", "y"},
                                                    {"browserSize", "fullClient"}}));
}

TEST_F(EntryPageTest, LegacyWindowFollowsTheOverlay) {
    UseLegacyBrowser();
    const auto configure = [&](const char* width, const char* height) {
        settings.remoteConfiguration["PEX/Charge/windowWidth"] = width;
        settings.remoteConfiguration["PEX/Charge/windowHeight"] = height;
    };
    const auto shape = [](const BrowserWindow& window) {
        return std::tuple(window.style, window.width, window.height, window.overlay);
    };

    configure("1999", "0");
    Overlay(0, 20, 0);
    EXPECT_EQ(shape(Charge()), std::tuple(0x7FB1u, 200, 200, false));
    Overlay(10, 20, 0);
    EXPECT_EQ(shape(Charge()), std::tuple(0x7F81u, 1999, 520, true));
    EXPECT_EQ(browsers.Last().offset, std::pair(10, 20));
    configure("2000", "1");
    EXPECT_EQ(shape(Charge()), std::tuple(0x7F81u, 630, 1, true));

    EXPECT_EQ(service.NetCents(), 3 * 12550);
    EXPECT_TRUE(journal.Has(Journal::kUsage, "Message=PCCP CanLaunchCEF=false"));
}

// The browser object is placed before either browser is chosen, even the one that will not be shown.
TEST_F(EntryPageTest, OverlayIsPlacedBeforeTheBrowserIsChosen) {
    Overlay(10, 20, 0);
    for (const bool legacy : {false, true}) {
        SCOPED_TRACE(legacy ? "legacy" : "Chromium");
        if (legacy) UseLegacyBrowser();
        journal.Clear();
        Charge();
        std::vector<std::string> sequence;
        for (const Journal::Entry& entry : journal.Entries()) {
            const bool choice =
                entry.kind == Journal::kUsage && entry.text.find("CanLaunchCEF") != std::string::npos;
            if (entry.kind == Journal::kWindow || choice) sequence.push_back(entry.text);
        }
        EXPECT_THAT(sequence, testing::ElementsAre("offset 10,20", "overlay 1",
                                                   testing::HasSubstr("Message=PCCP CanLaunchCEF=")));
    }
}

TEST_F(EntryPageTest, SubmittingPageCannotBeClosedForThreeMinutes) {
    InLegacyPage([&](BrowserWindow& window) {
        window.Raise(BrowserEvent::kNavigating, submit.c_str());
        EXPECT_EQ(window.uiOptions, 1u);
        clock.Advance(180s);
        EXPECT_FALSE(window.Close());
        clock.Advance(1s);
        EXPECT_TRUE(window.Close());
    });
}

TEST_F(EntryPageTest, OnlyTheSubmitRouteHoldsTheWindow) {
    const std::pair<const char*, bool> addresses[] = {
        {"https://pay.invalid/j/PEXTXN/Submit", true},
        {"https://pay.invalid/pextxn/submit", false},
        {"https://pay.invalid/J/pextxn/submit", false},
        {"https://pay.invalid/j/x/j/pextxn/submit", false},
        {"https://pay.invalid/j/pextxn/sub", false},
        {"https://pay.invalid/j/pextxn/customersave", false},
        {nullptr, false},
    };
    for (const auto& test : addresses) {
        InLegacyPage([&](BrowserWindow& window) {
            window.Raise(BrowserEvent::kNavigating, test.first);
            EXPECT_EQ(window.Close(), !test.second) << test.first;
        });
    }
}

TEST_F(EntryPageTest, ErrorPageReleasesTheWindowAndAResultClosesIt) {
    InLegacyPage([&](BrowserWindow& window) {
        window.Raise(BrowserEvent::kNavigating, submit.c_str());
        EXPECT_EQ(window.Raise(BrowserEvent::kNavigated, "https://pay.invalid/j/help"), 1);
        EXPECT_EQ(Request().Submitting, 1);
        EXPECT_EQ(window.Raise(BrowserEvent::kNavigated, "https://pay.invalid/j/txn_error_messaging?e=1"), 1);
        EXPECT_EQ(std::tie(Request().Submitting, window.uiOptions), std::tuple(0, 0u));

        world.Get<standin::Gateway>().pageTransaction->ResultReady = 1;
        EXPECT_EQ(window.Raise(BrowserEvent::kPageChanged), 1);
        EXPECT_EQ(window.Raise(BrowserEvent::kNavigated, "https://pay.invalid/j/help"), 4);
    });
}

TEST_F(EntryPageTest, WindowMayCloseWithoutAProgressView) {
    InLegacyPage([&](BrowserWindow& window) {
        window.Raise(BrowserEvent::kNavigating, submit.c_str());
        faults.Fail("GatewayTransaction");
        EXPECT_EQ(window.Raise(BrowserEvent::kNavigating, submit.c_str()), 1);
        EXPECT_EQ(window.Raise(BrowserEvent::kClosing), 1);
        EXPECT_EQ(window.Raise(BrowserEvent::kNavigated, submit.c_str()), 4);
    });
}

}  // namespace
