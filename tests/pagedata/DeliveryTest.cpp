// How the data commands hand their replies to the page bridge.
#include "platform/host/PageBridge.h"
#include "tests/pagedata/PageDataTest.h"

namespace {

// What a refusal by the tool does to a command.
enum Refusal { kEndsIt, kIsIgnored };

// The level of an error log, and the severity of the commands' assertions.
constexpr int kErrorLevel = 4;

// What a command reports when the page bridge cannot be made: an error log or a host assertion, of
// the error level either way.
struct Report {
    Journal::Kind kind;
    const char* text;
};
constexpr Report kToolNotMade{Journal::kLog, "Unable to get IPageBridgeTool interface - hr = 0x80004005"};
constexpr Report kToolNotAccessed{Journal::kAssertion,
                                  "Error accessing IPageBridgeTool interface - hResult = 0x80004005"};
constexpr Report kLibraryNotAccessed{Journal::kAssertion,
                                     "Error accessing PAGEBRIDGETOOLLib interface - hRetValue = 0x80004005"};

// One row per data command: the bridge methods that should get its reply, and how it should answer
// when the bridge refuses or cannot be made. The fixture reads a row through GetParam.
struct Command {
    const char* name;
    const char* query;
    // Named without its interface. The fixture puts "IPageBridgeTool::" in front, and the result
    // serves both as the name of a fault and as the name looked for among the deliveries.
    const char* toTool;
    const char* toClient;   // Null for a command without a client.
    const char* trackedAs;  // Null for one that names no browser.
    Refusal refusal;
    Report notMade;
    // Left out, and so null, in the rows whose toClient is null; the test reads it after checking
    // toClient.
    const char* clientFailure;
};

// Holds the date ranges of payments, fees and batches together, so that one text serves the five
// recon commands.
constexpr const char* kDates =
    "ReconClearedPaymentsStartDate=1/1/2021&ReconUnclearedPaymentsStartDate=1/1/2021&ReconPaymentsEndDate=1/"
    "2/2021"
    "&ReconFeesStartDate=1/1/2021&ReconFeesEndDate=1/2/2021&ReconBatchStartDate=1/1/2021&ReconBatchEndDate=1/"
    "2/2021"
    "&ReconBankAccount=Checking&ReconExpenseAccount=Fees";

constexpr Command kCommands[] = {
    {"get_customer_names", "", "SetCustomerListData", "SetCustomerListData", "CGetCustomerNamesCommand",
     kEndsIt, kToolNotMade, "Unable to set SetCustomerListData interface - hr = 0x80004005"},
    {"get_customer_list", "", "SetCustomerListData", "SetCustomerListData", "CGetCustomerListCommand",
     kEndsIt, kToolNotMade, "Unable to set SetCustomerListData interface - hr = 0x80004005"},
    {"get_item_list", "", "SetItemListData", "SetItemListData", nullptr, kEndsIt, kToolNotMade,
     "Unable to set SetItemListData interface - hr = 0x80004005"},
    {"get_customer_data", "CustomerName=x", "SetCustomerData", "SetCustomerData", "CGetCustomerDataCommand",
     kEndsIt, kToolNotMade, "Unable to set SetCustomerData interface - hr = 0x80004005"},
    {"search_customers", "query=o", "SetCustomerSearchResult", "SetCustomerSearchResult",
     "CSearchCustomerNameCommand", kEndsIt, kToolNotMade,
     "Unable to pass the search Customer name result to the client - hr = 0x80004005"},
    {"search_lineitems", "query=o", "SetLineItemsSearchResult", "SetLineItemsSearchResult",
     "CSearchLineItemCommand", kEndsIt, kToolNotMade,
     "Unable to pass the search line items result to the client - hr = 0x80004005"},
    {"get_recon_merchant_account_payments_data", kDates, "SetReconPaymentDataAndParams", nullptr, nullptr,
     kEndsIt, kToolNotMade},
    {"get_recon_merchant_account_payments_data2", kDates, "SetReconPaymentDataAndParams",
     "SetReconPaymentDataAndParams", "CGetReconMerchantAccountPaymentsData2", kIsIgnored, kToolNotMade,
     "Unable to get IPageBridgeTool interface - hr = 0x80004005"},
    {"get_recon_merchant_account_fees_data", kDates, "put_ReconFeeData", nullptr, nullptr, kEndsIt,
     kToolNotMade},
    {"get_recon_merchant_account_fees_data2", kDates, "put_ReconFeeData", "SetReconFeeData",
     "CGetReconMerchantAccountFeesData2", kIsIgnored, kToolNotMade,
     "Unable to get IPageBridgeTool interface - hr = 0x80004005"},
    {"get_recon_merchant_account_batch_data", kDates, "put_ReconBatchData", "SetReconBatchData",
     "CGetReconMerchantAccountBatchData", kIsIgnored, kToolNotMade,
     "Unable to set ReconBatchData interface - hr = 0x80004005"},
    {"GetZQTransactionIDForRecNum", "RecNum=31", "SetTransactionInfo", "SetTransactionInfo",
     "CGetZQTransactionIDForRecNum", kIsIgnored, kToolNotAccessed,
     "Error accessing IPageBridgeTool interface - hResult = 0x80004005"},
    {"GetExportableIDForZQName", "Name=x", "SetExportableID", nullptr, nullptr, kIsIgnored, kToolNotAccessed},
    {"get_eInvoicedTransactionsForRecon",
     "EInvoicedStartDate=1/1/2021&EInvoicedEndDate=1/2/"
     "2021&EInvoicedStartingRecNum=-1&EInvoicedMaxRecords=-1",
     "SetEInvoicedTransactions", "SetEInvoicedTransactions", "CGetEInvoicedTransactionsForRecon", kIsIgnored,
     kLibraryNotAccessed, "Error accessing PAGEBRIDGETOOLLib interface - hRetValue = 0x80004005"},
};

class DeliveryTest : public PageDataTest, public testing::WithParamInterface<Command> {
protected:
    // Record 31 is the one that the row with RecNum=31 asks for, and its date lies on the first
    // day of the ranges in kDates.
    DeliveryTest() { AddPayment(31, {1, 1, 2021}); }

    // Clears the deliveries and the journal first, so that what a test reads afterwards comes from
    // this run. Faults and the bridge's own state stay as the test set them. An empty query with
    // more arguments gives, for example, "zqw:get_customer_names?&FeatureName=Recon".
    HRESULT Run(const std::string& more = "") {
        bridge.deliveries.clear();
        journal.Clear();
        return RunCommand(std::string("zqw:") + command.name + '?' + command.query + more);
    }
    // Logs differ in level from command to command; every assertion has the error severity.
    bool Reported(const std::string& text) const {
        return journal.Has(Journal::kLog, text) ||
               testing::Value(journal.Texts(Journal::kAssertion, kErrorLevel), Contains(HasSubstr(text)));
    }

    // Has to stay ahead of the next two members, whose initializers read it.
    const Command& command = GetParam();
    const std::string tool = std::string("IPageBridgeTool::") + command.toTool;
    const std::string client = command.toClient ? std::string("IPageBridgeClient::") + command.toClient : "";
};

TEST_P(DeliveryTest, TheReplyGoesToThePageThatAsked) {
    // Tells the two kinds of command apart: one that names its browser replaces this value with b7
    // before the first delivery, and one that does not leaves "earlier" in place.
    bridge.browserInstance = "earlier";
    ASSERT_EQ(Run("&FeatureName=Recon&BrowserInstance=b7"), S_OK);
    EXPECT_EQ(bridge.deliveries.front().method, tool);
    EXPECT_EQ(bridge.deliveries.front().browserInstance, command.trackedAs ? "b7" : "earlier");
    if (command.trackedAs) {
        EXPECT_THAT(journal.Texts(Journal::kUsage, 241),
                    Contains(std::string("Feature=PaymentsIE2CEF, Method=") + command.trackedAs +
                             " Message=Setting BrowserInstance to PageBridgeTool BrowserInstance=b7"));
    }
    // Without a client the tool has to be the sole receiver, however many deliveries were made.
    if (!command.toClient) {
        EXPECT_THAT(DeliveredMethods(), testing::Each(tool));
        return;
    }
    // The tool comes first and the client last, with the same replies, which is why front() is
    // read for the one and back() for the other.
    EXPECT_EQ(bridge.Received(client), bridge.Received(tool));
    EXPECT_EQ(bridge.deliveries.back().featureName, "Recon");
    // A run without FeatureName in its query has to fall back to "Default" and not keep the name
    // from the run before.
    Run();
    EXPECT_EQ(bridge.deliveries.back().featureName, "Default");
}

TEST_P(DeliveryTest, WhatTheBridgeRefusesIsReported) {
    faults.Fail(tool);
    EXPECT_EQ(Run(), command.refusal == kEndsIt ? E_FAIL : S_OK);
    // After a refusal by the tool something is delivered if the command goes on and also has a
    // client. GetExportableIDForZQName goes on and answers S_OK, yet delivers nothing, because it
    // has no client.
    EXPECT_EQ(bridge.deliveries.empty(), command.refusal == kEndsIt || !command.toClient);
    faults.Clear();

    // A refusal by the client ends even the commands that ignore one by the tool. The tool has its
    // reply by then, so that one delivery remains.
    if (command.toClient) {
        faults.Fail(client);
        EXPECT_EQ(Run(), E_FAIL);
        EXPECT_THAT(DeliveredMethods(), ElementsAre(tool));
        EXPECT_TRUE(Reported(command.clientFailure));
        faults.Clear();
    }

    // A bridge that cannot be made is an error for both kinds of refusal. The row says whether it
    // shows up as a log or as an assertion.
    faults.Fail("PageBridgeTool");
    EXPECT_EQ(Run(), E_FAIL);
    EXPECT_THAT(journal.Texts(command.notMade.kind, kErrorLevel), Contains(command.notMade.text));
    faults.Clear();

    // No fault is set here. The bridge lacks the listed versions of its interface, and the result
    // is E_POINTER instead of the E_FAIL for a bridge that cannot be made.
    bridge.missingVersions = {IPageBridgeTool::kIid, IPageBridgeTool::kWithBatches,
                              IPageBridgeTool::kWithCustomerList, IPageBridgeTool::kWithItemList,
                              IPageBridgeTool::kWithCustomerData};
    EXPECT_EQ(Run(), E_POINTER);
    EXPECT_THAT(bridge.deliveries, IsEmpty());
}

// The fixture finds what is leaked.
TEST_P(DeliveryTest, NoFailureOfTheHostEscapes) {
    // Fails the first host call, then the second, and so on. A run in which no fault struck means
    // that the number has passed the last call, which ends the loop; the test for 1 lets it start
    // while nothing has been struck yet. Struck has to be read before the next round clears it.
    for (int call = 1; call == 1 || !faults.Struck().empty(); ++call) {
        faults.Clear();
        faults.FailNth(call);
        EXPECT_NO_THROW(Run());
    }
    faults.Clear();
    // An exception is not treated like a refusal: commands that ignore a failing tool still have
    // to turn this one into E_OUTOFMEMORY, which is the 0x8007000E looked for in the report.
    faults.Throw(tool, [] { throw std::bad_alloc(); });
    EXPECT_EQ(Run(), E_OUTOFMEMORY);
    EXPECT_TRUE(Reported("= 0x8007000E"));
}

// The command's name becomes part of the test's name, so it must be unique in the table and
// consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, DeliveryTest, testing::ValuesIn(kCommands),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
