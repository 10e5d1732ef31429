/*
 * Follows a card in both directions between a customer's stored card and the card record of a
 * sale. Prefilling copies the stored card to the sale, with a masked number on the record and the
 * full one in the payment object alone. Making a default payment goes the other way and writes the
 * customer, if there is consent and something differs. The tests set one side, make the call and
 * compare the other side, the result code and the number of writes.
 */
#include "src/payments/CreditCardPayment.h"
#include "standin/host/Preferences.h"
#include "tests/fixtures/CompanyTest.h"

namespace {

constexpr const char* kOtherNumber = "5555555555554444";
constexpr const char* kOtherMask = "xxxxxxxxxxxx4444";

class StoredCardTest : public CompanyTest {
protected:
    standin::Customer& Stored() { return company.customers[customer]; }
    HRESULT Prefill(const char* entered = "") { return payment.PrefillPaymentRecord(name, sale, entered); }
    HRESULT MakeDefault() { return payment.MakeDefaultPayment(sale, name); }

    // The order of these members matters: record refers into the sale and payment keeps its
    // address, so the sale has to come first.
    CTransaction& sale = company.New(CardSale());
    standin::CardRecord& record = CardOf(sale);
    CName name{customer};
    CreditCardPayment payment{&sale};
};

TEST_F(StoredCardTest, PrefillFindsTheFullNumberOfTheCardOnTheRecord) {
    // A mask already on the record stays as it is in these rows. It has to match the stored card,
    // or the full number is withheld and the call fails, as in the fifth row. An entered number
    // takes the place of the stored one.
    const struct {
        const char *stored, *shown, *entered;
        HRESULT result;
        const char *onRecord, *onPayment;
    } cases[] = {
        {"", kOtherMask, "", S_OK, kOtherMask, ""},
        {"", "", "", S_OK, "", ""},
        {kVisaNumber, "", "", S_OK, kVisaMask, kVisaNumber},
        {kVisaNumber, kVisaMask, "", S_OK, kVisaMask, kVisaNumber},
        {kVisaNumber, kOtherMask, "", MakeHResult(0x800416D3), kOtherMask, ""},
        {kVisaNumber, "", kOtherNumber, S_OK, kOtherMask, kOtherNumber},
        {kVisaNumber, kVisaMask, kOtherNumber, S_OK, kVisaMask, kOtherNumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        StoreCard(c.stored);
        record.number = c.shown;
        // The rows share one payment object. The fifth row expects no full number and follows one
        // that leaves the stored number in it.
        payment.SetCreditCardNumber("");
        EXPECT_EQ(Prefill(c.entered), c.result);
        EXPECT_EQ(record.number, c.onRecord);
        EXPECT_EQ(payment.GetCreditCardNumber(), c.onPayment);
    }
}

TEST_F(StoredCardTest, PrefillKeepsAnEnteredExpiryAndNameButTakesTheStoredAddress) {
    StoreCard();
    Stored().card.commercialCode = "PO-7";
    Stored().card.consent = false;
    Stored().card.consentSource = 2;
    Prefill();
    EXPECT_EQ(record.expiry, DateType32(8, 15, 2029));
    EXPECT_EQ(record.nameOnCard, "M OKAFOR");
    EXPECT_FALSE(payment.GetStoreCardConsent());
    EXPECT_EQ(payment.GetStoreCardConsentSource(), 2);

    // This also empties the number and consent is not touched. The second prefill must fill in the
    // number, keep the expiry and the name, and replace the three values that read x.
    record = {.expiry = DateType32(1, 15, 2030),
              .nameOnCard = "T OKAFOR",
              .street = "x",
              .postalCode = "x",
              .commercialCode = "x"};
    Prefill();
    EXPECT_EQ(record, (standin::CardRecord{.number = kVisaMask,
                                           .expiry = DateType32(1, 15, 2030),
                                           .nameOnCard = "T OKAFOR",
                                           .street = "7 Card Row",
                                           .postalCode = "97035",
                                           .commercialCode = "PO-7"}));
}

TEST_F(StoredCardTest, PrefillTakesTheBillingAddressOfACustomerWithoutACard) {
    EXPECT_EQ(Prefill(), S_OK);
    EXPECT_EQ(record, (standin::CardRecord{
                          .nameOnCard = "Mina Okafor", .street = "12 Alder Street", .postalCode = "97201"}));
    faults.Fail("CARCreditCardPmtData::SetCreditCardPostalCode");
    EXPECT_EQ(Prefill(), E_FAIL);
}

TEST_F(StoredCardTest, TheCardBecomesTheCustomersAndIsWrittenOnlyWhenItDiffers) {
    record = {.expiry = DateType32(2, 15, 2031),
              .nameOnCard = "MINA O",
              .street = "3 Elm",
              .postalCode = "97005",
              .commercialCode = "PO-9"};
    // The full number is held by the payment, never by the record, so it has to be set here for
    // the customer to get it.
    payment.SetCreditCardNumber(kOtherNumber);
    EXPECT_EQ(MakeDefault(), S_OK);
    EXPECT_EQ(Stored().card, (standin::StoredCard{kOtherNumber, DateType32(2, 15, 2031), "MINA O", "3 Elm",
                                                  "97005", "PO-9"}));
    EXPECT_EQ(Stored().preferredMethod, company.MethodOf(PayMethod::kVisa));

    // Only the case of the letters differs from the stored name. That is no difference worth a
    // write, so the count stays at 1.
    record.nameOnCard = "Mina O";
    EXPECT_EQ(MakeDefault(), S_OK);
    EXPECT_EQ(company.customers.Writes(), 1);
}

TEST_F(StoredCardTest, AFullNumberIsNotLostToAnEmptyOneOrToAMask) {
    // An empty number never replaces the stored one. Without the bypass a mask is not stored
    // either: it passes if it fits the stored card or that cannot be decrypted, and fails if it
    // belongs to another card. With the bypass the mask is stored as it stands. A full number is
    // stored even when the old one cannot be read.
    const struct {
        const char* onPayment;
        bool bypassesPabp, decrypts;
        const char* stored;
        HRESULT result = S_OK;
    } cases[] = {
        {"", false, true, kVisaNumber},        {"", true, true, kVisaNumber},
        {kVisaMask, false, true, kVisaNumber}, {kVisaMask, false, false, kVisaNumber},
        {kVisaMask, true, true, kVisaMask},    {kOtherMask, false, true, kVisaNumber, E_FAIL},
        {kOtherMask, true, true, kOtherMask},  {kOtherNumber, false, false, kOtherNumber},
    };
    for (const auto& c : cases) {
        StoreCard();
        world.Get<standin::CardSecurity>().willBypass = c.bypassesPabp;
        // A decryption fault from an earlier row would otherwise last into the rows that expect
        // decryption to work.
        faults.Clear();
        if (!c.decrypts) faults.Fail("CName::GetDecryptedCreditCardNumber");
        payment.SetCreditCardNumber(c.onPayment);
        EXPECT_EQ(MakeDefault(), c.result);
        EXPECT_EQ(Stored().card.number, c.stored) << "case " << &c - cases;
    }
}

TEST_F(StoredCardTest, NothingIsStoredWithoutConsent) {
    payment.SetCreditCardNumber(kVisaNumber);
    payment.SetStoreCardConsent(false);
    // Withheld consent counts as success, so a caller cannot learn from the result whether the
    // card was stored.
    EXPECT_EQ(MakeDefault(), S_OK);
    EXPECT_EQ(company.customers.Writes(), 0);
}

TEST_F(StoredCardTest, TheConsentItselfIsStoredOnlyFromSourceThreeWithTheFeatureOn) {
    // The row that stores consent comes last, because the customer is not reset between rows and
    // would keep it.
    const std::tuple<bool, int, bool> cases[] = {{true, 2, false}, {false, 3, false}, {true, 3, true}};
    Stored().card.consent = false;
    for (const auto& [feature, source, stored] : cases) {
        settings.killSwitches["PEX/StoreCardConsentFeature"] = feature;
        payment.SetStoreCardConsentSource(source);
        MakeDefault();
        EXPECT_EQ(Stored().card.consent, stored);
        EXPECT_EQ(Stored().card.consentSource, stored ? 3 : 0);
    }
}

TEST_F(StoredCardTest, ACreditMemoLeavesThePreferredMethodAlone) {
    for (const TViewType type : {TVIEW_CREDIT_MEMO, TVIEW_SALES_RECEIPT, TVIEW_CARD_REFUND}) {
        // Each pass starts without a preferred method, or the one set by an earlier type would
        // pass for this one's.
        Stored().preferredMethod = 0;
        payment.MakeDefaultPayment(company.New(CardSale(type)), name);
        EXPECT_EQ(Stored().preferredMethod != 0, type != TVIEW_CREDIT_MEMO) << type;
    }
}

TEST_F(StoredCardTest, ACustomerWhoCannotBeWrittenIsAFailureAndCanBeTriedAgain) {
    payment.SetCreditCardNumber(kVisaNumber);
    CName nobody;
    EXPECT_EQ(payment.MakeDefaultPayment(sale, nobody), E_FAIL);

    const auto lock = standin::WriteLocks::OfCustomer(customer);
    company.locks.SecondUserTakes(lock);
    EXPECT_EQ(MakeDefault(), E_FAIL);
    company.locks.SecondUserReleases(lock);

    // The write fails once. The lock, the updating mark and the stored card must then be as they
    // were before, which lets the same payment succeed at the next attempt.
    faults.Fail("CAbstractEdListElement::WriteToDisk", 1);
    EXPECT_EQ(MakeDefault(), E_FAIL);
    EXPECT_FALSE(company.locks.Holds(lock));
    EXPECT_FALSE(sale.IsUpdatingCustomer());
    EXPECT_EQ(Stored().card.number, "");

    EXPECT_EQ(MakeDefault(), S_OK);
    EXPECT_EQ(Stored().card.number, kVisaNumber);
}

TEST_F(StoredCardTest, TheTransactionKnowsThatTheChangeOfItsCustomerIsItsOwn) {
    struct Listener : CNotify<CNotifyDataEdListElement> {
        explicit Listener(const CTransaction& watched) : transaction(watched) {}
        void OnNotify(const CNotifyDataEdListElement*) override {
            // The mark is set only while the customer is being written, so it has to be read
            // during the notification. Afterwards it is gone again.
            flagged = transaction.IsUpdatingCustomer();
        }

        const CTransaction& transaction;
        bool flagged = false;
    } listener(sale);
    MakeDefault();
    EXPECT_TRUE(listener.flagged);
    EXPECT_FALSE(sale.IsUpdatingCustomer());
}

}  // namespace
