#include "tests/pagedata/PageDataTest.h"

namespace {

class SearchTest : public PageDataTest {
protected:
    void AddCustomers(const Texts& names) {
        for (const std::string& name : names)
            company.customers.Add({.name = name});
    }

    // The export and the command must agree.
    Texts Search(const char* query, int limit, bool jobs = false) {
        const std::string reply = Take(SearchZQCustomersName(query, limit, jobs, ""));
        CArguments arguments;
        arguments.PutString("query", query);
        arguments.PutInt("limit", limit);
        arguments.PutBool("isjobsupported", jobs);
        EXPECT_EQ(Ask("zqw:search_customers?" + arguments.ToString().str()), reply);
        return JsonValues(reply, "displayName");
    }

    static Texts SearchForLink(const char* query, int limit, bool jobs = false) {
        return JsonValues(Take(SearchCustomerName(query, limit, jobs)), "displayName");
    }
};

TEST_F(SearchTest, AnEarlyExactMatchCountsTowardsTheLimit) {
    AddCustomers({"Acme", "Acme Rentals", "Big Acme"});
    EXPECT_THAT(Search("acme", 2), ElementsAre("Acme", "Acme Rentals"));
    EXPECT_THAT(SearchForLink("acme", 2), ElementsAre("Acme"));
}

TEST_F(SearchTest, ALateExactMatchStillComesFirst) {
    AddCustomers({"Acme Rentals", "Big Acme", "Acme West", "Acme"});
    EXPECT_THAT(Search("Acme", 2), ElementsAre("Acme", "Acme Rentals", "Big Acme"));
    EXPECT_THAT(Search("Acme", 0), ElementsAre("Acme", "Acme Rentals", "Big Acme", "Acme West"));
    EXPECT_THAT(Search("Acme", -1), ElementsAre("Acme"));

    EXPECT_THAT(SearchForLink("Acme", 2), ElementsAre("Acme Rentals", "Big Acme"));
    EXPECT_THAT(SearchForLink("Acme", 0), ElementsAre("Acme", "Acme Rentals", "Big Acme", "Acme West"));
    EXPECT_THAT(SearchForLink("Acme", -1), IsEmpty());
}

TEST_F(SearchTest, ANameIsFoundAsTypedAndAsEscaped) {
    AddCustomers({"O'Brien & Sons Ltd", "O'Brien & Sons", "Caf\xE9"});
    const auto both = ElementsAre("O&apos;Brien &amp; Sons", "O&apos;Brien &amp; Sons Ltd");
    EXPECT_THAT(Search("O'Brien & Sons", 5), both);
    EXPECT_THAT(Search("O&apos;Brien &amp; Sons", 5), both);
    EXPECT_THAT(Search("f\xC3\xA9", 5), ElementsAre("Caf\xE9"));

    EXPECT_THAT(SearchForLink("Sons L", 5), ElementsAre("O'Brien & Sons Ltd"));
    EXPECT_THAT(SearchForLink("f\xC3\xA9", 5), IsEmpty());
}

TEST_F(SearchTest, JobsAreListedOnRequestAndInactiveCustomersNever) {
    company.customers.Add({.name = "Deck", .parent = customer});
    company.customers.Add({.name = "Okafor, Old", .hidden = true});
    for (const bool jobs : {false, true}) {
        const Texts expected = jobs ? Texts{"Okafor, Mina", "Okafor, Mina:Deck"} : Texts{"Okafor, Mina"};
        EXPECT_EQ(Search("Okafor", 9, jobs), expected);
        EXPECT_EQ(SearchForLink("Okafor", 9, jobs), expected);
    }
}

TEST_F(SearchTest, AnEmptyQueryAndNoMatchDifferByPage) {
    AddCustomers({"B", "C"});
    EXPECT_EQ(Take(SearchZQCustomersName("", 5, true, "")), "");
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_EQ(Take(SearchZQCustomersName("zz", 5, true, "")), "");
    EXPECT_THAT(Errors(),
                ElementsAre("Pexward-PaymentsObject:SearchZQCustomersName search all customers names "
                            "errorcode=Customers names not found"));
    EXPECT_EQ(Ask("zqw:search_customers"), "");

    EXPECT_THAT(SearchForLink("", 2), ElementsAre("Okafor, Mina", "B"));
    EXPECT_THAT(SearchForLink("", -4), ElementsAre("Okafor, Mina"));
    EXPECT_EQ(Take(SearchCustomerName("zz", 5, true)), R"({"CustomerSearchResp":[]})");
}

TEST_F(SearchTest, OnlyItemsThatAreSoldAreFoundByTheirOwnName) {
    for (int type = 0; type <= 8; ++type)
        company.items.Add({.name = "Kit " + std::to_string(type), .type = static_cast<ItemType>(type)});
    EXPECT_THAT(JsonValues(Take(SearchZQLineItemName("kit", 0, "")), "name"),
                ElementsAre("Kit 0", "Kit 1", "Kit 2", "Kit 3", "Kit 5"));

    company.items.Add({.name = "R&D",
                       .parent = 1,
                       .description = "a\n\"b\"",
                       .price = Cents(1250),
                       .priceIsPercent = true});
    const std::string expected =
        R"({"ItemSearchResp":[{"name":"R&amp;D","fullName":"Kit 0:R&amp;D","description":"a\n&quot;b&quot;",)"
        R"("unitPrice":"12.50000","isPercent":"true"}]})";
    EXPECT_EQ(Take(SearchZQLineItemName("R&", 1, "")), expected);
    EXPECT_EQ(Ask("zqw:search_lineitems?query=R%26"), expected);
    EXPECT_EQ(Take(SearchZQLineItemName("0:R", 1, "")), "");
}

}  // namespace
