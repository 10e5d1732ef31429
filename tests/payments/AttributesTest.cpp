#include "src/payments/CreditCardPayment.h"
#include "tests/fixtures/CompanyTest.h"

namespace {

using Payment = CreditCardPayment;
using Types = ReceivePaymentTypes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Util::TString;

// New expiration dates are expected to start with this day, so it has to equal what the code under
// test takes as today.
const DateType32 kToday(3, 12, 2025);

class AttributesTest : public CompanyTest {
protected:
    CTransaction& sale = company.New(CardSale());
    standin::Attributes& fields = Working(sale).attributes;
    CName name{customer};
};

// Company files hold these names and types.
TEST_F(AttributesTest, ThePersistedNamesAndTypesStay) {
    ASSERT_EQ(Payment::CreateFields(sale), S_OK);
    // Joins every name with its type number in container order, so a renamed, retyped, added or
    // moved field changes the text. Names must match letter for letter, because values are looked
    // up by name.
    std::string stored;
    for (const std::string& field : fields.Names())
        stored += field + "=" + std::to_string(fields.Peek(field)->type) + ";";
    EXPECT_EQ(
        stored,
        "Credit Card Number=7;Name on Card=4;Billing Stree Address=4;Billing ZIP=4;Expiration Date=3;"
        "Type of Payment=1;Payment Status=1;Authorization Number=4;Transaction ID=4;Original ID=4;"
        "Transaction Time=3;AVS Street Addres Result=1;AVS ZIP Code Result=1;PEX Transaction Comment=4;"
        "Payment Status Code=1;Payment Status Message=4;PEX Transaction Mode=1;PEX Merchant Number=4;"
        "Customer Code=4;Batch ID=4;Gateway Timestamp=1;Recon Payment Type=1;Recon Payment Method Name=4;"
        "Recon Funding Date=3;Recon Funding Status=1;Recon Funding Query Timestamp=1;"
        "Transaction Authorization Time=1;Card Security Code Match Result=1;Client Txn ID=4;");

    // This table has one entry more than the 29 fields created above. The extra name sits at index
    // 19 and moves the later ones up by one: Client Txn ID is 29 here but 28 among the created
    // fields.
    EXPECT_EQ(Types::GetNumOfPEXAllTxAttributes(), 30);
    EXPECT_STREQ(Types::GetPEXAllTxAttribute(18), "Customer Code");
    EXPECT_STREQ(Types::GetPEXAllTxAttribute(19), "Credit Card Number String");
    EXPECT_STREQ(Types::GetPEXAllTxAttribute(20), "Batch ID");
    EXPECT_STREQ(Types::GetPEXAllTxAttribute(29), "Client Txn ID");
}

TEST_F(AttributesTest, AnIndexOutOfRangeNamesNothing) {
    // The index just past the end of each table, which hold 30, 6 and 3 names. A missing name is
    // null and a missing type is 0.
    EXPECT_EQ(Types::GetPEXAllTxAttribute(30), nullptr);
    EXPECT_EQ(Types::GetPEXCNameAttribute(6), nullptr);
    EXPECT_EQ(Types::GetPEXCAccntAttribute(3), nullptr);
    EXPECT_EQ(Types::GetPEXCAccntAttributeType(-1), 0);
    // The two values next to the valid range of 0 to 28. The field functions refuse them with
    // E_INVALIDARG.
    for (const auto index : {Types::EPEXTxnAttrIndex(-1), Types::EPEXTxnAttrIndex(29)}) {
        EXPECT_EQ(Types::GetPEXTxAttribute(index), nullptr);
        EXPECT_EQ(Types::GetPEXTxAttributeType(index), 0);
        EXPECT_EQ(Payment::CreateField(sale, index), E_INVALIDARG);
        EXPECT_EQ(Payment::InitializeField(sale, index), E_INVALIDARG);
        EXPECT_EQ(Payment::DeleteField(sale, index), E_INVALIDARG);
        EXPECT_EQ(Payment::ValidateField(sale, index), E_INVALIDARG);
    }
}

TEST_F(AttributesTest, NoAccessorConvertsBetweenTypes) {
    fields.Put("count", 42);
    fields.Put("text", "plain");
    fields.PutCardNumber("card", kVisaNumber);

    // Filled beforehand to show that a failed read clears the result instead of leaving the old
    // text. A value of the wrong type is reported in the same way as a missing one.
    TString text = "stale";
    EXPECT_EQ(Types::GetAttributeValue(fields, "count", text), kAttributeNotFound);
    EXPECT_EQ(text, "");
    // A card number has a type of its own but can be read as text. The reverse does not hold: a
    // plain text has no masked form.
    EXPECT_EQ(Types::GetAttributeValue(fields, "card", text), S_OK);
    EXPECT_EQ(text, kVisaNumber);
    EXPECT_STREQ(Types::GetAttributeValue(fields, "text"), "plain");
    EXPECT_EQ(Types::GetAttributeValue(fields, "count"), nullptr);
    EXPECT_EQ(Types::GetAttributeZQStringValue(fields, "absent"), "");
    EXPECT_STREQ(Types::GetMaskedCCNumberValue(fields, "card"), kVisaMask);
    EXPECT_EQ(Types::GetMaskedCCNumberValue(fields, "text"), nullptr);
    EXPECT_EQ(Types::GetMaskedCCNumberZQStringValue(fields, "text"), "");

    // A failed read resets the date too, to the empty one.
    DateType32 date = kToday;
    EXPECT_EQ(Types::GetAttributeValue(fields, "absent", date), kAttributeNotFound);
    EXPECT_EQ(date, DateType32());

    // Setting does tell the two cases apart: a wrong type is E_FAIL, a missing name is
    // kAttributeNotFound. Neither changes the number stored.
    EXPECT_EQ(Types::SetAttributeValue(fields, "count", "7"), E_FAIL);
    EXPECT_EQ(Types::SetAttributeValue(fields, "absent", 7), kAttributeNotFound);
    EXPECT_EQ(fields.Get<int32_t>("count"), 42);
}

TEST_F(AttributesTest, ATextIsReadAsTheAttributesType) {
    using Value = standin::Attributes::Value;
    // The type of the value already stored decides how the text is read. Numbers take the leading
    // digits and fall back to 0. Dates are read as month/year with the day set to 1, so " 12 /
    // 2027 " gives December 1, 2027; a missing part becomes 0 and a third part is ignored. An
    // amount is left as it was.
    const std::tuple<Value, const char*, Value> cases[] = {
        {1, "42abc", 42},
        {1, " -7", -7},
        {1, "abc", 0},
        {kToday, " 12 / 2027 ", DateType32(12, 1, 2027)},
        {kToday, "7", DateType32(7, 1, 0)},
        {kToday, "/2027/5", DateType32(0, 1, 2027)},
        {TString("old"), "new", TString("new")},
        {Cents(150), "9.99", Cents(150)},
    };
    for (const auto& [before, text, after] : cases) {
        fields.Put("field", before);
        // True even for the amount, so the return value does not prove that the value was changed.
        EXPECT_TRUE(SetAttributeStringValueEx(fields, "field", text)) << text;
        EXPECT_EQ(fields.Peek("field")->value, after) << text;
    }
}

TEST_F(AttributesTest, SettingFromTextIsFalseAndChangesNothingWhicheverCallFails) {
    fields.Put("field", 1);
    // The calls that setting a value goes through. Each fails once, so every step is tested as the
    // one that breaks.
    for (const char* call : {"CAttributeContainer::Find", "CAttributeContainer::BeginEdit",
                             "CAttributeEx::SetValue", "CAttributeContainer::CommitEdit"}) {
        faults.Fail(call, 1);
        EXPECT_FALSE(SetAttributeStringValueEx(fields, "field", "2")) << call;
        EXPECT_EQ(fields.Get<int32_t>("field"), 1) << call;
        // An edit that was begun has to be closed on the failing paths as well.
        EXPECT_FALSE(fields.IsBeingEdited()) << call;
    }
}

TEST_F(AttributesTest, CopyingAddsOrOverwritesAValueOfEveryType) {
    using Value = standin::Attributes::Value;
    const std::pair<Value, Value> cases[] = {
        {1, 2}, {Cents(150), Cents(275)}, {kToday, DateType32(1, 2, 2030)}, {TString("a"), TString("b")}};
    for (const auto& [first, second] : cases) {
        standin::Attributes target;
        fields.Put("field", first);
        // The name is not yet in the target, so this call adds it; the later calls overwrite it.
        EXPECT_EQ(Types::CopyAttribute("field", fields, target), S_OK);
        fields.Put("field", second);
        // The source has changed since, so this also shows that the target holds a value of its
        // own.
        EXPECT_EQ(target.Peek("field")->value, first);

        // Used up by the next copy. The one after it succeeds, so a failed overwrite leaves the
        // target fit for another try.
        faults.Fail("CAttributeEx::SetValue", 1);
        EXPECT_EQ(Types::CopyAttribute("field", fields, target), E_FAIL);
        EXPECT_EQ(Types::CopyAttribute("field", fields, target), S_OK);
        EXPECT_EQ(target.Peek("field")->value, second);
        EXPECT_EQ(Types::CopyAttribute("absent", fields, target), kAttributeNotFound);
    }
}

TEST_F(AttributesTest, CreateTxnAttributesAddsWhatIsMissingAndKeepsTheRest) {
    // Differs from the customer's own code, 97201, so overwriting it would be noticed.
    fields.Put("Billing ZIP", "10001");
    EXPECT_TRUE(CreateTxnAttributes(fields, name));
    EXPECT_THAT(fields.Names(), SizeIs(29));
    EXPECT_EQ(fields.Get<TString>("Billing ZIP"), "10001");
    EXPECT_EQ(fields.Get<TString>("Name on Card"), "Mina Okafor");
    EXPECT_EQ(fields.Get<TString>("Billing Stree Address"), "12 Alder Street");
    EXPECT_EQ(fields.Get<DateType32>("Expiration Date"), kToday);
    EXPECT_EQ(fields.Get<int32_t>("Type of Payment"), 1);
    // With every field present there is nothing to add, and that counts as success.
    EXPECT_TRUE(CreateTxnAttributes(fields, name));
}

TEST_F(AttributesTest, CreateTxnAttributesAddsAllOrNoneWhicheverCallFails) {
    // Fails the first call, then the second and so on, each time on a new container. The loop ends
    // with the round in which no call was left to fail, so new steps are covered without changing
    // the test.
    for (int nth = 1;; ++nth) {
        standin::Attributes container;
        faults.Clear();
        faults.FailNth(nth);
        const bool created = CreateTxnAttributes(container, name);
        SCOPED_TRACE(faults.Struck());
        // Either the full set or nothing: fields added before the failing call have to be taken
        // out again.
        EXPECT_THAT(container.Names(), SizeIs(created ? 29 : 0));
        EXPECT_FALSE(container.IsBeingEdited());
        // Comes after the checks, so that the round without a fault is checked as well.
        if (faults.Struck().empty()) break;
    }
    EXPECT_TRUE(journal.Has(standin::Journal::kAssertion, "SUCCEEDED(result)"));
}

TEST_F(AttributesTest, ATransactionsFieldsStartWithTheBillingAddressAndNoChecksMade) {
    // Index 27 is the security code result. Its starting value 2 is the same as that of the two
    // address results below.
    ASSERT_EQ(Payment::CreateField(sale, Types::EPEXTxnAttrIndex(27)), S_OK);
    EXPECT_EQ(fields.Get<int32_t>("Card Security Code Match Result"), 2);

    // One field that already exists does not make this call fail. Repeated below with all of them
    // present, it returns kAttributeExists and leaves the changed ZIP alone.
    ASSERT_EQ(Payment::CreateFields(sale), S_OK);
    // Here the name and the expiration date start empty, whereas CreateTxnAttributes takes them
    // from the customer and from today.
    EXPECT_EQ(fields.Get<TString>("Name on Card"), "");
    EXPECT_EQ(fields.Get<TString>("Billing Stree Address"), "12 Alder Street");
    EXPECT_EQ(fields.Get<TString>("Billing ZIP"), "97201");
    EXPECT_EQ(fields.Get<DateType32>("Expiration Date"), DateType32());
    EXPECT_EQ(fields.Get<int32_t>("Type of Payment"), 1);
    EXPECT_EQ(fields.Get<int32_t>("AVS Street Addres Result"), 2);
    EXPECT_EQ(fields.Get<int32_t>("AVS ZIP Code Result"), 2);

    fields.Put("Billing ZIP", "10001");
    EXPECT_EQ(Payment::CreateFields(sale), kAttributeExists);
    EXPECT_EQ(fields.Get<TString>("Billing ZIP"), "10001");
}

TEST_F(AttributesTest, DeletingTriesEveryFieldAndReportsTheFirstRealFailure) {
    Payment::CreateFields(sale);
    // Makes the first removal below report a missing field, which must not be taken for the
    // failure to return.
    Payment::DeleteField(sale, Types::kCardNumberField);
    // Lets three removals pass: card number, name and street. The fourth, Billing ZIP, fails and
    // is the only field left, which shows that the later ones were still tried.
    faults.Fail("CAttributeContainer::Remove", 1, /*skip=*/3);
    EXPECT_EQ(Payment::DeleteFields(sale), E_FAIL);
    EXPECT_THAT(fields.Names(), ElementsAre("Billing ZIP"));
    // Now the ZIP goes, and what remains to report is that the other fields were already gone.
    EXPECT_EQ(Payment::DeleteFields(sale), kAttributeNotFound);
    EXPECT_THAT(fields.Names(), IsEmpty());
}

TEST_F(AttributesTest, ACustomersFieldsStartWithHisNameAndTheFirstLineThatIsAStreet) {
    // The name is joined from its parts, leaving out blank ones. A first address line that merely
    // repeats that name, in whatever case, is not a street, so the second line is used.
    const struct {
        const char *first, *middle, *last, *firstLine, *cardName, *street;
    } cases[] = {
        {"Mina", "", "Okafor", "MINA OKAFOR", "Mina Okafor", "Second line"},
        {"Mina", "T", "Okafor", "1 High Street", "Mina T Okafor", "1 High Street"},
        {"", "", "Okafor", "1 High Street", "Okafor", "1 High Street"},
    };
    for (const auto& c : cases) {
        CName holder(company.customers.Add({.name = c.cardName,
                                            .first = c.first,
                                            .middle = c.middle,
                                            .last = c.last,
                                            .address = {c.firstLine, "Second line"},
                                            .postalCode = "97005"}));
        const standin::Attributes& own = company.customers[holder.GetRecNum()].attributes;
        EXPECT_EQ(Payment::CreateFields(holder), S_OK);
        EXPECT_THAT(own.Names(), ElementsAre("Credit Card Number", "Name on Card", "Billing Stree Address",
                                             "Billing ZIP", "Expiration Date", "Customer Code"));
        EXPECT_EQ(own.Get<TString>("Name on Card"), c.cardName);
        EXPECT_EQ(own.Get<TString>("Billing Stree Address"), c.street);
        EXPECT_EQ(own.Get<TString>("Billing ZIP"), "97005");
        EXPECT_EQ(own.Get<DateType32>("Expiration Date"), kToday);
    }
}

TEST_F(AttributesTest, ACustomerWithACardNumberFieldGetsFurtherFieldsOnlyByName) {
    const standin::Attributes& own = company.customers[customer].attributes;
    EXPECT_EQ(Payment::CreateField(name, "Credit Card Number"), S_OK);
    EXPECT_EQ(own.Peek("Credit Card Number")->type, kCardNumberAttribute);
    // Succeeds without adding anything, because the card number field is already there.
    EXPECT_EQ(Payment::CreateFields(name), S_OK);
    EXPECT_THAT(own.Names(), SizeIs(1));

    // Asked for by name, a field is still added and gets its usual starting value.
    EXPECT_EQ(Payment::CreateField(name, "Expiration Date"), S_OK);
    EXPECT_EQ(Payment::CreateField(name, "Name on Card"), S_OK);
    EXPECT_EQ(Payment::CreateField(name, "Name on Card"), kAttributeExists);
    EXPECT_EQ(own.Get<DateType32>("Expiration Date"), kToday);
    EXPECT_EQ(own.Get<TString>("Name on Card"), "Mina Okafor");
}

TEST_F(AttributesTest, ValidationLooksAtTheCardRecord) {
    // Gives one letter for each of the first six fields, in the order number, name, street, ZIP,
    // expiration date and type of payment.
    const auto validFields = [&] {
        std::string valid;
        for (int index = 0; index <= 5; ++index)
            valid += Payment::ValidateField(sale, Types::EPEXTxnAttrIndex(index)) == S_OK ? 'y' : '-';
        return valid;
    };
    // On a new sale only the type of payment is valid.
    EXPECT_EQ(validFields(), "-----y");
    // A masked number passes as a number.
    CardOf(sale) = {.number = kVisaMask,
                    .expiry = DateType32(8, 15, 2029),
                    .nameOnCard = "M",
                    .street = "S",
                    .postalCode = "P"};
    EXPECT_EQ(validFields(), "yyyyyy");
    // Assigning a whole record also blanks the name and ZIP, which are not listed. The short
    // number and month 13 fail, so the street and the type are the two that remain.
    CardOf(sale) = {.number = "4111-1111", .expiry = DateType32(13, 15, 2029), .street = "S"};
    EXPECT_EQ(validFields(), "--y--y");
    // Without a card record not even the type of payment is valid.
    Working(sale).card.reset();
    EXPECT_EQ(validFields(), "------");
}

}  // namespace
