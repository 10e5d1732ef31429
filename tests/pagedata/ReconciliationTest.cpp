#include "standin/host/Preferences.h"
#include "tests/pagedata/PageDataTest.h"

namespace {

const std::string kStarts =
    "?ReconClearedPaymentsStartDate=03/01/2021&ReconUnclearedPaymentsStartDate=01/01/2021";
const std::string kPayments = "zqw:get_recon_merchant_account_payments_data" + kStarts;
const std::string kPayments2 =
    "zqw:get_recon_merchant_account_payments_data2" + kStarts + "&ReconPaymentsEndDate=03/31/2021";
const std::string kFees =
    "zqw:get_recon_merchant_account_fees_data?ReconBankAccount=Checking&ReconExpenseAccount=Fees"
    "&ReconFeesStartDate=3/1/2021";
const std::string kFees2 =
    "zqw:get_recon_merchant_account_fees_data2?ReconFeesStartDate=3/1/2021&ReconFeesEndDate=3/31/2021";
const std::string kBatches =
    "zqw:get_recon_merchant_account_batch_data?ReconBatchStartDate=3/1/2021&ReconBatchEndDate=3/31/2021";

class ReconciliationTest : public PageDataTest {
protected:
    static std::string PaymentsJson() {
        return Take(GetReconPaymentDataFromZanquill("03/01/2021", "01/01/2021", "03/31/2021", ""));
    }

    // The three replies must list the same payments.
    Texts PaymentIds() {
        Texts ids = JsonValues(PaymentsJson(), "PaymentTxnID");
        EXPECT_EQ(XmlValues(Ask(kPayments), "PaymentTxnID"), ids);
        EXPECT_EQ(XmlValues(Ask(kPayments2), "PaymentTxnID"), ids);
        return ids;
    }

    Texts Severe() const { return journal.Logs(Util::LogLevel::kSevere); }
};

TEST_F(ReconciliationTest, EachReplySpellsAPaymentInItsOwnWay) {
    company.customers[customer].name = "A & B";
    AddPayment(26, {2, 10, 2021});
    EXPECT_EQ(
        PaymentsJson(),
        R"({"ReceivePaymentQueryRs":[{"MerchantAccountNumber":"5247","TxnID":"T26","ClearedStatus":"uncleared",)"
        R"("PaymentTxnID":"1A-777","PaymentTxnLineID":"11A-777","CustomerID":"1","CustomerName":"A &amp; B",)"
        R"("Amount":"125.50"}]})");

    Ask(kPayments);
    EXPECT_THAT(
        bridge.deliveries.back().texts,
        ElementsAre(
            "<ReceivePaymentQueryRs><ReceivePaymentRet><MerchantAccountNumber>5247"
            "</MerchantAccountNumber><ClientTransID>C26</ClientTransID>"
            "<ClearedStatus>uncleared</ClearedStatus><PaymentTxnID>1A-777</PaymentTxnID>"
            "<PaymentTxnLineID>11A-777</PaymentTxnLineID></ReceivePaymentRet></ReceivePaymentQueryRs>",
            "02/10/2021", "-1"));

    world.Get<standin::Preferences>().useUndepositedFunds = false;
    Ask(kPayments2);
    EXPECT_THAT(
        bridge.deliveries.back().texts,
        ElementsAre("<ReceivePaymentQueryRs><ReceivePaymentRet><MerchantAccountNumber>5247"
                    "</MerchantAccountNumber><TxnId>T26</TxnId><ClearedStatus>uncleared</ClearedStatus>"
                    "<PaymentTxnID>1A-777</PaymentTxnID><PaymentTxnLineID>11A-777</PaymentTxnLineID>"
                    "<CustomerId>1</CustomerId><CustomerName>A &amp;amp; B</CustomerName>"
                    "<Amount>125.50</Amount></ReceivePaymentRet></ReceivePaymentQueryRs>",
                    "02/10/2021", "0"));
}

TEST_F(ReconciliationTest, ClearedPaymentsReachBackToTheDayBeforeTheOldestUncleared) {
    AddPayment(1, {2, 8, 2021}, true);
    AddPayment(2, {2, 9, 2021}, true);
    AddPayment(3, {2, 27, 2021}, true);
    AddPayment(4, {2, 28, 2021}, true);
    AddPayment(5, {12, 31, 2020});
    AddPayment(6, {3, 5, 2021}).depositTo = company.accounts.Named("Checking");
    EXPECT_THAT(PaymentIds(), ElementsAre("4-777"));
    EXPECT_EQ(bridge.deliveries.back().texts.at(1), "");

    AddPayment(7, {3, 2, 2021});
    AddPayment(8, {2, 10, 2021});
    EXPECT_THAT(PaymentIds(), ElementsAre("8-777", "7-777", "2-777", "3-777", "4-777"));
    EXPECT_THAT(JsonValues(PaymentsJson(), "ClearedStatus"),
                ElementsAre("uncleared", "uncleared", "cleared", "cleared", "cleared"));

    AddPayment(9, {4, 1, 2021});
    EXPECT_THAT(PaymentsJson(), Not(HasSubstr("T9")));
    EXPECT_THAT(Ask(kPayments), HasSubstr("C9")) << "the first generation has no end date";
}

TEST_F(ReconciliationTest, APaymentWithoutAnIdIsSkippedWhereverItStands) {
    AddPayment(1, {3, 1, 2021}).targets = {0};
    AddPayment(2, {3, 2, 2021});
    AddPayment(3, {3, 3, 2021}).card = {.merchantNumber = "5247"};
    AddPayment(4, {3, 4, 2021}).creationTime = 0;
    AddPayment(5, {3, 5, 2021}, true);
    AddPayment(6, {3, 6, 2021}, true).creationTime = 0;

    EXPECT_THAT(PaymentIds(), ElementsAre("2-777", "5-777"));
    EXPECT_EQ(bridge.deliveries.back().texts.at(1), "03/01/2021");
    EXPECT_THAT(Errors(),
                testing::IsSupersetOf({"Pexward-PaymentsObject:GenerateZQSDKTxnID Invalid recNum = 0",
                                       "Unexpected empty payment txn data element encountered - "
                                       "merchAccnt#=5247, CTI=, clrStatus=uncleared, "
                                       "txnID=3-777, lineTxnId=103-777",
                                       "Unexpected empty payment txn Id element encountered - "
                                       "merchAccnt#=5247, ZQMStxnId=, clrStatus=uncleared, "
                                       "paymentTxnID=3-777, lineTxnId=103-777, customerId=1, "
                                       "customerName=Okafor, Mina, amount=125.50"}));
}

TEST_F(ReconciliationTest, TheExportKeepsTheUnclearedPaymentsWhenOnlyTheSecondQueryFails) {
    AddPayment(1, {3, 1, 2021});
    AddPayment(2, {3, 1, 2021}, true);
    faults.Fail("Vorq::CannedQuery::ExecuteQuery", 1, 1);
    EXPECT_THAT(JsonValues(PaymentsJson(), "TxnID"), ElementsAre("T1"));
    EXPECT_THAT(Severe(),
                ElementsAre("Pexward-PaymentsObject:GetReconPaymentDataFromZanquill NextGen Recon Get "
                            "Payments txn to be deposited Vorq Query Failed."));

    faults.Fail("Vorq::VorqFactory::GetVorqCannedObject", 1);
    EXPECT_EQ(PaymentsJson(), "");
    EXPECT_EQ(Take(GetReconPaymentDataFromZanquill("", "01/01/2021", "03/31/2021", "")), "");
}

TEST_F(ReconciliationTest, AFailedPaymentCommandStillAnswersThePage) {
    AddPayment(1, {3, 2, 2021});
    const struct {
        std::string command;
        const char* fault;
        int skip;
        HRESULT result;
        const char* dateText;
    } cases[] = {
        {kPayments, "VorqWrapper::DoQuery", 0, E_FAIL, ""},
        {kPayments, "VorqWrapper::DoQuery", 1, E_FAIL, "03/02/2021"},
        {kPayments2, "Vorq::VorqFactory::GetVorqCannedObject", 0, E_FAIL, ""},
        {kPayments2, "Vorq::CannedQuery::GetResultSet", 1, E_FAIL, "03/02/2021"},
        {"zqw:get_recon_merchant_account_payments_data?ReconClearedPaymentsStartDate=2021-03-05"
         "&ReconUnclearedPaymentsStartDate=1/1/2021",
         "", 0, E_INVALIDARG, ""},
        {"zqw:get_recon_merchant_account_payments_data2" + kStarts, "", 0, E_INVALIDARG, "01/01/2021"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.command + ' ' + test.fault);
        bridge.deliveries.clear();
        faults.Fail(test.fault, 1, test.skip);
        EXPECT_EQ(RunCommand(test.command), test.result);
        ASSERT_FALSE(bridge.deliveries.empty());
        EXPECT_THAT(bridge.deliveries.back().texts, ElementsAre("", test.dateText, "-1"));
    }
}

TEST_F(ReconciliationTest, PaymentsNeedTheUndepositedFundsAccount) {
    AddPayment(1, {3, 2, 2021});
    company.accounts.Delete(company.accounts.Named("Undeposited Funds"));
    EXPECT_EQ(PaymentsJson(), "");
    EXPECT_EQ(RunCommand(kPayments), E_FAIL);
    EXPECT_THAT(
        Errors(),
        ElementsAre("\"Undeposited Funds\" Pexward-PaymentsObject:GetReconPaymentDataFromZanquill account "
                    "not found.",
                    "\"Undeposited Funds\" account not found."));
}

TEST_F(ReconciliationTest, FeesAreListedFromTheDayBeforeTheStart) {
    AddMemo(TVIEW_CHECK, {3, 31, 2021}, "Tax").amount = BalType::NoValue();
    AddMemo(TVIEW_CHECK, {2, 28, 2021}, "Batch Fee ID=F1");
    AddMemo(TVIEW_CHECK, {2, 27, 2021}, "early");
    AddMemo(TVIEW_CHECK, {4, 1, 2021}, "late").expenseAccount = 0;
    AddMemo(TVIEW_CHECK, {3, 9, 2021}, "");
    AddMemo(TVIEW_DEPOSIT, {3, 9, 2021}, "a deposit");

    EXPECT_EQ(Take(GetReconFeeDataFromZanquill("3/1/2021", "3/31/2021", "")),
              R"({"FeeQueryRs":[{"memo":"Batch Fee ID=F1","FeeAmount":"12.34"},{"memo":"Ta "}]})");
    EXPECT_EQ(
        Ask(kFees2),
        "<FeeQueryRs><FeeQueryRet><memo>Batch Fee ID=F1</memo><FeeAmount>12.34</FeeAmount></FeeQueryRet>"
        "<FeeQueryRet><memo>Ta </memo></FeeQueryRet></FeeQueryRs>");
    EXPECT_EQ(Ask(kFees), "<FeeQueryRs><memo>F1</memo><memo>Ta </memo></FeeQueryRs>");

    EXPECT_THAT(Take(GetReconFeeDataFromZanquill("soon", "3/31/2021", "")), HasSubstr("early"));
    EXPECT_EQ(Take(GetReconFeeDataFromZanquill("3/1/2021", "1/0/2021", "")), "");
}

TEST_F(ReconciliationTest, OnlyDepositsThatNameABatchAreListed) {
    EXPECT_EQ(Ask(kBatches), "");
    AddMemo(TVIEW_DEPOSIT, {3, 9, 2021}, "Deposit batch id 5");
    EXPECT_EQ(Ask(kBatches), "<BatchIdRs></BatchIdRs>");
    EXPECT_EQ(Take(GetReconBatchDataFromZanquill("3/1/2021", "3/31/2021", "")), "");

    AddMemo(TVIEW_DEPOSIT, {3, 9, 2021}, "Deposit Batch ID: 123\nFee").amount = Cents(-123456789012345);
    EXPECT_EQ(Take(GetReconBatchDataFromZanquill("3/1/2021", "3/31/2021", "")),
              R"({"BatchIdRs":[{"BatchId":"Deposit Batch ID: 123 Fee","Amount":"-1234567890123.45"}]})");
    EXPECT_EQ(Ask(kBatches),
              "<BatchIdRs><BatchQueryRet><BatchId>Deposit Batch ID: 123 Fee</BatchId>"
              "<Amount>-1234567890123.45</Amount></BatchQueryRet></BatchIdRs>");
}

TEST_F(ReconciliationTest, AFeeOrBatchCommandThatFailsDeliversNothing) {
    EXPECT_EQ(RunCommand("zqw:get_recon_merchant_account_batch_data"), E_INVALIDARG);
    EXPECT_EQ(RunCommand("zqw:get_recon_merchant_account_fees_data2?ReconFeesStartDate=0/1/2024"
                         "&ReconFeesEndDate=1/1/2024"),
              E_INVALIDARG);
    EXPECT_THAT(Errors(), ElementsAre("ReconBatchStartDate ZQCommand argument not found.",
                                      "Invalid date passed to ConvertStringToDateType()."));

    faults.Fail("VorqWrapper::DoQuery");
    EXPECT_EQ(RunCommand(kFees), E_FAIL);
    EXPECT_EQ(RunCommand(kBatches), E_FAIL);
    EXPECT_THAT(Severe(), ElementsAre("NextGen Recon Get Fees Vorq Query Failed.",
                                      "NextGen Recon Get batch Vorq Query Failed."));
    EXPECT_THAT(bridge.deliveries, IsEmpty());
}

TEST_F(ReconciliationTest, AnUnknownAccountIsShownToTheUserWithinTheMessagesBuffer) {
    const std::string command = "zqw:get_recon_merchant_account_fees_data?ReconFeesStartDate=1/1/2021";
    EXPECT_EQ(RunCommand(command + "&ReconBankAccount=Checking&ReconExpenseAccount=<b>%25s"), E_INVALIDARG);
    EXPECT_THAT(journal.Texts(Journal::kShown, 15240), ElementsAre(HasSubstr("account &lt;b&gt;%s was")));
    EXPECT_THAT(Errors(), ElementsAre("Invalid ReconExpenseAccount ZQCommand argument"));
    EXPECT_THAT(bridge.Received("IPageBridgeTool::put_ReconFeeData"), ElementsAre(""));

    EXPECT_EQ(RunCommand(command + "&ReconExpenseAccount=Fees&ReconBankAccount=" + std::string(100'000, '<')),
              E_INVALIDARG);
    EXPECT_THAT(journal.Texts(Journal::kShown, 15239), ElementsAre(testing::SizeIs(testing::Lt(1100))));
}

}  // namespace
