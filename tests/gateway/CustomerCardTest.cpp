// Handing a customer's card to the service, which leaves only its mask in the company file.
#include "standin/host/Forms.h"
#include "tests/fixtures/CardPaymentTest.h"

namespace {

using standin::BrowserWindow;
using standin::Journal;
namespace TestCard = standin::TestCard;

class CustomerCardTest : public CardPaymentTest {
protected:
    static constexpr const char* kCustomerId = "1001-1700000000";

    CustomerCardTest() {
        KeepOnlyMaskedNumbers();
        StoreCard();
        base = "https://pay.invalid/j/pextxn";
        company.authId = "77";
        company.customers[customer].timeStamp = 1700000000;
    }

    HRESULT Save() {
        CName name(customer);
        ReceivePayment* made = nullptr;
        PaymentFactory::ThePaymentFactory().CreateCustomerSave(name, &made);
        return std::unique_ptr<ReceivePayment>(made)->SendCustomerPaymentDataOnline();
    }

    // What the host does when the customer form has saved.
    void FormSaved(ListType list = ListType::kNames) {
        CName name(customer);
        CreditCardPayment::MaybeGoOnlineToSaveSensitiveCreditCardData(EdListTypeToList(list), &name, &form);
    }

    const standin::StoredCard& InFile() { return company.customers[customer].card; }

    std::string& base = bridge.addresses["PEX/PEXTXNURL"];
    FormWinTag form{1, nullptr};
    CNameEditStateType& edit = company.nameForms[&form] = {.saveCardOnline = true};
};

TEST_F(CustomerCardTest, ServiceKeepsTheCardAndCanChargeItByItsMask) {
    service.tamper = [](standin::GatewayFields& reply) {
        reply.ExpirationYear = 2031;
        reply.BillingZIP = "10001";
    };
    FormSaved();

    EXPECT_EQ(service.StoredCard(kCustomerId), kVisaNumber);
    EXPECT_EQ(InFile(),
              (standin::StoredCard{kVisaMask, DateType32(8, 15, 2031), "M OKAFOR", "7 Card Row", "10001"}));
    EXPECT_EQ(browsers.Last().arguments,
              (BrowserWindow::Arguments{
                  {"url", "https://pay.invalid/j/pextxn/customer?authid=77&customerID=1001-1700000000"},
                  {"showToolbar", "n"},
                  {"HideURL", "y"},
                  {"type", "AppShellBrowser"},
                  {"Width", "760"},
                  {"Height", "480"},
                  {"modal", "y"},
                  {"browserSize", "fullClient"}}));
    EXPECT_THAT(journal.Texts(Journal::kUsage, 241),
                testing::ElementsAre(
                    "Feature=PaymentsIE2CEF, Message=Save_CreditCard CanLaunchCEF=true",
                    "Feature=PaymentsIE2CEF, Message=Save_CreditCard, Status=Success companyAuthId=77"));
    EXPECT_EQ(journal.Texts(Journal::kShown, 2584).size(), 1u);

    EXPECT_EQ(Send(company.New(CardSale()), ""), S_OK);
    EXPECT_EQ(service.Ledger().at(0).card, kVisaNumber);
}

TEST_F(CustomerCardTest, LegacyWindowHoldsOnItsOwnRoute) {
    UseLegacyBrowser();
    browsers.Serve("/customer", [&](BrowserWindow& window) {
        window.Raise(BrowserEvent::kNavigating, "https://pay.invalid/j/pextxn/submit");
        EXPECT_EQ(Request().Submitting, 0);
        window.Raise(BrowserEvent::kNavigating, "https://pay.invalid/j/pextxn/customersave");
        EXPECT_FALSE(window.Close());
    });
    Save();

    const BrowserWindow& window = browsers.Last();
    EXPECT_EQ(std::tie(window.style, window.width, window.height), std::tuple(0x7F91u, 760, 480));
    EXPECT_EQ(window.offset, std::pair(175, 175));
}

TEST_F(CustomerCardTest, WhatTheFileHoldsAfterEachFailure) {
    const auto failing = [&](const char* call) { return [=, this] { faults.Fail(call, 1); }; };
    const struct {
        const char* what;
        std::function<void()> arrange;
        HRESULT result;
        const char* inFile;
    } cases[] = {
        {"page closed", [&] { service.userClosesPage = true; }, kCardNotStored, ""},
        {"card refused", [&] { StoreCard(TestCard::kDeclined); }, kCardNotStored, ""},
        {"address too long", [&] { company.authId.assign(255, '7'); }, kCardNotStored, ""},
        {"no browser", failing("ZQWebBrowser"), kCardNotStored, ""},
        {"sign-in refused", [&] { bridge.acceptsSignIn = false; }, kNoPageResult, kVisaMask},
        {"no adapter", failing("CNALoader::GetNAInstance"), E_FAIL, kVisaNumber},
        {"no gateway object", failing("GatewayTransaction"), E_FAIL, kVisaNumber},
        {"number unreadable", failing("CName::GetDecryptedCreditCardNumber"), E_FAIL, kVisaNumber},
        {"number not handed over", failing("IGatewayTransaction::put_CCNumber"), E_FAIL, kVisaNumber},
        {"customer not saved", failing("CAbstractEdListElement::Save"), E_FAIL, kVisaNumber},
        {"customer in use", [&] { company.locks.SecondUserTakes(standin::WriteLocks::OfCustomer(customer)); },
         E_FAIL, kVisaNumber},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        service = {};
        bridge.acceptsSignIn = true;
        company.authId = "77";
        StoreCard();
        test.arrange();

        EXPECT_EQ(Save(), test.result);
        EXPECT_EQ(InFile().number, test.inFile);
    }
}

TEST_F(CustomerCardTest, FormGoesOnlineOnlyWhenEveryConditionHolds) {
    const auto staysOfflineWith = [&](auto& setting, auto value) {
        const auto usual = std::exchange(setting, value);
        FormSaved();
        setting = usual;
        return browsers.Windows().empty() && InFile().number == kVisaNumber;
    };
    EXPECT_TRUE(staysOfflineWith(settings.dataIni["Debugging/BeforePciStreamlining"], "1"));
    EXPECT_TRUE(staysOfflineWith(settings.dataIni["Debugging/BeforeOnlineCustomerSave"], "1"));
    EXPECT_TRUE(staysOfflineWith(world.Get<standin::CardSecurity>().willBypass, false));
    EXPECT_TRUE(staysOfflineWith(company.customers[customer].type, NameType::kVendor));
    EXPECT_TRUE(staysOfflineWith(edit.saveCardOnline, false));
    FormSaved(ListType::kItems);
    EXPECT_TRUE(browsers.Windows().empty());
}

TEST_F(CustomerCardTest, ClosedPageIsReportedOnlyWhenTheFormAsks) {
    service.userClosesPage = true;
    FormSaved();
    EXPECT_FALSE(journal.Has(Journal::kShown, "80049128"));
    edit.reportCancelledSave = true;
    FormSaved();
    EXPECT_TRUE(journal.Has(Journal::kShown, "80049128"));
}

}  // namespace
