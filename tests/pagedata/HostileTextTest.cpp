// Whatever the company file and the arguments hold, a reply parses and nothing escapes.
#include <pugixml.hpp>

#include "platform/shared/WideText.h"
#include "src/support/Escaping.h"
#include "src/support/Json.h"
#include "standin/host/Bridge.h"
#include "tests/pagedata/PageDataTest.h"

namespace {

// The parsers are given UTF-8, while a reply holds single bytes such as E9 in the code page that
// Widen reads by default.
std::string Utf8(const std::string& reply) {
    return Narrow(Widen(reply), CP_UTF8);
}

// An empty reply fails, so a missing answer cannot pass for a good one.
bool IsJson(const std::string& reply) {
    JsonTree tree;
    return !reply.empty() && SUCCEEDED(ParseJsonText(tree, Utf8(reply)));
}

// The parser tolerates stray ampersands and control characters, so those are looked for here.
bool IsXml(const std::string& reply) {
    // Accepts just the five named entities. A stray ampersand fails because the text up to the
    // next semicolon is not one of them: "a & b;" gives " b".
    for (const std::string& entity : Between(reply, "&", ";"))
        if (!std::set<std::string>{"amp", "lt", "gt", "quot", "apos"}.contains(entity)) return false;
    // The byte has to be unsigned: where char is signed, E9 would be negative and count as a
    // control character.
    for (const unsigned char byte : reply)
        if (byte < ' ' && byte != '\t' && byte != '\n' && byte != '\r') return false;
    return pugi::xml_document().load_string(Utf8(reply).c_str());
}

// Begins with pieces that could end a JSON string, close an element or open a CDATA section, then
// adds the values 1 to 255. Zero is left out because it would end the text for functions that take
// a C string.
std::string EveryByte() {
    std::string text = "\"}]\\\"</a><![CDATA[&#\\";
    for (int byte = 1; byte < 256; ++byte)
        text += static_cast<char>(byte);
    return text;
}

class HostileTextTest : public PageDataTest {
protected:
    HostileTextTest() {
        // One round adds 276 bytes, 21 of them from the opening pieces, so the loop stops after
        // 363 rounds at 100188 bytes.
        while (huge.size() < 100'000)
            huge += EveryByte();
        // Replaces the whole record of the customer, so the fields not named here fall back to
        // their defaults.
        company.customers[customer] = {
            .name = name, .first = huge, .email = huge, .emailCc = huge, .phone = huge};
        company.items.Add({.name = name, .description = huge});
        standin::Transaction& payment = AddPayment(31, {3, 5, 2024});
        payment.card = {.transactionId = huge, .clientTxnId = huge, .merchantNumber = huge};
        payment.docNum = huge;
        payment.onlinePayment = {huge};
        AddEInvoice(32, huge);
        AddMemo(TVIEW_CHECK, {3, 5, 2024}, huge);
        AddMemo(TVIEW_DEPOSIT, {3, 5, 2024}, "Batch ID" + huge);
    }

    // All seventeen exports, each with `text` for every text and `number` for every number.
    static Texts CallEveryExport(const char* text, int number) {
        // The calls run in the order written, since the elements of a braced list are evaluated
        // from left to right. The last two take no argument and answer the same question in each
        // round.
        return {Take(GetAllZQCustomerNames(text, number, number)),
                Take(GetAllZQCustomersData(text, number, number)),
                Take(GetZQCustomersData(text, text)),
                Take(GetZQTransactionIDForRecNum(text, text)),
                Take(GetEInvoicedTransactionsForRecon(text, text, number, number, text)),
                Take(GetReconBatchDataFromZanquill(text, text, text)),
                Take(GetReconFeeDataFromZanquill(text, text, text)),
                Take(GetReconPaymentDataFromZanquill(text, text, text, text)),
                Take(SearchZQCustomersName(text, number, true, text)),
                Take(SearchZQLineItemName(text, number, text)),
                Take(CreateCustomer(text)),
                Take(GetAllCustomerNamesInBatch(number, number)),
                Take(GetCustomerInfo(text)),
                Take(GetCustomerInfoByIds(text)),
                Take(SearchCustomerName(text, number, true)),
                Take(GetCompanyPaymentOptions()),
                Take(TrackPaymentLink())};
    }

    // The final backslash, if left unescaped, would take away the closing quote of a JSON string.
    // The first letter is what the searches for "q" find.
    const std::string name = "q\"\\&<>'\r\n\t\x01\xE9\x80\\";
    std::string huge;
};

TEST_F(HostileTextTest, EveryJsonReplyParses) {
    const char* const day = "3/5/2024";
    const std::string replies[] = {
        Take(GetAllZQCustomerNames("", 0, -1)),
        Take(GetAllZQCustomersData("", 0, -1)),
        Take(GetZQCustomersData(Utf8(name).c_str(), "")),
        Take(GetZQTransactionIDForRecNum(huge.c_str(), "")),
        Take(GetEInvoicedTransactionsForRecon(day, day, -1, -1, "")),
        Take(GetReconBatchDataFromZanquill(day, day, "")),
        Take(GetReconFeeDataFromZanquill(day, day, "")),
        Take(GetReconPaymentDataFromZanquill(day, day, day, "")),
        Take(SearchZQCustomersName("q", 0, true, "")),
        Take(SearchZQLineItemName("q", 0, "")),
        Take(GetAllCustomerNamesInBatch(0, -1)),
        Take(GetCustomerInfo(name.c_str())),
        Take(SearchCustomerName("q", 0, true)),
    };
    // Parsing alone would also accept an error reply, so the check for errorcode makes sure that
    // the hostile record itself was written.
    for (const std::string& reply : replies) {
        EXPECT_TRUE(IsJson(reply)) << reply.substr(0, 200);
        EXPECT_THAT(reply, Not(HasSubstr("errorcode")));
    }

    JsonTree tree;
    std::string email;
    ParseJsonText(tree, Utf8(Take(GetCustomerInfo(name.c_str()))));
    GetJsonPathValue(tree, "CustomerInfo.emailId", email);
    // The text must come back whole, neither shortened nor altered. Comparing inside EXPECT_TRUE
    // keeps a mismatch from printing both long texts.
    EXPECT_TRUE(email == Utf8(huge));
}

TEST_F(HostileTextTest, EveryXmlReplyParses) {
    // Holds the arguments of all the commands below, each of which picks its own. The hostile
    // values are percent-encoded, as their ampersands would otherwise split the query. RecNum is
    // 31 followed by a quote and more, so the number has to be read from the front of the text.
    std::string query =
        "?ReconBankAccount=Checking&ReconExpenseAccount=Fees&EInvoicedStartingRecNum=-1"
        "&EInvoicedMaxRecords=-1&CustomerName=" +
        PercentEncoded(Utf8(name)) + "&RecNum=31" + PercentEncoded(huge);
    // Completes the names to arguments such as "&ReconFeesStartDate=3/5/2024".
    for (const char* date :
         {"ReconClearedPaymentsStart", "ReconUnclearedPaymentsStart", "ReconPaymentsEnd", "ReconFeesStart",
          "ReconFeesEnd", "ReconBatchStart", "ReconBatchEnd", "EInvoicedStart", "EInvoicedEnd"})
        query += std::string("&") + date + "Date=3/5/2024";
    for (const char* command :
         {"get_customer_names", "get_customer_list", "get_item_list", "get_customer_data",
          "get_recon_merchant_account_payments_data", "get_recon_merchant_account_payments_data2",
          "get_recon_merchant_account_fees_data", "get_recon_merchant_account_fees_data2",
          "get_recon_merchant_account_batch_data", "GetZQTransactionIDForRecNum",
          "get_eInvoicedTransactionsForRecon"})
        EXPECT_TRUE(IsXml(Ask("zqw:" + (command + query)))) << command;

    // Without a subscription the save below would send the page no notification to examine.
    RunCommand("zqw:subscribe_to_transaction_notifications?Subscribe=y");
    CTransaction& payment = company.Load(31);
    LockReturnInfoType info;
    payment.AcquireWriteLock(&info);
    payment.Save();
    EXPECT_TRUE(IsXml(bridge.Received("IPageBridgeClient::NotifyTransactionChanged").at(0)));

    // The script's argument is read as the JSON text that it also is.
    RunCommand("zqw:GetZQTransactionIDs?TransId=1F-1");
    const std::string& script = world.Get<standin::Bridge>().scripts.at(0).text;
    // Cuts out what stands between the first parenthesis and the last character. For f("x") open
    // is 2 and three characters are taken, the quoted x, which then becomes the value of m in a
    // small JSON object. The unescaped value must in turn be sound XML.
    const size_t open = script.find('(') + 1;
    JsonTree tree;
    std::string message;
    ParseJsonText(tree, Utf8("{\"m\":" + script.substr(open, script.size() - open - 1) + '}'));
    EXPECT_TRUE(GetJsonPathValue(tree, "m", message) && IsXml(message));
}

TEST_F(HostileTextTest, NullNegativeAndHugeArgumentsChangeNothing) {
    const size_t transactions = company.transactions.size();
    // The cast gives the null the same type as the other texts, without which the list has no
    // common element type. Four texts and four numbers make 16 rounds of 17 exports.
    for (const char* text :
         {static_cast<const char*>(nullptr), huge.c_str(), "-1/-1/-1", "99999999999/9/99999999999"})
        for (const int number : {INT_MIN, -1, 0, INT_MAX})
            for (const std::string& reply : CallEveryExport(text, number))
                EXPECT_TRUE(reply.empty() || reply == "BANK_CARD" || IsJson(reply)) << reply.substr(0, 200);
    // CreateCustomer is among the exports called, so these counts show that it stored nothing for
    // such arguments.
    EXPECT_EQ(company.customers.Writes(), 0);
    EXPECT_EQ(company.transactions.size(), transactions);
}

TEST_F(HostileTextTest, AnExportThatCannotAnswerGivesTheEmptyTextOrNull) {
    // Two failures with different answers: a query that throws still gives a reply, the empty
    // text, while a failing LocalAlloc leaves no memory for one, and Take shows the null as
    // "(null)".
    faults.Throw("VorqWrapper::DoQuery");
    EXPECT_EQ(Take(GetReconFeeDataFromZanquill("3/5/2024", "3/5/2024", "")), "");
    faults.Fail("LocalAlloc");
    EXPECT_THAT(CallEveryExport("3/5/2024", 1), testing::Each("(null)"));
}

}  // namespace
