/*
 * Checks the customer and item lists that leave the company file, as JSON from the exports and as
 * XML from the zqw: commands. Some tests compare the entire reply, which fixes the order of the
 * fields and the escaping; others pick out single values with JsonValues and XmlValues. The rest
 * is about paging: a request names a start and a count, and the NextStartingPos of one reply is
 * the start of the next request. The fixture begins with one customer, so the first one a test
 * adds is record 2.
 */
#include "standin/host/Usage.h"
#include "tests/pagedata/PageDataTest.h"

namespace {

class ListsTest : public PageDataTest {
protected:
    // Record 2.
    void AddJob() {
        // Each unusual value shows up in the replies: hidden becomes an IsActive of false, the
        // parent gives a SubLevel of 1 and the front of the FullName, and the time stamp in
        // seconds ends the ListID and is multiplied by 1000 for CreatedTimeInMilliSec.
        const RecNum job = company.customers.Add({.name = "O'Hara \"B\" & Caf\xE9",
                                                  .parent = customer,
                                                  .hidden = true,
                                                  .timeStamp = 2000000000,
                                                  .first = "Bea",
                                                  .middle = "Q",
                                                  .last = "O'Hara",
                                                  .email = "b@example.invalid",
                                                  .phone = "555-0100",
                                                  .accountNumber = "A\\7",
                                                  .taxItem = company.items.Add({.name = "State tax"}),
                                                  .taxCode = company.taxCodes.Named("Non")});
        company.customers[job].attributes.Put("REBILLCUSTOMERTYPE", Util::TString("R-9"),
                                              standin::Attributes::kRebillSet);
    }

    void AddCustomersUpTo(RecNum total) {
        // Names each customer after the place it will take, starting with C2 when one exists.
        // Nothing is added if the total has been reached.
        while (company.customers.Size() < total)
            company.customers.Add({.name = "C" + std::to_string(company.customers.Size() + 1)});
    }
};

TEST_F(ListsTest, ACustomerIsFoundByItsUtf8NameAndWrittenInJson) {
    AddJob();
    // The name asked for is in UTF-8 and partly in lower case, so the search ignores case and
    // converts the text; the reply carries the one byte E9. That byte stands in ordinary literals
    // because a raw string would keep the escape as four characters.
    EXPECT_EQ(
        Take(GetZQCustomersData("okafor, mina:O'Hara \"B\" & Caf\xC3\xA9", "b1")),
        R"({"CustomerData":[{"Name":"O'Hara \"B\" & Caf)"
        "\xE9"
        R"(","FullName":"Okafor, Mina:O'Hara \"B\" & Caf)"
        "\xE9"
        R"(","FirstName":"Bea","MiddleName":"Q","LastName":"O'Hara","EmailId":"b@example.invalid",)"
        R"("RecNum":"2","ParentID":"1","SubLevel":"1","PhoneNumber":"555-0100","IsActive":"false",)"
        R"("SalesTaxCodeID":"1","SalesTaxFlagName":"Non","AccountNumber":"A\\7","CustomerID":"2",)"
        R"("ListID":"1002-2000000000","CreatedTimeInMilliSec":"2000000000000","RebillCustomerId":"R-9"}]})");
    // The list of all customers leaves out the ListID that the reply for a single customer has.
    EXPECT_THAT(Take(GetAllZQCustomersData("b1", 0, -1)), Not(HasSubstr("ListID")));

    // A job is found by its full name, with the parent in front; its own name alone gives the
    // empty text and an error log.
    EXPECT_EQ(Take(GetZQCustomersData("O'Hara \"B\" & Caf\xC3\xA9", "b1")), "");
    EXPECT_THAT(Errors(), ElementsAre("Pexward-PaymentsObject:GetZQCustomersData customer data "
                                      "errorcode=Requested Customer not found"));
}

TEST_F(ListsTest, ACustomerIsWrittenInXmlWithQuotesAsTheKillSwitchSays) {
    AddJob();
    // The ampersand has to be sent as %26, or it would begin a new argument, and %C3%A9 is the
    // UTF-8 form of the last letter.
    const std::string command = "zqw:get_customer_data?CustomerName=Okafor, Mina:O'Hara \"B\" %26 Caf%C3%A9";
    EXPECT_EQ(
        Ask(command),
        "<CustomerQueryRs><CustomerRet><Name>O'Hara \"B\" &amp; Caf\xE9</Name>"
        "<FullName>Okafor, Mina:O'Hara \"B\" &amp; Caf\xE9</FullName><FirstName>Bea</FirstName>"
        "<MiddleName>Q</MiddleName><LastName>O'Hara</LastName><EmailId>b@example.invalid</EmailId>"
        "<RecNum>2</RecNum><ParentID>1</ParentID><SubLevel>1</SubLevel><PhoneNumber>555-0100</PhoneNumber>"
        "<IsActive>false</IsActive><SalesTaxCodeID>1</SalesTaxCodeID>"
        "<SalesTaxFlagName>Non</SalesTaxFlagName><AccountNumber>A\\7</AccountNumber>"
        "<CustomerID>2</CustomerID><ListID>1002-2000000000</ListID>"
        "<CreatedTimeInMilliSec>2000000000000</CreatedTimeInMilliSec>"
        "<RebillCustomerId>R-9</RebillCustomerId></CustomerRet></CustomerQueryRs>");

    // The switch changes the quotes from plain characters to &quot; and leaves the apostrophe
    // alone.
    settings.killSwitches["PaymentsCEFConfig/IsTaldorFixEnabled"] = true;
    EXPECT_THAT(Ask(command), HasSubstr("<Name>O'Hara &quot;B&quot; &amp;"));
    // A customer that is not found still leads to a delivery, with a plain sentence in place of
    // the XML.
    EXPECT_EQ(Ask("zqw:get_customer_data?CustomerName=Nobody"), "Requested Customer not found");
}

TEST_F(ListsTest, NamesCarryEntities) {
    company.customers[customer].name = "O'Brien";
    // In JSON the apostrophe is turned into an entity once. In the XML below, the ampersand of
    // that entity is escaped again, which gives &amp;apos;.
    EXPECT_EQ(Take(GetAllZQCustomerNames("b1", 0, -1)),
              R"({"CustomerQueryRs":[{"FullName":"O&apos;Brien"}],)"
              R"("ResponseSummary":[{"TotalCount":"1","BatchCount":"1","NextStartingPos":"1"}]})");
    // The page decodes the entities once more after its XML parser.
    EXPECT_EQ(Ask("zqw:get_customer_names"),
              "<CustomerQueryRs><CustomerRet><FullName>O&amp;apos;Brien</FullName></CustomerRet>"
              "<ResponseSummary><TotalCount>1</TotalCount><BatchCount>1</BatchCount>"
              "<NextStartingPos>1</NextStartingPos></ResponseSummary></CustomerQueryRs>");
}

TEST_F(ListsTest, ItemsAreListedWithTheirKindAndPrice) {
    const RecNum parent = company.items.Add({.name = "Tools", .type = ItemType::kSalesTax});
    company.items.Add({.name = "Saw",
                       .parent = parent,
                       .hidden = true,
                       .timeStamp = 9,
                       .type = ItemType::kInventory,
                       .description = "<sharp>",
                       .price = Cents(1250),
                       .taxCode = company.taxCodes.Named("Tax")});
    company.items.Add({.name = "Group", .type = ItemType::kSalesTaxGroup});

    EXPECT_THAT(XmlValues(Ask("zqw:get_item_list"), "Type"), ElementsAre("ST", "LT", "GT"));
    // A start of 1 skips the first item, so the page holds Saw, and the next start is 1 + 1 = 2.
    // The price of 1250 cents is written with five decimals, and the time stamp 9 becomes 9000
    // milliseconds.
    EXPECT_EQ(
        Ask("zqw:get_item_list?StartPosition=1&BatchSize=1"),
        "<ItemQueryRs><ItemRet><Name>Saw</Name><FullName>Tools:Saw</FullName><Type>LT</Type>"
        "<IsTaxable>true</IsTaxable><SalesPrice>12.50000</SalesPrice><SalesDesc>&lt;sharp&gt;</SalesDesc>"
        "<ItemID>2</ItemID><ItemType>1</ItemType><RecNum>2</RecNum><ParentID>1</ParentID>"
        "<SubLevel>1</SubLevel><IsActive>false</IsActive><CreatedTimeInMilliSec>9000</CreatedTimeInMilliSec>"
        "</ItemRet><ResponseSummary><TotalCount>3</TotalCount><BatchCount>1</BatchCount>"
        "<NextStartingPos>2</NextStartingPos></ResponseSummary></ItemQueryRs>");
}

TEST_F(ListsTest, EveryPagedReplyCountsAlike) {
    AddCustomersUpTo(12);
    // The start is first brought into the range 0 to 12, and next is that start plus the number
    // written: a start of 10 with a count of 5 writes 2 and gives 12, and a start of -3 with a
    // count of 4 writes 4 and gives 4. A count of -1 means all the rest, while INT_MIN writes
    // nothing. The extreme values show that the sum must not overflow.
    const struct {
        int start, count;
        const char *written, *next;
    } cases[] = {
        {0, -1, "12", "12"}, {10, 5, "2", "12"},     {-3, 4, "4", "4"},       {12, 5, "0", "12"},
        {3, 0, "0", "3"},    {3, INT_MIN, "0", "3"}, {INT_MAX, 1, "0", "12"}, {INT_MIN, INT_MAX, "12", "12"},
    };
    for (const auto& [start, count, written, next] : cases) {
        SCOPED_TRACE(testing::Message() << start << ", " << count);
        const std::string xml = Ask("zqw:get_customer_list?StartPosition=" + std::to_string(start) +
                                    "&BatchSize=" + std::to_string(count));
        EXPECT_THAT(XmlValues(xml, "BatchCount"), ElementsAre(written));
        EXPECT_THAT(XmlValues(xml, "NextStartingPos"), ElementsAre(next));

        const std::string summary = std::string(R"({"TotalCount":"12","BatchCount":")") + written +
                                    R"(","NextStartingPos":")" + next + '"';
        EXPECT_THAT(Take(GetAllCustomerNamesInBatch(start, count)), testing::StartsWith(summary));
        const std::string json = Take(GetAllZQCustomersData("", start, count));
        // An empty page gives the empty text here, whereas the other two replies still carry their
        // summary. A caller can therefore stop at the first empty text.
        if (*written == '0')
            EXPECT_EQ(json, "");
        else
            EXPECT_THAT(json, HasSubstr(summary));
    }
}

TEST_F(ListsTest, PagingYieldsEachCustomerOnce) {
    AddCustomersUpTo(23);
    company.customers.Add({.name = "A vendor", .type = NameType::kVendor});
    // Asks for pages of five until one is empty. With 23 customers the starts are 0, 5, 10, 15, 20
    // and 23, and the last of these ends the walk. It relies on NextStartingPos growing with each
    // page, or the loop would not end.
    const auto walk = [] {
        Texts seen;
        int start = 0;
        for (std::string page; !(page = Take(GetAllZQCustomersData("", start, 5))).empty();) {
            for (const std::string& recNum : JsonValues(page, "RecNum"))
                seen.push_back(recNum);
            start = std::stoi(JsonValues(page, "NextStartingPos").at(0));
        }
        return seen;
    };
    Texts all;
    for (int recNum = 1; recNum <= 23; ++recNum)
        all.push_back(std::to_string(recNum));
    EXPECT_EQ(walk(), all);

    // A record that cannot be read is left out without ending the walk or causing another to be
    // skipped or repeated. Position 2 of the expected list holds the number 3.
    company.customers.MakeUnreadable(3);
    all.erase(all.begin() + 2);
    EXPECT_EQ(walk(), all);
}

TEST_F(ListsTest, AnExportIsTrackedUnderItsBrowser) {
    Take(GetAllZQCustomerNames("first", 0, 1));
    Take(SearchZQLineItemName("", 1, nullptr));
    // One entry for each call; a null browser id is written as nothing after "for ".
    EXPECT_THAT(journal.Texts(Journal::kUsage, 241),
                ElementsAre("Feature=PaymentsIE2CEF, Method=Pexward-PaymentsObject:GetAllZQCustomerNames "
                            "Message=Log ZQBrowserInstanceId for first",
                            "Feature=PaymentsIE2CEF, Method=Pexward-PaymentsObject:SearchZQLineItemName "
                            "Message=Log ZQBrowserInstanceId for "));

    // Tracking is a side matter: without a tracker the export still has to return its data.
    world.Get<standin::Usage>().hasTracker = false;
    EXPECT_THAT(Take(GetAllZQCustomerNames("first", 0, 1)), HasSubstr("Okafor"));
}

}  // namespace
