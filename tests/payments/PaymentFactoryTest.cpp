/*
 * Checks how a payment object is chosen for a transaction, a customer or a service number, and
 * what the callers get when there is none to choose. The fixture holds the shared factory and
 * customer manager, one card sale and the name of one customer. The tests change the sale's card
 * record or the customer's attributes, call the factory or the manager, and compare the result
 * code and the attribute names that remain. Attributes stay in place from one call to the next, so
 * the order of the calls within a test matters.
 */
#include "src/payments/PaymentFactory.h"

#include "src/commands/CreditCardPaymentCommands.h"
#include "src/payments/CreditCardPayment.h"
#include "src/payments/CustomerLookup.h"
#include "src/payments/Results.h"
#include "src/payments/echeck/ECheckPayment.h"
#include "standin/host/Profile.h"
#include "tests/fixtures/CompanyTest.h"

namespace {

using Types = ReceivePaymentTypes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PaymentFactoryTest : public CompanyTest {
protected:
    standin::Attributes& CustomerFields() { return company.customers[customer].attributes; }

    PaymentFactory& factory = PaymentFactory::ThePaymentFactory();
    OnlineCustomerManager& manager = OnlineCustomerManager::TheCustomerManager();
    CTransaction& sale = company.New(CardSale());
    CName name{customer};
};

TEST_F(PaymentFactoryTest, ChoosesThePaymentByMethodAndThenByCardRecord) {
    enum Made { kNothing, kCard, kECheck };
    // The method is looked at first: a check or e-check gives an e-check payment whether the card
    // record says 1 or 2. For other methods, cash included, the record decides: 1 gives a card
    // payment, 0 gives success without a payment, and 2 is an error.
    const struct {
        PayMethod method;
        int service;
        HRESULT result;
        Made made;
    } cases[] = {
        {PayMethod::kVisa, 1, S_OK, kCard},     {PayMethod::kCash, 1, S_OK, kCard},
        {PayMethod::kECheck, 1, S_OK, kECheck}, {PayMethod::kCheck, 2, S_OK, kECheck},
        {PayMethod::kVisa, 0, S_OK, kNothing},  {PayMethod::kVisa, 2, MakeHResult(0x800416CF), kNothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Working(sale).paymentMethod = company.MethodOf(c.method);
        CardOf(sale).paymentType = static_cast<Types::EPaymentType>(c.service);
        ReceivePayment* made = nullptr;
        EXPECT_EQ(factory.CreatePayment(sale, &made, "14352"), c.result);
        // The caller owns what the factory made. For a row that makes nothing the pointer is still
        // null, and both casts below then give null as well.
        const std::unique_ptr<ReceivePayment> payment(made);
        EXPECT_EQ(dynamic_cast<CreditCardPayment*>(made) != nullptr, c.made == kCard);
        EXPECT_EQ(dynamic_cast<ECheckPayment*>(made) != nullptr, c.made == kECheck);
        EXPECT_TRUE(!payment || payment->GetTransaction() == &sale);
    }
}

TEST_F(PaymentFactoryTest, WithoutACardRecordAssertsAndLeavesTheCallersPointer) {
    Working(sale).card.reset();
    CreditCardPayment earlier(&name);
    ReceivePayment* payment = &earlier;
    // Success does not prove that a payment was made. Without a card record the output is not
    // written, so a caller must set its pointer beforehand to be able to tell.
    EXPECT_EQ(factory.CreatePayment(sale, &payment, nullptr), S_OK);
    EXPECT_EQ(payment, &earlier);
    EXPECT_TRUE(journal.Has(standin::Journal::kAssertion, "NULL != pARCreditCardPmtData"));
}

TEST_F(PaymentFactoryTest, OnlyTheCardServiceHasFields) {
    const standin::Attributes& fields = Working(sale).attributes;
    EXPECT_EQ(factory.CreatePaymentRecord(sale, Types::kNoService), S_OK);
    EXPECT_EQ(factory.CreatePaymentRecord(sale, Types::kECheckService), kNoPaymentObject);
    EXPECT_THAT(fields.Names(), IsEmpty());

    EXPECT_EQ(factory.CreatePaymentField(sale, Types::kCardService, Types::kPostalCodeField), S_OK);
    EXPECT_THAT(fields.Names(), ElementsAre("Billing ZIP"));
    // One of the fields may exist already, as it does here, without making the creation of the
    // whole record fail.
    EXPECT_EQ(factory.CreatePaymentRecord(sale, Types::kCardService), S_OK);
    EXPECT_EQ(factory.DeletePaymentField(sale, Types::kCardService, Types::kStreetField), S_OK);
    EXPECT_EQ(factory.DeletePaymentRecord(sale, Types::kECheckService), kNoPaymentObject);
    EXPECT_THAT(fields.Names(), SizeIs(28));
    EXPECT_EQ(factory.DeletePaymentRecord(sale, Types::kCardService), S_OK);
    EXPECT_THAT(fields.Names(), IsEmpty());
}

TEST_F(PaymentFactoryTest, ACustomersAttributesNameHisService) {
    ASSERT_EQ(manager.CreatePaymentFields(name, Types::kCardService), S_OK);
    // The card fields are there, but no attribute names a service yet, so the call succeeds and
    // removes nothing. The count of 7 below is the six card fields and the preferred type.
    EXPECT_EQ(factory.DeletePaymentRecord(name), S_OK);
    CustomerFields().Put("Preferred Payment Type", 2);
    EXPECT_EQ(factory.DeletePaymentRecord(name), kNoPaymentObject);
    EXPECT_THAT(CustomerFields().Names(), SizeIs(7));
    CustomerFields().Put("Preferred Payment Type", 1);
    EXPECT_EQ(factory.DeletePaymentRecord(name), S_OK);
    EXPECT_THAT(CustomerFields().Names(), ElementsAre("Preferred Payment Type"));

    EXPECT_EQ(factory.PrefillPaymentRecord(name, sale), S_OK);
    // Prefilling goes by this attribute and not by the preferred type, which is still 1. Making a
    // default payment goes by the service on the sale's card record instead.
    CustomerFields().Put("Type of Payment", 3);
    EXPECT_EQ(factory.PrefillPaymentRecord(name, sale), kNoPaymentObject);

    EXPECT_EQ(factory.MakeDefaultPayment(sale, name), S_OK);
    CardOf(sale).paymentType = Types::kECheckService;
    EXPECT_EQ(factory.MakeDefaultPayment(sale, name), kNoPaymentObject);
    EXPECT_EQ(company.customers.Writes(), 0);
}

TEST_F(PaymentFactoryTest, TheCustomerManagerPassesOnRealFailuresOnly) {
    // Deleting fields that do not exist is no failure, and neither is creating one that is already
    // there, as with the customer code below.
    EXPECT_EQ(manager.DeletePaymentFields(name), S_OK);
    CustomerFields().Put("Customer Code", "C-17");
    EXPECT_EQ(manager.CreatePaymentFields(name, Types::kCardService), S_OK);
    EXPECT_EQ(manager.CreatePaymentFields(name, Types::kECheckService), kNoPaymentObject);

    // The second removal fails. The others are still carried out, so one field is left, and the
    // failure is reported at the end.
    faults.Fail("CAttributeContainer::Remove", 1, /*skip=*/1);
    EXPECT_EQ(manager.DeletePaymentFields(name), E_FAIL);
    EXPECT_THAT(CustomerFields().Names(), ElementsAre("Name on Card"));

    faults.Fail("CAttributeContainer::Add", 1, /*skip=*/5);
    EXPECT_EQ(manager.CreatePaymentFields(name, Types::kCardService), E_FAIL);
}

TEST_F(PaymentFactoryTest, OnlyTheCardSubscriptionCountsAsAPaymentService) {
    EXPECT_FALSE(PaymentFactory::UserHasPaymentService(Types::kCardService));
    world.Get<standin::Profile>().Subscribe("MRCHCARD");
    // This subscription does not make the e-check service count, as the last expectation shows.
    world.Get<standin::Profile>().Subscribe("KEYCHECK");
    EXPECT_TRUE(PaymentFactory::UserHasPaymentService(Types::kCardService));
    EXPECT_FALSE(PaymentFactory::UserHasPaymentService(Types::kECheckService));
}

TEST_F(PaymentFactoryTest, GetCustomerIDGivesTheListIdentifierOfAKnownName) {
    company.customers.Add({.name = "Patio", .parent = customer, .timeStamp = 1700000000});
    _bstr_t id;
    // An unknown name leaves the string null, while a known name whose identifier cannot be
    // generated gives an empty string. Callers can tell the two apart.
    GetCustomerID("Nobody", id.Receive());
    EXPECT_TRUE(id.IsNull());
    GetCustomerID("Okafor, Mina:Patio", id.Receive());
    EXPECT_EQ(id.Narrow(), "1002-1700000000");

    faults.Fail("CAbstractEdListElement::GenerateListIdent");
    GetCustomerID("Okafor, Mina", id.Receive());
    EXPECT_FALSE(id.IsNull());
    EXPECT_EQ(id.Narrow(), "");
}

TEST_F(PaymentFactoryTest, AnUnreadableAuthIdIsLoggedInTheCommandsName) {
    EXPECT_EQ(CCreditCardPaymentCommands::GetCompanyFileAuthId(), company.authId);
    faults.Fail("IDBFileMgr::GetAuthId");
    EXPECT_EQ(CCreditCardPaymentCommands::GetCompanyFileAuthId(), "");
    EXPECT_THAT(
        journal.Logs(Util::LogLevel::kError),
        ElementsAre("CCreditCardPaymentCommands::GetCompanyFileAuthId: Could not get AuthId from DB"));
}

}  // namespace
