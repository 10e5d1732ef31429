#include "src/payments/CreditCardPayment.h"
#include "src/services/PaymentServicesCDS.h"
#include "standin/host/MessageChannel.h"
#include "standin/host/Preferences.h"
#include "standin/host/Profile.h"
#include "standin/zqhost/SalesForms.h"
#include "tests/fixtures/CompanyTest.h"

namespace {

using standin::Journal;
using standin::The;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Card = CreditCardPayment;

class ServiceChecksTest : public CompanyTest {
protected:
    standin::Profile& profile = The<standin::Profile>();
    standin::Preferences& preferences = The<standin::Preferences>();
};

TEST_F(ServiceChecksTest, OnlyAnActiveOrPendingServiceIsSubscribed) {
    const std::pair<const char*, bool (*)()> kChecks[] = {{"MRCHCARD", Card::UserHasPEX},
                                                          {"TERM_DOWNLOAD", Card::UserHasTerminalDownload},
                                                          {"SCANCHECK", Card::UserHasCheckScanService},
                                                          {"KEYCHECK", Card::UserHasKeyEnterCheckService},
                                                          {"PEXSwipe", Card::UserHasPEXSwipe}};
    const std::pair<const char*, bool> kStates[] = {
        {"Active", false}, {"cancelled", false}, {"", false}, {"pending", true}, {"active", true}};
    for (const auto& [code, check] : kChecks) {
        EXPECT_FALSE(check()) << code;
        for (const auto& [state, subscribed] : kStates) {
            profile.Subscribe(code, state);
            EXPECT_EQ(check(), subscribed) << code << ' ' << state;
        }
    }
    profile.Set("Services.MRCHCARD.Status", _variant_t(true));
    EXPECT_FALSE(Card::UserHasPEX());
}

TEST_F(ServiceChecksTest, ThePaymentsAccountTakesApprovalOrAllThreeServices) {
    const char* const kServices[] = {"MRCHCARD", "KEYCHECK", "SCANCHECK"};
    for (const char* code : kServices)
        profile.Subscribe(code);
    EXPECT_TRUE(Card::UserHasSPA());
    for (const char* code : kServices) {
        profile.Subscribe(code, "cancelled");
        PaymentServicesCDS::SetUserSPAStatus("declined");
        EXPECT_FALSE(Card::UserHasSPA()) << code;
        PaymentServicesCDS::SetUserSPAStatus("Approved");
        EXPECT_TRUE(Card::UserHasSPA()) << code;
        profile.Subscribe(code);
    }
}

TEST_F(ServiceChecksTest, AnApprovalActivatesTheCardServiceOnce) {
    struct Watcher : CBaseNamedDataValueNotificationCpp {
        HRESULT OnValueChanged(const char*, VARIANT) override { return ++changes; }
        int changes = 0;
    };
    profile.Subscribe("MRCHCARD", "pending");
    const ComPtr<Watcher> watcher(new Watcher);
    int64_t cookie = 0;
    profile.WatchValue("Services.MRCHCARD.Status", watcher.Get(), &cookie);

    Card::MakePEXActive();
    Card::MakePEXActive();
    EXPECT_EQ(profile.ServiceStatus("MRCHCARD"), "active");
    EXPECT_EQ(watcher->changes, 1);
}

TEST_F(ServiceChecksTest, APointOfSaleMerchantHasItsNumberUnderUndepositedFunds) {
    company.accounts[company.accounts.Named("Checking")].bankNumber = std::string(16, '4');
    EXPECT_FALSE(Card::UserHasPOSMS());

    const RecNum undeposited = company.accounts.Named("Undeposited Funds");
    company.accounts.Add({.name = "Till", .parent = undeposited});
    const RecNum terminal = company.accounts.Add({.name = "Terminal", .parent = undeposited});
    for (const size_t length : {14, 15, 16, 17}) {
        company.accounts[terminal].bankNumber = std::string(length, '4');
        EXPECT_EQ(Card::UserHasPOSMS(), length == 15 || length == 16) << length;
    }
}

TEST_F(ServiceChecksTest, OnlyAMessageThatSaysFalseSwitchesReconciliationOff) {
    auto& messages = The<standin::MessageChannel>().messages;
    EXPECT_TRUE(Card::UseNewRecon());
    EXPECT_TRUE(Card::UseNewReconPaymentsType(""));
    const std::pair<const char*, bool> kBodies[] = {
        {"", true}, {"True", true}, {"False", false}, {"FALSE", false}};
    for (const auto& [body, on] : kBodies) {
        messages = {
            {"PaymentsEnableNewRecon", body}, {"EnableMobile", body}, {"EnableNewReconTDPayments", body}};
        EXPECT_EQ(Card::UseNewRecon(), on) << body;
        EXPECT_EQ(Card::UseNewReconPaymentsType("EnableMobile"), on) << body;
        EXPECT_FALSE(Card::UseNewReconPaymentsType("EnableNewReconTDPayments")) << body;
    }
    EXPECT_THAT(journal.Logs(Util::LogLevel::kError), IsEmpty());

    faults.Fail("IMessage::get_Body");
    EXPECT_TRUE(Card::UseNewRecon());
    EXPECT_TRUE(Card::UseNewReconPaymentsType("EnableMobile"));
    faults.Throw("MessageChannel");
    EXPECT_TRUE(Card::UseNewRecon());
    EXPECT_FALSE(Card::UseNewReconPaymentsType("EnableNewReconTDPayments"));
    const std::string failure =
        "Unrecoverable Error : Filename=creditcardpaymentex, Methoname=UseNewReconPaymentsType";
    EXPECT_THAT(journal.Logs(Util::LogLevel::kError),
                ElementsAre("COM errors found while accessing OCD object",
                            StartsWith(failure + ", ErrorCode=80004005, ErrorMessage="),
                            "Errors found while reading OCD messages", failure));
    EXPECT_EQ(standin::LiveComObjects(), 0);
}

TEST_F(ServiceChecksTest, WithSeveralCurrenciesOnlyDollarsAreProcessed) {
    const CName canadian(company.customers.Add({.name = "Tremblay", .currency = "CAD"}));
    preferences.homeCurrency = "CAD";
    EXPECT_TRUE(Card::CanXsellPEXGivenHomeCurrency());
    EXPECT_TRUE(Card::CanProcessGivenCustomer(canadian));

    preferences.multiCurrency = true;
    EXPECT_FALSE(Card::CanXsellPEXGivenHomeCurrency());
    EXPECT_FALSE(Card::CanProcessGivenCustomer(canadian));
    EXPECT_TRUE(Card::CanProcessGivenCustomer(CName(customer)));
    EXPECT_TRUE(Card::CanProcessGivenCustomer(CName()));
    preferences.homeCurrency = "USD";
    EXPECT_TRUE(Card::CanXsellPEXGivenHomeCurrency());
    EXPECT_THAT(journal.Texts(Journal::kAssertion), IsEmpty());

    preferences.homeCurrency = "";
    EXPECT_FALSE(Card::CanXsellPEXGivenHomeCurrency());
    EXPECT_THAT(journal.Texts(Journal::kAssertion), ElementsAre("homeCurrency.IsValid()"));
}

TEST_F(ServiceChecksTest, ACardMerchantIsWarnedOfTheCustomersOpenAuthorizations) {
    standin::Transaction authorization = CardSale();
    authorization.nonPosting = true;
    authorization.card->status = ReceivePaymentTypes::kProcessed;
    company.Add(authorization);
    standin::Transaction charge = CardSale();
    charge.customer = company.customers.Add({.name = "Paid Up"});
    company.Add(charge);
    const CName authorized(customer);
    const CName paidUp(charge.customer);

    Card::WarnIfCustomerHasOpenAuthorizations(&authorized);
    profile.Subscribe("MRCHCARD");
    const CName nobody;
    for (const CName* name : {&paidUp, &nobody, static_cast<const CName*>(nullptr)})
        Card::WarnIfCustomerHasOpenAuthorizations(name);
    EXPECT_THAT(journal.Texts(Journal::kShown), IsEmpty());

    Card::WarnIfCustomerHasOpenAuthorizations(&authorized);
    EXPECT_THAT(journal.Texts(Journal::kShown, 15233), SizeIs(1));
}

TEST_F(ServiceChecksTest, AnOpenAuthorizationFormWarnsOfAForeignCustomer) {
    profile.Subscribe("MRCHCARD");
    preferences.multiCurrency = true;
    const CName canadian(company.customers.Add({.name = "Tremblay", .currency = "CAD"}));
    EXPECT_FALSE(Card::WarnedIfAuthorizationCurrencyBecameInvalid(canadian));

    using Form = standin::ReceivePaymentsForm;
    const Form form(company.New(CardSale()), Form::kAuthorization);
    EXPECT_FALSE(Card::WarnedIfAuthorizationCurrencyBecameInvalid(CName(customer)));
    EXPECT_TRUE(Card::WarnedIfAuthorizationCurrencyBecameInvalid(canadian));
    EXPECT_THAT(journal.Texts(Journal::kShown, 2027), SizeIs(1));
}

}  // namespace
