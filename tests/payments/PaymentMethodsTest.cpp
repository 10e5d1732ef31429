/*
 * Checks how payment methods are recognised by name, by number and by type, and how a sale ends up
 * with the method that was really charged. The fixture finds methods by name in the company's list
 * and can hide them, which takes them out of the searches. The later tests build on the same
 * rules: a preferred method is inherited from parents, a search skips hidden entries, and a sale
 * combines both with the brand that was reported.
 */
#include "src/payments/PaymentMethods.h"

#include "platform/host/Gateway.h"
#include "src/payments/CreditCardPayment.h"
#include "standin/host/Forms.h"
#include "tests/fixtures/CompanyTest.h"

namespace {

using Payment = CreditCardPayment;

class PaymentMethodsTest : public CompanyTest {
protected:
    RecNum Method(const char* name) const { return company.paymentMethods.Named(name); }
    void Hide(const char* name) { company.paymentMethods[Method(name)].hidden = true; }
};

TEST_F(PaymentMethodsTest, AWellKnownNameStandsForItsTypeWhateverItsCase) {
    // Case is ignored but spacing is not: both spellings of Mastercard give 4, while Visa with a
    // space after it falls to 6, as do an abbreviation and an empty name.
    const std::pair<const char*, int> cases[] = {
        {"cash", 0},      {"CHECK", 1},      {"american express", 2},
        {"Discover", 3},  {"Mastercard", 4}, {"Master Card", 4},
        {"visa", 5},      {"Unknown", 7},    {"Debit Card", 8},
        {"Gift Card", 9}, {"e-check", 10},   {"Amex", 6},
        {"Visa ", 6},     {"", 6},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(static_cast<int>(InferTypeFromPaymentMethodName(name)), type) << name;
}

TEST_F(PaymentMethodsTest, MapsTheNumbersOfTheGatewayAndTheReader) {
    // The position in the array is the brand's number, so the order matters. Brand 2, for example,
    // gives 5, the type that the name visa has in the test above.
    constexpr int kMethodTypeOfBrand[] = {7, 2, 5, 4, 3, 7};
    for (int brand = 0; brand < std::ssize(kMethodTypeOfBrand); ++brand)
        EXPECT_EQ(static_cast<int>(Payment::MapCreditCardTypeToPayMethType(Payment::ECreditCardType(brand))),
                  kMethodTypeOfBrand[brand]);

    constexpr int kRecordTypeOfOperation[] = {1, 0, 2, 3, 5, 6, 0};
    for (int operation = 0; operation < std::ssize(kRecordTypeOfOperation); ++operation)
        EXPECT_EQ(Payment::MapTransactionType(PEXTxType(operation)), kRecordTypeOfOperation[operation]);

    constexpr const char* kTextOfMode[] = {"Keyed",  "Chip", "Contactless", "Chip / Swiped", "Keyed",
                                           "Swiped", "-"};
    for (int mode = 0; mode < std::ssize(kTextOfMode); ++mode) {
        // The longest text, Chip / Swiped, has 13 characters and fills this buffer exactly with
        // its terminator.
        char text[14];
        Payment::GetEmvEntryModeStringToDisplay(ReceivePaymentTypes::EPEXCardEntryMode(mode), text);
        EXPECT_STREQ(text, kTextOfMode[mode]);
    }
}

TEST_F(PaymentMethodsTest, ANameIsCutToTheCallersBuffer) {
    char name[5];
    Payment::GetCanonicalPaymentMethodName(Payment::kAmericanExpress, name, sizeof name);
    EXPECT_STREQ(name, "Amer");
    // With a size of 0 nothing may be written, not even a terminator, so the text of the call
    // before must still be there.
    Payment::GetCanonicalPaymentMethodName(Payment::kVisa, name, 0);
    EXPECT_STREQ(name, "Amer");

    PayMethod type, methodType, grouping;
    CTransaction& sale = company.New({.paymentMethod = Method("Discover")});
    Payment::GetPaymentMethodDataFromOnlineTransaction(&sale, &type, &methodType, &grouping, name,
                                                       sizeof name);
    EXPECT_STREQ(name, "Disc");
}

TEST_F(PaymentMethodsTest, AJobFallsBackToTheNearestParentsPreferredMethod) {
    const RecNum job = company.customers.Add({.name = "Garden", .parent = customer});
    const CName subJob(company.customers.Add({.name = "Pond", .parent = job}));
    EXPECT_EQ(Payment::FindPaymentMethod(subJob).GetRecNum(), 0u);
    // The job between has no preference of its own, so the search goes on past it to the customer.
    // Once the job gets one, that is nearer and wins.
    company.customers[customer].preferredMethod = Method("Visa");
    EXPECT_EQ(Payment::FindPaymentMethod(subJob).GetRecNum(), Method("Visa"));
    company.customers[job].preferredMethod = Method("Cash");
    EXPECT_EQ(Payment::FindPaymentMethod(subJob).GetRecNum(), Method("Cash"));
}

TEST_F(PaymentMethodsTest, SearchesPassOverHiddenMethods) {
    const RecNum secondVisa = company.paymentMethods.Add({"Visa Business", PayMethod::kVisa});
    Hide("Visa");
    Hide("American Express");
    EXPECT_EQ(Payment::GetActivePaymentMethodOfName("Discover").GetRecNum(), Method("Discover"));
    // The search by name does not turn to another method of the same type: Visa Business is
    // active, yet the result is 0. The search by type below does find it.
    EXPECT_EQ(Payment::GetActivePaymentMethodOfName("Visa").GetRecNum(), 0u);
    EXPECT_EQ(Payment::GetActivePaymentMethodOfName("Barter").GetRecNum(), 0u);
    EXPECT_EQ(Payment::GetFirstPaymentMethodOfType(Payment::kVisa).GetRecNum(), secondVisa);
    EXPECT_EQ(Payment::GetFirstPaymentMethodOfType(Payment::kAmericanExpress).GetRecNum(), 0u);
    EXPECT_EQ(Payment::GetFirstPaymentMethodOfCreditCardType().GetRecNum(), Method("Discover"));
}

TEST_F(PaymentMethodsTest, ATransactionMovesToTheBrandThatWasCharged) {
    // With Discover hidden, Novus is the active method of its type. American Express is hidden too
    // and has no substitute, and Visa Business shares its type with Visa.
    company.paymentMethods.Add({"Visa Business", PayMethod::kVisa});
    company.paymentMethods.Add({"Master Card", PayMethod::kOther});
    company.paymentMethods.Add({"Novus", PayMethod::kDiscover});
    Hide("Discover");
    Hide("American Express");
    company.customers[customer].preferredMethod = Method("Visa Business");
    // A reported brand that differs from the entered method moves the sale to an active method of
    // that brand: Visa with 4 becomes MasterCard. If there is none, as with 2, the method stays
    // and only the card record tells the brand. A reported 0 means that the grouping is derived
    // from the method, so Visa Business gives 5. The credit memo has no method and takes its
    // grouping from the customer's preferred one.
    const struct {
        TViewType type;
        const char* entered;
        int reported;
        HRESULT result;
        const char* method;
        int grouping;
        const char* name;
    } cases[] = {
        {TVIEW_PAYMENT, "Visa", 4, S_OK, "MasterCard", 4, "MasterCard"},
        {TVIEW_SALES_RECEIPT, "Visa", 3, S_OK, "Novus", 3, "Discover"},
        {TVIEW_CARD_REFUND, "Cash", 5, S_OK, "Visa", 5, "Visa"},
        {TVIEW_PAYMENT, "Visa", 2, S_OK, "Visa", 2, "American Express"},
        {TVIEW_PAYMENT, "Visa Business", 5, S_OK, "Visa Business", 5, "Visa Business"},
        {TVIEW_PAYMENT, "Visa Business", 0, S_OK, "Visa Business", 5, "Visa Business"},
        {TVIEW_PAYMENT, "Master Card", 0, S_OK, "Master Card", 6, "Master Card"},
        {TVIEW_PAYMENT, "Debit Card", 0, S_OK, "Debit Card", 7, "Other Credit Card"},
        {TVIEW_PAYMENT, "Visa", 42, S_OK, "Visa", 42, "Other"},
        {TVIEW_CREDIT_MEMO, "", 0, S_OK, "", 5, "Visa Business"},
        {TVIEW_INVOICE, "", 4, E_FAIL, "", 4, "MasterCard"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        CTransaction& sale =
            company.New({.type = c.type, .customer = customer, .paymentMethod = Method(c.entered)});
        CardOf(sale).groupingCode = c.reported;
        EXPECT_EQ(Payment::SetPaymentMethodFromOnlineTransaction(&sale), c.result);
        EXPECT_STREQ(sale.GetPaymentMethod().GetName(), c.method);
        EXPECT_EQ(CardOf(sale).groupingCode, c.grouping);
        EXPECT_EQ(CardOf(sale).methodName, c.name);
    }
}

TEST_F(PaymentMethodsTest, EachDropdownFilterAdmitsItsMethodsAndCanBeRemoved) {
    const CPayMeth custom(company.paymentMethods.Add({"Barter"}));
    const CPayMeth debit(Method("Debit Card"));
    // The filters are ordered from narrow to wide: the first admits neither method, the second the
    // debit card, and the third the custom method too.
    const std::tuple<void (*)(FormObjTag*), bool, bool> cases[] = {
        {Payment::FilterPaymentMethodDropdown, false, false},
        {Payment::FilterCreditDebitPaymentMethodDropdown, true, false},
        {Payment::FilterCreditDebitCustomTypeDropdown, true, true},
    };
    FormObjTag field;
    for (const auto& [filter, admitsDebit, admitsCustom] : cases) {
        filter(&field);
        // The field is used again for the next filter, so exactly one entry also proves that the
        // previous one was removed. The assertion stops the test before an empty list is indexed.
        ASSERT_EQ(field.filters.size(), 1u);
        EXPECT_EQ(field.filters[0]->Admits(debit), admitsDebit);
        EXPECT_EQ(field.filters[0]->Admits(custom), admitsCustom);
        Payment::UnfilterPaymentMethodDropdown(&field);
        EXPECT_TRUE(field.filters.empty());
    }
}

}  // namespace
