#include "standin/host/Bridge.h"
#include "tests/pagedata/PageDataTest.h"

namespace {

constexpr const char* kChanged = "IPageBridgeClient::NotifyTransactionChanged";
// Ends in an open value, so a test appends the browser instance to it. Used bare, it subscribes
// with an empty instance.
constexpr const char* kSubscribe = "zqw:subscribe_to_transaction_notifications?Subscribe=Y&BrowserInstance=";

class TransactionsTest : public PageDataTest {
protected:
    // Differs from the record number 31, so an output that confused the two numbers would show it.
    TransactionsTest() { payment.transNum = 8; }

    // ASSERT_EQ needs a void function and returns from this helper alone: a failed lock or save is
    // reported, but the calling test goes on.
    static void Save(CTransaction& transaction) {
        LockReturnInfoType info;
        ASSERT_EQ(transaction.AcquireWriteLock(&info), S_OK);
        ASSERT_EQ(transaction.Save(), S_OK);
        transaction.ReleaseWriteLock();
    }
    void SavePayment() { Save(company.Load(31)); }

    standin::Transaction& payment = AddPayment(31, {3, 5, 2021});
    const std::vector<standin::Bridge::Script>& scripts = world.Get<standin::Bridge>().scripts;
};

TEST_F(TransactionsTest, TheExportEchoesTheRecordNumberAndAlwaysSucceeds) {
    // The argument comes back exactly as given, while the lookup still finds record 31 in spite of
    // the leading zero and the trailing letter.
    EXPECT_EQ(Take(GetZQTransactionIDForRecNum("031x", "")),
              R"({"TransactionInfo":[{"RecNum":"031x","View":"Payment","TxnID":"1F-777","Amount":"125.50"}],)"
              R"("status":"success"})");
    // No record 9 exists, yet the status is still success and only the fields are blank. The quote
    // in the argument is escaped for JSON.
    EXPECT_EQ(
        Take(GetZQTransactionIDForRecNum("9\"", "")),
        R"({"TransactionInfo":[{"RecNum":"9\"","View":"","TxnID":"","Amount":""}],"status":"success"})");
    // With a creation time of zero, even an existing record is reported with blank fields, like an
    // unknown one.
    payment.creationTime = 0;
    EXPECT_THAT(Take(GetZQTransactionIDForRecNum("31", "")),
                HasSubstr(R"("View":"","TxnID":"","Amount":"")"));
}

TEST_F(TransactionsTest, TheCommandDeliversAFoundTransactionTwiceAndAnUnknownOneOnce) {
    EXPECT_EQ(Ask("zqw:GetZQTransactionIDForRecNum?RecNum=31&FeatureName=Recon"),
              "<TransactionInfo><RecNum>31</RecNum><View>Payment</View><TxnID>1F-777</TxnID>"
              "<Amount>125.50</Amount></TransactionInfo>");
    // One found record makes four deliveries. The order counts below: the second has no feature
    // name, the fourth has the one from the command.
    ASSERT_EQ(bridge.deliveries.size(), 4u);
    EXPECT_EQ(bridge.deliveries[1].featureName, "");
    EXPECT_EQ(bridge.deliveries[3].featureName, "Recon");

    bridge.deliveries.clear();
    // The command fails, but the client still gets an element with blank fields, in which the
    // argument is escaped as XML.
    EXPECT_TRUE(FAILED(RunCommand("zqw:GetZQTransactionIDForRecNum?RecNum=<1A")));
    EXPECT_THAT(
        bridge.Received("IPageBridgeClient::SetTransactionInfo"),
        ElementsAre("<TransactionInfo><RecNum>&lt;1A</RecNum><View></View><TxnID></TxnID><Amount></Amount>"
                    "</TransactionInfo>"));
}

TEST_F(TransactionsTest, TheExportableIdIsClearedBeforeItIsLookedUp) {
    Ask("zqw:GetExportableIDForZQName?Name=Okafor, Mina");
    // The blank goes out before the lookup. A known name then adds its id; an unknown one adds
    // nothing, so the page is not left with the id of an earlier name.
    EXPECT_THAT(bridge.Received("IPageBridgeTool::SetExportableID"), ElementsAre("", "4097"));
    Ask("zqw:GetExportableIDForZQName?Name=Nobody");
    EXPECT_THAT(bridge.Received("IPageBridgeTool::SetExportableID"), ElementsAre(""));
}

TEST_F(TransactionsTest, ATransactionReachesThePageAsOneScriptLiteral) {
    // These characters pass through two escapings. XML turns the quote into &quot;, then the
    // script literal writes the line break as \r\n and doubles the backslash.
    company.customers[customer].name = "A\"\r\nB\\";
    // Left raw, this text would close the literal and the call around it.
    payment.docNum = "7\")&";
    // Targets are written in hexadecimal, so 0x20 becomes 20-777. A zero target is not skipped but
    // gives an empty element.
    payment.targets = {0x20, 0};
    // The part before the dash is the record number in hexadecimal, 1F for 31. The part after it
    // is not compared: 1F-5 is answered with 1F-777.
    EXPECT_EQ(RunCommand("zqw:GetZQTransactionIDs?TransId=1F-5&BrowserInstance=b7"), S_OK);
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(scripts[0].browserInstanceId, "b7");
    EXPECT_EQ(
        scripts[0].text,
        R"js(app.zqProxy.txnIdsEventFromZQ("<ModifiedTxn><View></View><TxnID>1F-777</TxnID>)js"
        R"js(<Name>A&quot;\r\nB\\</Name><RecNum>31</RecNum><TransNum>8</TransNum><DocNum>7&quot;)&amp;</DocNum>)js"
        R"js(<Amount>125.50</Amount><FundedTxnID></FundedTxnID><PaymentTxnID>1F-777</PaymentTxnID>)js"
        R"js(<PayementTargIDInfo><PayementTargID>20-777</PayementTargID><PayementTargID></PayementTargID>)js"
        R"js(</PayementTargIDInfo></ModifiedTxn>"))js");
}

TEST_F(TransactionsTest, TheScriptCommandGivesTheResultOfTheOpening) {
    // When the transaction cannot be opened the command fails, but the page is still called, with
    // an empty text.
    EXPECT_TRUE(FAILED(RunCommand("zqw:GetZQTransactionIDs?TransId=77-1")));
    EXPECT_EQ(scripts.at(0).text, "app.zqProxy.txnIdsEventFromZQ(\"\")");

    // A script that throws does not change the result, because record 31 was opened. The id
    // without a dash raises the assertion and is still understood.
    faults.Throw("ExecuteJavaScript");
    EXPECT_EQ(RunCommand("zqw:GetZQTransactionIDs?TransId=1F"), S_OK);
    EXPECT_TRUE(journal.Has(Journal::kAssertion, "numTokens == 2"));
    world.Get<standin::Loader>().Uninstall("HostBridge.DLL");
    EXPECT_EQ(RunCommand("zqw:GetZQTransactionIDs?TransId=1F-1"), S_OK);
}

TEST_F(TransactionsTest, TheLatestSubscriberHearsOfEachSaveAndOfTheFundingOnce) {
    // Saved before anyone has subscribed, so this one must not be heard.
    SavePayment();
    RunCommand(kSubscribe + std::string("first"));
    RunCommand(kSubscribe + std::string("second"));
    payment.docNum = "A&B";
    // Goes out with the first notification only; the second save of the same object reports an
    // empty funding id.
    payment.onlinePayment = {"<F1>"};
    CTransaction& open = company.Load(31);
    Save(open);
    Save(open);
    Save(company.New(CardSale(TVIEW_CREDIT_MEMO)));

    const Texts heard = bridge.Received(kChanged);
    // Of the four saves, the one before the subscription and the one of the credit memo are not
    // reported.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(
        heard[0],
        "<ModifiedTxn><View>Payment</View><TxnID>1F-777</TxnID><Name>Okafor, Mina</Name><RecNum>31</RecNum>"
        "<TransNum>8</TransNum><DocNum>A&amp;B</DocNum><Amount>125.50</Amount>"
        "<FundedTxnID>&lt;F1&gt;</FundedTxnID><PaymentTxnID>1F-777</PaymentTxnID><PayementTargIDInfo>"
        "<PayementTargID>11F-777</PayementTargID></PayementTargIDInfo></ModifiedTxn>");
    EXPECT_THAT(heard[1], HasSubstr("<FundedTxnID></FundedTxnID>"));
    EXPECT_EQ(bridge.deliveries[0].browserInstance, "second");
    EXPECT_EQ(bridge.deliveries[0].featureName, "Default");
}

TEST_F(TransactionsTest, TheSubscriptionEnds) {
    // The entry that removes the command has to stay last, since each round starts by running that
    // command.
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"on request", [] { RunCommand("zqw:subscribe_to_transaction_notifications?Subscribe=N"); }},
        {"without a page", [&] { bridge.pageIsListening = false; }},
        {"without a client", [&] { faults.Fail("PageBridgeClient"); }},
        {"with an old client",
         [&] { bridge.missingVersions = {MakeGuid("A4224828-4E89-4ADA-867B-B9E9CE936944")}; }},
        {"on a refusal", [&] { faults.Fail(kChanged); }},
        {"on an exception", [&] { faults.Throw(kChanged); }},
        {"with its command", [] { ZQCommands.Remove("zqw:subscribe_to_transaction_notifications"); }},
    };
    for (const auto& [how, end] : ends) {
        SCOPED_TRACE(how);
        // Drops the deliveries and switches left over from the round before.
        bridge = {};
        RunCommand(kSubscribe);
        SavePayment();
        end();
        SavePayment();
        // The obstacle is lifted before the third save. Silence after that shows that the
        // subscription itself has ended and was not merely blocked for one delivery.
        faults.Clear();
        bridge.pageIsListening = true;
        bridge.missingVersions.clear();
        SavePayment();
        EXPECT_EQ(bridge.Received(kChanged).size(), 1u);
    }
}

TEST_F(TransactionsTest, APageMayUnsubscribeWhileItIsBeingTold) {
    RunCommand(kSubscribe + std::string(100, 'b'));
    // The callback runs the subscription command from inside a client call, so the subscription
    // changes while a notification is still being delivered.
    faults.Throw("IPageBridgeClient::SetFeatureName",
                 [] { RunCommand("zqw:subscribe_to_transaction_notifications"); });
    SavePayment();
    faults.Clear();
    bridge.deliveries.clear();
    SavePayment();
    EXPECT_THAT(bridge.deliveries, IsEmpty());
}

TEST_F(TransactionsTest, CheckDetailsAreSavedAndThePaymentIsShown) {
    EXPECT_EQ(RunCommand("zqw:UpdateOnlineCheckDetails?RecNum=31&EPaymentTxnID=E5&PaymentEntryType=2"
                         "&MerchantAccount_Number=M6"),
              S_OK);
    EXPECT_EQ(payment.ePaymentTxnId, "E5");
    EXPECT_EQ(payment.entryType, 2);
    EXPECT_EQ(payment.merchantAccountNumber, "M6");
    EXPECT_EQ(commands.RunTexts().back(), "zqw:recvpmts?MasterRecordNumber=31");

    // Values 0 and 3 are kept as they are, while 7, -1 and an empty value are all stored as 1.
    for (const auto& [given, stored] : {std::pair{"0", 0}, {"7", 1}, {"3", 3}, {"", 1}, {"-1", 1}}) {
        RunCommand(std::string("zqw:UpdateOnlineCheckDetails?RecNum=31&ShowTxnForm=N&PaymentEntryType=") +
                   given);
        EXPECT_EQ(payment.entryType, stored) << given;
    }
    // Still the one run from the first command, because ShowTxnForm=N keeps the form closed in the
    // loop.
    EXPECT_EQ(commands.Runs("zqw:recvpmts").size(), 1u);
}

TEST_F(TransactionsTest, CheckDetailsThatCannotBeSavedAreAFailure) {
    const std::string command = "zqw:UpdateOnlineCheckDetails?EPaymentTxnID=E5&RecNum=";
    EXPECT_TRUE(FAILED(RunCommand(command + "99")));
    // Fails one save only, so the last command below is stopped by the lock and not by this fault.
    faults.Fail("CTransaction::Save", 1);
    EXPECT_TRUE(FAILED(RunCommand(command + "31")));
    ASSERT_TRUE(company.locks.SecondUserTakes(standin::WriteLocks::OfTransaction(31)));
    EXPECT_TRUE(FAILED(RunCommand(command + "31")));

    // Three commands failed but only two left a message: the failed save adds none here.
    EXPECT_THAT(Infos(), ElementsAre("Failed to create the transaction object\n",
                                     "Failed to AcquireWriteLock on the transaction object \n"));
    EXPECT_EQ(payment.ePaymentTxnId, "");
    EXPECT_THAT(commands.Runs("zqw:recvpmts"), IsEmpty());
}

TEST_F(TransactionsTest, NoValueCanAddAnArgumentToTheInvoiceForm) {
    // A name that is found is replaced by its record number, 4097. An unknown name, as in the
    // second command, is passed on as text.
    RunCommand("zqw:LaunchInvoiceForm?Name=Okafor, Mina&Amount=5.00&FundedTxnID=F1");
    EXPECT_EQ(commands.RunTexts().back(), "zqw:invoice?FundedTxnID=F1&Name=4097&Amount=5.00");

    RunCommand("zqw:LaunchInvoiceForm?Name=A%26Amount%3D9&Amount=1");
    // Compared as parsed pairs, since the decoded name contains & and =. Pasted in unescaped, it
    // would have added an Amount of 9.
    EXPECT_THAT(commands.Runs().back().arguments.Pairs(),
                ElementsAre(testing::Pair("FundedTxnID", ""), testing::Pair("Name", "A&Amount=9"),
                            testing::Pair("Amount", "1")));
}

}  // namespace
