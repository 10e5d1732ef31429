#include "src/pagedata/json/PaymentLinksNative.h"
#include "standin/host/Permissions.h"
#include "standin/host/Preferences.h"
#include "standin/windows/Clock.h"
#include "tests/pagedata/PageDataTest.h"

namespace {

std::string ErrorReply(const std::string& code) {
    return R"({"status":"error","errorcode":")" + code + "\"}";
}

using PaymentLinksTest = PageDataTest;

TEST_F(PaymentLinksTest, ACreatedCustomerCanBeFoundByNameAndById) {
    world.Get<standin::Clock>().SetUtc(2001, 9, 9, 1, 46, 40);
    const std::string info =
        R"({"CustomerInfo":{"displayName":"Ann \"A\" & Co","emailId":"ann@example.invalid","emailIdCC":"",)"
        R"("customerID":"2","customerListId":"1002-1000000000","paymentOptions":"BANK_CARD"})";
    EXPECT_EQ(Take(CreateCustomer(R"({"name":"Ann \"A\" & Co","email":"ann@example.invalid"})")),
              info + R"(,"status":"success"})");
    EXPECT_EQ(Take(GetCustomerInfo("ann \"a\" & co")), info + R"(,"status":"success"})");
    EXPECT_EQ(Take(GetCustomerInfoByIds(R"({"CustomerListIds":["1002-1000000000"]})")),
              R"({"status":"success","CustomerListIdsResp":[)" + info + "}]}");
    EXPECT_EQ(Take(GetCustomerInfo("Ann")), ErrorReply("ERROR_CUSTOMER_NOT_FOUND"));
}

TEST_F(PaymentLinksTest, ALongAddressIsCut) {
    Take(CreateCustomer((R"({"name":"Ann","email":")" + std::string(5000, 'a') + "\"}").c_str()));
    EXPECT_EQ(company.customers[2].email, std::string(1023, 'a'));
}

TEST_F(PaymentLinksTest, ARefusedCustomerLeavesNothingBehind) {
    const char* const kAnn = R"({"name":"Ann"})";
    const struct {
        const char *input, *fault, *code;
    } cases[] = {
        {"{name", "", "ERROR_INVALID_INPUT"},
        {nullptr, "", "ERROR_NAME_MISSING"},
        {R"({"name":"","email":"a"})", "", "ERROR_NAME_MISSING"},
        {R"({"name":"OKAFOR, MINA"})", "", "ERROR_DUPLICATE_NAME"},
        {kAnn, "CAbstractEdListElement::AcquireWriteLock", "ERROR_CUSTOMER_CREATION_FAILED"},
        {kAnn, "CAbstractEdListElement::Validate", "ERROR_CUSTOMER_CREATION_FAILED"},
        {kAnn, "EdListLockList", "ERROR_CUSTOMER_CREATION_FAILED"},
        {kAnn, "CAbstractEdListElement::Save", "ERROR_CUSTOMER_CREATION_FAILED"},
    };
    for (const auto& test : cases) {
        faults.Fail(test.fault, 1);
        EXPECT_EQ(Take(CreateCustomer(test.input)), ErrorReply(test.code)) << test.fault;
        EXPECT_EQ(Errors().back(), std::string("PLINK: Payment link errorcode=") + test.code);
    }
    faults.Throw("CAbstractEdListElement::Save");
    EXPECT_EQ(Take(CreateCustomer(kAnn)), ErrorReply("ERROR_UNKNOWN_EXCEPTION"));
    faults.Clear();
    world.Get<standin::Permissions>().deniedListRights = {{2, 4}};
    EXPECT_EQ(Take(CreateCustomer(kAnn)), ErrorReply("ERROR_CUSTOMER_CREATE_PERMISSION"));

    EXPECT_EQ(company.customers.Size(), 1u);
    EXPECT_EQ(company.locks.Held(), 0u);
}

TEST_F(PaymentLinksTest, OnlyARequestRefusedAtOnceLacksTheExitTrace) {
    const char* const kExit = "PLINK::Exiting PaymentLinksNative::CreateCustomerJson";
    Take(CreateCustomer("{name"));
    EXPECT_FALSE(journal.Has(Journal::kLog, kExit));

    faults.Throw("ListPermissionAvailable");
    EXPECT_EQ(Take(CreateCustomer("{}")), ErrorReply("ERROR_UNKNOWN_EXCEPTION"));
    EXPECT_TRUE(journal.Has(Journal::kLog, kExit));
}

TEST_F(PaymentLinksTest, AnIdThatNamesNoCustomerIsLeftOut) {
    company.customers.Add({.name = "Two", .timeStamp = 22});
    company.customers.Add({.name = "Three", .timeStamp = 33});
    const std::string reply = Take(GetCustomerInfoByIds(
        R"({"CustomerListIds":["1003-33","1002-23","1003-34","1002","1002-22-1","zz-22","1002-x","9999-22","1002-22"]})"));
    EXPECT_THAT(JsonValues(reply, "displayName"), ElementsAre("Three", "Two"));
    EXPECT_THAT(Errors(),
                Contains("PLINK: Payment link errorcode=ERROR_CUSTOMER_ID_CREATE_TIME_STAMP").Times(1));

    EXPECT_EQ(Take(GetCustomerInfoByIds(R"({"CustomerListIds":[]})")),
              R"({"status":"success","CustomerListIdsResp":[]})");
    EXPECT_EQ(Take(GetCustomerInfoByIds("{}")), ErrorReply("ERROR_UNKNOWN_EXCEPTION"));
    EXPECT_EQ(Take(GetCustomerInfoByIds("[")), ErrorReply("ERROR_INVALID_INPUT"));
}

TEST_F(PaymentLinksTest, ACustomersOwnOptionsGoBeforeTheCompanys) {
    const struct {
        int32_t ofCompany, ofCustomer;
        const char *companyText, *customerText;
    } cases[] = {
        {0, 0, "DISABLE", "DISABLE"}, {2, 0, "CARD", "CARD"},      {2, 2, "CARD", "DISABLE"},
        {1, 4, "BANK", "CARD"},       {7, 1, "BANK_CARD", "BANK"}, {0, 9, "DISABLE", "BANK_CARD"},
    };
    for (const auto& test : cases) {
        world.Get<standin::Preferences>().eInvoicePaymentOption = test.ofCompany;
        company.customers[customer].paymentMethodsCode = test.ofCustomer;
        EXPECT_EQ(Take(GetCompanyPaymentOptions()), test.companyText);
        EXPECT_THAT(JsonValues(Take(GetCustomerInfo("Okafor, Mina")), "paymentOptions"),
                    ElementsAre(test.customerText));
    }
}

TEST_F(PaymentLinksTest, TheLocalDayOfTheLastLinkIsKept) {
    EXPECT_EQ(PaymentLinksNative::GetLastPaymentLinkSentDate(), DateType32());
    world.Get<standin::Clock>().SetUtc(2021, 3, 6, 2);
    EXPECT_EQ(Take(TrackPaymentLink()), "");
    std::string& stored = settings.companyPreferences["LAST_PAYMENT_LINK_SENT_DATE"];
    EXPECT_EQ(stored, "05/03/2021");
    EXPECT_EQ(PaymentLinksNative::GetLastPaymentLinkSentDate(), DateType32(3, 5, 2021));
    EXPECT_THAT(Errors(), IsEmpty());

    for (const char* text : {"5/3/1999", "32/01/2021", "01/13/2021", "105/03/2021", "05/03", "today"}) {
        journal.Clear();
        stored = text;
        EXPECT_EQ(PaymentLinksNative::GetLastPaymentLinkSentDate(), DateType32()) << text;
        EXPECT_THAT(Errors(), ElementsAre("PLINK: Payment link errorcode=ERROR_INVALID_DATE"));
    }
}

}  // namespace
