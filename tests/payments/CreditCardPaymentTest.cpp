/*
 * Checks the class that stands between a transaction's card record and the payment service. It
 * covers telling brands and masking numbers, deciding from the record whether to authorize or
 * charge, and sending and storing the answer. Tests that send first give the payment a card
 * number, then compare the service's ledger with the record. The fixture's sale is new and
 * unsaved; tests that need a saved transaction add one to the company and load it.
 */
#include "src/payments/CreditCardPayment.h"

#include "standin/host/Profile.h"
#include "standin/service/PaymentService.h"
#include "standin/windows/Clock.h"
#include "tests/fixtures/CompanyTest.h"

namespace {

using Payment = CreditCardPayment;
using Record = CARCreditCardPmtData;
using Types = ReceivePaymentTypes;

class CreditCardPaymentTest : public CompanyTest {
protected:
    standin::PaymentService& service = world.Get<standin::PaymentService>();
    CTransaction& sale = company.New(CardSale());
};

TEST_F(CreditCardPaymentTest, TellsTheBrandByTheLeadingDigits) {
    // The digits 34 or 37 make an American Express card and a single 4 is enough for Visa. The
    // MasterCard range from 2221 to 2720 includes both ends and needs four digits, so 222 stays
    // unknown. So does a masked number, as its leading digits are gone.
    const std::pair<const char*, Payment::ECreditCardType> cases[] = {
        {"378282246310005", Payment::kAmericanExpress},
        {"343434343434343", Payment::kAmericanExpress},
        {"3530111333300000", Payment::kUnknownCard},
        {"3", Payment::kUnknownCard},
        {"4", Payment::kVisa},
        {"5555555555554444", Payment::kMasterCard},
        {"6011111111111117", Payment::kDiscover},
        {"2221000000000009", Payment::kMasterCard},
        {"2720", Payment::kMasterCard},
        {"2220999999999999", Payment::kUnknownCard},
        {"2721000000000000", Payment::kUnknownCard},
        {"222", Payment::kUnknownCard},
        {"xxxx1111", Payment::kUnknownCard},
        {"", Payment::kUnknownCard},
    };
    for (const auto& [number, brand] : cases)
        EXPECT_EQ(Payment::GetCreditCardType(number), brand) << number;
}

TEST_F(CreditCardPaymentTest, AMaskShowsOnlyTheLastFourHoweverTheNumberIsSpaced) {
    // White space is dropped before counting, so 16 digits give twelve x and the last four however
    // they are grouped. Five digits give x2345; four or fewer have nothing to hide and come back
    // unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"4012 8888 7777 1881", "xxxxxxxxxxxx1881"},
        {"4012 8888  7777 1881", "xxxxxxxxxxxx1881"},
        {" 4012\t 8888 7777 1881\r\n", "xxxxxxxxxxxx1881"},
        {"12345", "x2345"},
        {"1234", "1234"},
        {"", ""},
    };
    for (const auto& [number, mask] : cases)
        EXPECT_EQ(Payment::GetMaskedCreditCardNumber(number), mask) << number;
}

TEST_F(CreditCardPaymentTest, ItsOwnNumberHoldsOverTheRecords) {
    CardOf(sale).number = "xxxxxxxxxxxx4444";
    Payment payment(&sale);
    // With no number of its own yet, the payment falls back on the one in the record.
    EXPECT_EQ(payment.GetCreditCardNumberEx(), "xxxxxxxxxxxx4444");
    payment.SetCreditCardNumber(kVisaNumber);
    EXPECT_EQ(payment.GetCreditCardNumberEx(), kVisaNumber);
    EXPECT_EQ(payment.GetMaskedCreditCardNumberEx(), kVisaMask);
    // This one reads the transaction's record even when the payment has its own number.
    EXPECT_EQ(payment.GetMaskedCreditCardNumberFromTxn(), "xxxxxxxxxxxx4444");
}

TEST_F(CreditCardPaymentTest, TellsTheStagesOfAnAuthorizationApart) {
    // Each stage is a separate bit, so one number holds all five answers and a case also checks
    // the stages that must not apply. A saved, processed capture gives 8 + 16 = 24.
    enum Stage { kNone = 0, kNew = 1, kUnprocessed = 2, kAuthorized = 4, kCapture = 8, kSavedCapture = 16 };
    // A voided authorization is both unprocessed and authorized, 2 + 4 = 6, because it can be sent
    // again. One that is still being sent is neither. A failed capture still counts as a capture,
    // but not as a saved one.
    const struct {
        TViewType type;
        bool saved, nonPosting, voided;
        Record::CreditCardTransactionType operation;
        Types::EPaymentStatus status;
        int stages;
    } cases[] = {
        {TVIEW_PAYMENT, false, true, false, Record::kNoOperation, Types::kNotProcessed, kNew},
        {TVIEW_PAYMENT, false, false, false, Record::kAuthorization, Types::kProcessed, kNone},
        {TVIEW_SALES_RECEIPT, false, true, false, Record::kNoOperation, Types::kNotProcessed, kNone},
        {TVIEW_PAYMENT, true, true, false, Record::kNoOperation, Types::kFailed, kUnprocessed},
        {TVIEW_PAYMENT, true, true, false, Record::kAuthorization, Types::kProcessed, kAuthorized},
        {TVIEW_PAYMENT, true, false, false, Record::kAuthorization, Types::kFailed, kAuthorized},
        {TVIEW_PAYMENT, true, true, true, Record::kAuthorization, Types::kVoided, kUnprocessed | kAuthorized},
        {TVIEW_PAYMENT, true, true, false, Record::kAuthorization, Types::kBeingSent, kNone},
        {TVIEW_PAYMENT, true, false, false, Record::kCapture, Types::kProcessed, kCapture | kSavedCapture},
        {TVIEW_PAYMENT, true, false, false, Record::kCapture, Types::kFailed, kCapture},
        {TVIEW_PAYMENT, true, false, false, Record::kCapture, Types::kVoided, kNone},
        {TVIEW_PAYMENT, true, false, false, Record::kCharge, Types::kProcessed, kNone},
        // A capture that does not post, which is asserted.
        {TVIEW_PAYMENT, true, true, false, Record::kCapture, Types::kProcessed, kUnprocessed | kCapture},
    };
    for (const auto& c : cases) {
        const standin::Transaction record{
            .type = c.type,
            .nonPosting = c.nonPosting,
            .voided = c.voided,
            .card = standin::CardRecord{.status = c.status, .operation = c.operation}};
        // A saved case is added to the company and loaded from there; the others exist only as new
        // transactions.
        CTransaction* transaction = c.saved ? &company.Load(company.Add(record)) : &company.New(record);
        // A true answer multiplies its stage by one and a false one by zero, and the results are
        // then joined.
        const int stages = Payment::IsNewAuthorization(transaction) * kNew |
                           Payment::IsSavedUnprocessedAuthorization(transaction) * kUnprocessed |
                           Payment::IsProcessedAuthorization(transaction) * kAuthorized |
                           Payment::IsProcessedCapture(transaction) * kCapture |
                           Payment::IsSavedProcessedCapture(transaction) * kSavedCapture;
        // The distance from the start of the array is the index of the case.
        EXPECT_EQ(stages, c.stages) << "case " << &c - cases;
    }
    // Exactly one assertion over the whole table, so the rows before the last must raise none.
    EXPECT_THAT(journal.Texts(standin::Journal::kAssertion),
                testing::ElementsAre(testing::HasSubstr("FALSE")));
}

// A saved authorisation that holds no funds yet is authorised again: the service holds the amount
// and moves no money. Only a posting payment is charged.
TEST_F(CreditCardPaymentTest, ASavedAuthorizationThatHoldsNoFundsIsAuthorizedNotCharged) {
    // The first three columns and the status describe the saved record; the last two are what the
    // service must receive and what the record must say afterwards.
    const struct {
        bool nonPosting, voided;
        Record::CreditCardTransactionType before;
        Types::EPaymentStatus status;
        PEXTxType sent;
        Record::CreditCardTransactionType after;
    } cases[] = {
        {true, false, Record::kNoOperation, Types::kNotProcessed, PEXTxType::kAuthorize,
         Record::kAuthorization},
        {true, true, Record::kAuthorization, Types::kVoided, PEXTxType::kAuthorize, Record::kAuthorization},
        {false, false, Record::kNoOperation, Types::kNotProcessed, PEXTxType::kCharge, Record::kCharge},
    };
    for (const auto& c : cases) {
        standin::Transaction record = CardSale();
        record.nonPosting = c.nonPosting;
        record.voided = c.voided;
        record.card = standin::CardRecord{.status = c.status, .operation = c.before};
        CTransaction& saved = company.Load(company.Add(record));
        // The service keeps its ledger from case to case, so each case is measured against the
        // state just before it.
        const size_t booked = service.Ledger().size();
        const int64_t net = service.NetCents();

        Payment payment(&saved);
        payment.SetCreditCardNumber(kVisaNumber);
        ASSERT_EQ(payment.Send(nullptr, nullptr), S_OK) << "case " << &c - cases;

        // One new entry and no more, which is what makes the last entry the one of this case.
        ASSERT_EQ(service.Ledger().size(), booked + 1) << "case " << &c - cases;
        const auto& entry = service.Ledger().back();
        EXPECT_EQ(entry.type, c.sent) << "case " << &c - cases;
        EXPECT_EQ(entry.cents, 12550) << "case " << &c - cases;
        EXPECT_EQ(entry.card, kVisaNumber) << "case " << &c - cases;
        // An authorization appears in the ledger with its full amount but moves nothing. Only the
        // charge adds its 12550 cents.
        EXPECT_EQ(service.NetCents() - net, c.sent == PEXTxType::kCharge ? 12550 : 0)
            << "case " << &c - cases;
        EXPECT_EQ(CardOf(saved).operation, c.after) << "case " << &c - cases;
        // The record has to keep the id that the service gave to this very entry.
        EXPECT_EQ(CardOf(saved).transactionId, entry.id) << "case " << &c - cases;
        EXPECT_EQ(CardOf(saved).status, Types::kProcessed) << "case " << &c - cases;
    }
}

TEST_F(CreditCardPaymentTest, AReceiptShowsTheDayOfProcessingWhenThatIsKnown) {
    const DateType32 entered(3, 10, 2025);
    // The day of processing comes first, then the authorization time, then the transaction's own
    // date. A processing day of December 31, 1979 is passed over like an empty one. A transaction
    // dated before November 20, 2000 shows its own date whatever the record says; that day itself
    // is already under the general rule.
    const struct {
        DateType32 own, processed;
        int32_t authorizationTime;
        DateType32 shown;
    } cases[] = {
        {entered, {3, 9, 2025}, 1709323200, {3, 9, 2025}},
        {entered, {}, 1709323200, {3, 1, 2024}},  // 20:00 UTC.
        {entered, {}, 0, entered},
        {entered, {12, 31, 1979}, 0, entered},
        {{11, 20, 2000}, {3, 9, 2025}, 0, {3, 9, 2025}},
        {{11, 19, 2000}, {3, 9, 2025}, 0, {11, 19, 2000}},
    };
    for (const auto& c : cases) {
        Working(sale).date = c.own;
        // Replaces the whole record, so nothing from the case before can decide the date.
        CardOf(sale) = {.date = c.processed, .authorizationTime = c.authorizationTime};
        EXPECT_EQ(Payment::GetTransactionTime(sale), c.shown) << "case " << &c - cases;
    }
}

TEST_F(CreditCardPaymentTest, AnUnsavedTransactionKeepsTheTimeOfTheFirstQuestionAsItsNumber) {
    standin::Clock& clock = world.Get<standin::Clock>();
    const int64_t start = clock.Seconds();
    Payment payment(&sale);
    // The first question fixes the number to the clock's seconds. A minute later the same payment
    // still gives the same answer.
    EXPECT_EQ(payment.get_ZanquillID(), start);
    clock.Advance(std::chrono::minutes(1));
    EXPECT_EQ(payment.get_ZanquillID(), start);
    // A saved transaction has a number of its own, which is used instead of the time.
    EXPECT_EQ(Payment(&company.Load(company.Add({.transNum = 812}))).get_ZanquillID(), 812u);
}

TEST_F(CreditCardPaymentTest, ASalesTaxOfZeroIsNone) {
    Payment payment(&sale);
    EXPECT_FALSE(payment.HaveSalesTax());
    // Setting a tax of zero is the same as never setting one.
    payment.SetSalesTax(Cents(0));
    EXPECT_FALSE(payment.HaveSalesTax());
    payment.SetSalesTax(Cents(1207));
    EXPECT_TRUE(payment.HaveSalesTax());
    // 1207 cents are split into 12 dollars and the remaining 7 cents.
    EXPECT_EQ(payment.GetSalesTaxDollars(), 12u);
    EXPECT_EQ(payment.GetSalesTaxCents(), 7);
}

TEST_F(CreditCardPaymentTest, BoundToACustomerItActsAsWithoutACardRecord) {
    CName name(customer);
    // Takes the card record away, so both payments in the loop lack one: the first has only a
    // customer, the second a sale without a card.
    Working(sale).card.reset();
    for (const Payment& payment : {Payment(&name), Payment(&sale)}) {
        // Leaves only this round's assertions to be counted. Each of the eight questions below
        // raises one and still returns a harmless default.
        journal.Clear();
        EXPECT_EQ(payment.GetStatus(), Types::kNotProcessed);
        EXPECT_EQ(payment.GetType(), Types::kNoService);
        EXPECT_EQ(payment.GetTransactionDate(), DateType32());
        EXPECT_EQ(payment.GetTransactionStatus(), Types::kApproved);
        EXPECT_EQ(payment.get_CardSecurityCodeMatchResult(), Types::kAVSNotAvailable);
        EXPECT_STREQ(payment.get_TransactionID(), "");
        EXPECT_EQ(payment.GetCreditCardNumberEx(), "");
        EXPECT_FALSE(payment.IsSwipePayment());
        EXPECT_THAT(journal.Texts(standin::Journal::kAssertion),
                    testing::AllOf(testing::SizeIs(8),
                                   testing::Each(testing::HasSubstr("NULL != pARCreditCardPmtData"))));
    }
}

TEST_F(CreditCardPaymentTest, ACopyOutlivesTheOriginalAndChargesItsOwnCard) {
    // Kept on the heap so that it can be destroyed before either copy is used.
    auto original = std::make_unique<Payment>(&sale);
    original->SetCreditCardNumber(standin::TestCard::kMasterCard);
    Payment copy(*original);
    // Starts on another, empty transaction. The assignment has to replace that as well as the
    // card, or the amount charged would not be 12550.
    Payment assigned(&company.New({}));
    assigned = *original;
    original.reset();

    copy.Send(nullptr, nullptr);
    assigned.Send(nullptr, nullptr);
    // Both copies refer to the same sale and each sends it, hence two charges.
    ASSERT_EQ(service.Ledger().size(), 2u);
    for (const auto& charge : service.Ledger()) {
        EXPECT_EQ(charge.card, standin::TestCard::kMasterCard);
        EXPECT_EQ(charge.cents, 12550);
    }
}

TEST_F(CreditCardPaymentTest, AnApprovalStoresAKeyedCardButNotASwipedOne) {
    // Has a sale of its own, so that the fixture's sale is still unsent for the keyed payment
    // below.
    Payment swiped(&company.New(CardSale()));
    swiped.SetCreditCardNumber(kVisaNumber);
    // The track data is what makes this a swiped card; the number is set in the same way for both
    // payments.
    swiped.SetTrack2Data("4111111111111111=29081010000000000");
    ASSERT_EQ(swiped.Send(nullptr, nullptr), S_OK);
    EXPECT_EQ(swiped.GetStatus(), Types::kProcessed);
    EXPECT_EQ(swiped.GetTransactionDate(), DateType32(3, 12, 2025));
    EXPECT_EQ(world.Get<standin::Profile>().ServiceStatus("MRCHCARD"), "active");
    // Has to be checked before the keyed payment, which stores the number with the same customer.
    EXPECT_EQ(company.customers[customer].card.number, "");

    Payment keyed(&sale);
    keyed.SetCreditCardNumber(kVisaNumber);
    ASSERT_EQ(keyed.Send(nullptr, nullptr), S_OK);
    EXPECT_EQ(company.customers[customer].card.number, kVisaNumber);
}

TEST_F(CreditCardPaymentTest, AnApprovalStandsWhenTheCustomerCannotBeWritten) {
    // With the customer locked by someone else the card cannot be stored there. The service has
    // approved the charge by then, so the send must still report success.
    company.locks.SecondUserTakes(standin::WriteLocks::OfCustomer(customer));
    Payment payment(&sale);
    payment.SetCreditCardNumber(kVisaNumber);
    EXPECT_EQ(payment.Send(nullptr, nullptr), S_OK);
    EXPECT_EQ(payment.GetStatus(), Types::kProcessed);
}

TEST_F(CreditCardPaymentTest, OnlyACreditIsMarkedAsBeingSentDuringTheExchange) {
    std::vector<Types::EPaymentStatus> seen;
    // Runs while the service handles a request and notes the status the record has at that moment.
    service.tamper = [&](auto&) { seen.push_back(CardOf(sale).status); };
    Payment payment(&sale);
    payment.SetCreditCardNumber(kVisaNumber);
    payment.Send(nullptr, nullptr);
    payment.Credit();
    // One entry for each exchange: the sale was still marked as not processed when it was sent,
    // and the credit was already marked as being sent.
    EXPECT_THAT(seen, testing::ElementsAre(Types::kNotProcessed, Types::kBeingSent));
}

TEST_F(CreditCardPaymentTest, ReverseVoidsAtTheServiceAndLeavesTheStatus) {
    AllowBridgeKeptByVoid();
    Payment payment(&sale);
    payment.SetCreditCardNumber(kVisaNumber);
    payment.Send(nullptr, nullptr);
    EXPECT_EQ(payment.Reverse(), S_OK);
    EXPECT_TRUE(service.Ledger().front().voided);
    // The void is recorded at the service only, so this status alone does not tell that the charge
    // was taken back.
    EXPECT_EQ(payment.GetStatus(), Types::kProcessed);
}

}  // namespace
