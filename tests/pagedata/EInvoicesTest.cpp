/*
 * Checks the e-invoice query through its two outlets, an export that returns JSON and a command
 * that delivers XML to the page bridge. Json and Command build the same request for March 2024, so
 * that a test can compare both. A good reply lists the invoices and closes with a summary. A
 * failed query or a bad argument has to look different from an empty range: the export gives the
 * empty text, and the command fails without a delivery.
 */
#include "tests/pagedata/PageDataTest.h"

namespace {

class EInvoicesTest : public PageDataTest {
protected:
    // The page begins after the record number in after, with -1 for the start of the range; a most
    // of -1 sets no limit.
    static std::string Json(int after, int most) {
        return Take(GetEInvoicedTransactionsForRecon("03/01/2024", "03/31/2024", after, most, ""));
    }
    static std::string Command(int after, int most) {
        return "zqw:get_eInvoicedTransactionsForRecon?EInvoicedStartDate=03/01/2024&EInvoicedEndDate=03/31/"
               "2024"
               "&EInvoicedStartingRecNum=" +
               std::to_string(after) + "&EInvoicedMaxRecords=" + std::to_string(most);
    }
};

TEST_F(EInvoicesTest, TheSummaryFollowsTheInvoices) {
    // Refers to the stored invoice, so the changes made further down show in the later replies.
    standin::Transaction& invoice = AddEInvoice(26, "VOID: a<b tax");
    invoice.customer = company.customers.Add({.name = "R&D", .parent = customer});
    invoice.paid = true;
    // The 1A of the TxnID is record number 26 in hexadecimal. The summary's range begins on
    // 02/29/2024, one day before the 03/01/2024 asked for. The memo's last character comes out as
    // a space.
    EXPECT_EQ(
        Json(-1, -1),
        R"({"EInvoiceQueryRs":[{"TxnID":"1A-555","CreateDate":"03/05/2024","DueDate":"04/04/2024",)"
        R"("CustomerName":"Okafor, Mina:R&amp;D","CustomerID":"2","InvoiceAmount":"99.00","RecNumber":"26",)"
        R"("Memo":"VOID: a&lt;b ta ","IsVoid":"1","IsPaid":"1"},{"StartDate":"02/29/2024",)"
        R"("EndDate":"03/31/2024","RequestedCount":"-1","TotalCount":"1","BatchCount":"1","LastRecNumber":"26"}]})");
    EXPECT_EQ(
        Ask(Command(-1, -1)),
        "<EInvoiceQueryRs><EInvoice><TxnID>1A-555</TxnID><CreateDate>03/05/2024</CreateDate>"
        "<DueDate>04/04/2024</DueDate><CustomerName>Okafor, Mina:R&amp;D</CustomerName>"
        "<CustomerID>2</CustomerID><InvoiceAmount>99.00</InvoiceAmount><RecNumber>26</RecNumber>"
        "<Memo>VOID: a&lt;b ta </Memo><IsVoid>1</IsVoid><IsPaid>1</IsPaid></EInvoice><ResponseSummary>"
        "<StartDate>02/29/2024</StartDate><EndDate>03/31/2024</EndDate><RequestedCount>-1</RequestedCount>"
        "<TotalCount>1</TotalCount><BatchCount>1</BatchCount><LastRecNumber>26</LastRecNumber>"
        "</ResponseSummary></EInvoiceQueryRs>");

    // VOID: counts at the start of the memo, not inside it. Once the customer is deleted, its own
    // name is still given, but without the parent's in front.
    invoice.memo = "not VOID: ";
    company.customers.Delete(invoice.customer);
    EXPECT_THAT(JsonValues(Json(-1, -1), "IsVoid"), ElementsAre("0"));
    EXPECT_THAT(JsonValues(Json(-1, -1), "CustomerName"), ElementsAre("R&amp;D"));
}

TEST_F(EInvoicesTest, APageBeginsAfterARecordAndCountsTheWholeRange) {
    for (const RecNum recNum : {10, 11, 12, 13})
        AddEInvoice(recNum);
    // Since the range reaches back to 29 February, the 28th is the nearest day outside it.
    // TotalCount therefore stays at 4, whichever page is asked for.
    AddEInvoice(14).date = {2, 28, 2024};
    const struct {
        int after, most;
        Texts invoices;
        const char* last;
    } cases[] = {
        {-1, 2, {"10", "11"}, "11"}, {11, 2, {"12", "13"}, "13"}, {0, 1, {"10"}, "10"},
        {13, -1, {}, "-1"},          {-1, 0, {}, "-1"},           {INT_MIN, INT_MIN, {}, "-1"},
    };
    for (const auto& [after, most, invoices, last] : cases) {
        SCOPED_TRACE(testing::Message() << after << ", " << most);
        const std::string json = Json(after, most);
        EXPECT_EQ(JsonValues(json, "RecNumber"), invoices);
        EXPECT_THAT(JsonValues(json, "LastRecNumber"), ElementsAre(last));
        EXPECT_THAT(JsonValues(json, "TotalCount"), ElementsAre("4"));
        EXPECT_EQ(XmlValues(Ask(Command(after, most)), "RecNumber"), invoices);
    }
}

TEST_F(EInvoicesTest, AnEmptyRangeHasASummaryUnlessAnArgumentIsBad) {
    EXPECT_THAT(Json(-1, 5), HasSubstr(R"("TotalCount":"0","BatchCount":"0","LastRecNumber":"-1")"));
    // A start of 0 finds record 10 in the test above, but on an empty range it is reported as an
    // invalid argument.
    EXPECT_EQ(Json(0, 5), "");
    EXPECT_THAT(Infos(), Contains("Pexward-PaymentsObject:GetEInvoicedTransactionsForRecon Invalid paramter "
                                  "EInvoicedStartingRecNum::Execute \n"));

    journal.Clear();
    EXPECT_EQ(
        RunCommand("zqw:get_eInvoicedTransactionsForRecon?EInvoicedStartDate=1/1/2024&EInvoicedEndDate=x"
                   "&EInvoicedMaxRecords=1"),
        E_INVALIDARG);
    // Both faulty arguments are reported, the end date and the missing starting number, not just
    // the first one met.
    EXPECT_THAT(
        Infos(),
        ElementsAre(
            "Invalid paramter EInvoicedEndDate for method   CGetEInvoicedTransactionsForRecon::Execute \n",
            HasSubstr("EInvoicedStartingRecNum")));
    EXPECT_THAT(bridge.deliveries, IsEmpty());
}

TEST_F(EInvoicesTest, AFailedQueryIsNotAnEmptyRange) {
    AddEInvoice(10);
    // Three stages of the same query; a failure in a later one must not pass for a range without
    // invoices either.
    for (const char* call : {"Vorq::VorqFactory::GetVorqCannedObject", "Vorq::CannedQuery::ExecuteQuery",
                             "Vorq::CannedQuery::GetResultSet"}) {
        faults.Fail(call, 2);
        EXPECT_EQ(Json(-1, -1), "") << call;
        EXPECT_EQ(RunCommand(Command(-1, -1)), E_FAIL) << call;
    }
    EXPECT_THAT(bridge.deliveries, IsEmpty());
}

TEST_F(EInvoicesTest, AnInvoiceWithoutAnIdEndsTheReadingEvenBeyondThePage) {
    AddEInvoice(10);
    AddEInvoice(11).creationTime = 0;
    AddEInvoice(12);
    // With a most of 1 the page is full after record 10, but counting the whole range still reads
    // on to record 11, which has no id. The summary is therefore missing in both cases.
    for (const int most : {-1, 1}) {
        EXPECT_THAT(JsonValues(Json(-1, most), "RecNumber"), ElementsAre("10"));
        EXPECT_THAT(Json(-1, most), Not(HasSubstr("TotalCount")));
        EXPECT_EQ(RunCommand(Command(-1, most)), E_INVALIDARG);
    }
    EXPECT_THAT(bridge.deliveries, IsEmpty());
}

}  // namespace
