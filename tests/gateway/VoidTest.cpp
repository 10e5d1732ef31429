// Both roads of a void, and the window in which a payment can be voided.
#include "platform/host/HostBridge.h"
#include "platform/host/PageBridge.h"
#include "src/gateway/CCPaymentImpl.h"
#include "src/gateway/VoidReply.h"
#include "tests/fixtures/CardPaymentTest.h"

namespace {

using namespace std::chrono_literals;
using standin::Journal;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class VoidTest : public CardPaymentTest {
protected:
    VoidTest() { AllowBridgeKeptByVoid(); }

    // Voids the charge from its approved state.
    HRESULT Void() {
        card = approved;
        return PaymentOf(sale, "")->Void();
    }

    void ExpectStanding(int resultCode) {
        EXPECT_EQ(service.NetCents(), 12550);
        EXPECT_EQ(card.status, Types::kProcessed);
        EXPECT_EQ(card.resultCode, resultCode);
        EXPECT_EQ(card.transactionId, "PX1001");
        EXPECT_EQ(card.previousTransactionId, "");
    }

    void ExpectVoided(const char* message) {
        EXPECT_EQ(service.NetCents(), 0);
        EXPECT_EQ(card.status, Types::kVoided);
        EXPECT_EQ(card.resultCode, 1);
        EXPECT_EQ(card.resultMessage, message);
        EXPECT_EQ(card.previousTransactionId, "PX1001");
        EXPECT_EQ(card.transactionId, "PX1002");
    }

    CTransaction& sale = Approved(CardSale());  // Transaction number 1.
    standin::CardRecord& card = CardOf(sale);
    const standin::CardRecord approved = card;
};

TEST_F(VoidTest, AdapterTakesOnlyItsOwnReply) {
    UseAdapterVoid();
    standin::Gateway& gateway = world.Get<standin::Gateway>();
    const std::string foreign =
        R"(<CCExecuteVoidRs statusCode="5014"><ClientID>2</ClientID></CCExecuteVoidRs>)";
    gateway.Deliver(foreign);

    EXPECT_EQ(Void(), S_OK);

    ExpectVoided("Voided");
    EXPECT_THAT(gateway.replies, ElementsAre(testing::Pair(1, foreign)));
    EXPECT_THAT(service.restCalls, testing::IsEmpty());
}

TEST_F(VoidTest, AdapterRepliesThatDoNotConfirmLeaveThePaymentStanding) {
    UseAdapterVoid();
    const std::pair<const char*, int> replies[] = {
        {R"(<CCExecuteVoidRs statusCode="5012"><ClientID>1</ClientID></CCExecuteVoidRs>)", 11},
        {R"(<CCExecuteVoidRs statusCode="7"><ClientID>1</ClientID></CCExecuteVoidRs>)", 0},
        {R"(<CCExecuteVoidRs><ClientID>1</ClientID></CCExecuteVoidRs>)", 16},
        {R"(<CCExecuteVoidRs statusCode="ok"><ClientID>1</ClientID></CCExecuteVoidRs>)", 16},
        {R"(<CCExecuteVoidRs statusCode="0"><ClientID>2</ClientID></CCExecuteVoidRs>)", 16},
        {R"(<CCExecuteVoidRs statusCode="0"><ClientID>1</ClientID></CCExec)", 16},
        {R"(<CCExecuteSaleRs statusCode="0"><ClientID>1</ClientID></CCExecuteSaleRs>)", 16},
        {"", 16},
    };
    for (const auto& [reply, resultCode] : replies) {
        SCOPED_TRACE(reply);
        service.cannedVoidAnswer = reply;
        EXPECT_EQ(Void(), S_OK);
        ExpectStanding(resultCode);
    }
}

TEST_F(VoidTest, AdapterFailuresLeaveThePaymentStanding) {
    UseAdapterVoid();
    faults.Fail("INetworkAdapter2::RunRequest", 1);
    EXPECT_EQ(Void(), E_FAIL);
    ExpectStanding(1);

    clock.Advance(24h);
    EXPECT_EQ(Void(), S_OK);
    ExpectStanding(Types::kVoidFailed);
    EXPECT_EQ(card.resultMessage, "Not voidable");

    faults.Fail("GatewayReplyReader", 1);
    EXPECT_EQ(Void(), S_OK);
    ExpectStanding(16);

    faults.Fail("CARCreditCardPmtData::SetResultCode", 1);
    EXPECT_EQ(Void(), E_FAIL);
    ExpectStanding(1);
}

// Support staff search for the report by its text and by the transport that raised it.
TEST_F(VoidTest, AdapterRefusingTheTransactionIsReportedByEachTransport) {
    const std::string refused =
        "SUCCEEDED(m_theAdapter->AddNAComponent(reinterpret_cast<IUnknown*>(m_theTx), &lCookie))";
    UseAdapterVoid();
    faults.Fail("INetworkAdapter2::AddNAComponent");
    journal.Clear();

    EXPECT_EQ(Send(company.New(CardSale())), S_OK) << "the page sends the charge";
    EXPECT_EQ(Void(), S_OK);
    EXPECT_EQ(card.resultCode, 16) << "the adapter sent no void";

    std::vector<std::string> where;
    for (const Journal::Entry& entry : journal.Entries())
        if (entry.kind == Journal::kAssertion && entry.text == refused) where.push_back(entry.where);
    EXPECT_THAT(where, ElementsAre(testing::HasSubstr("PlatformPaymentImpl::NewSend("),
                                   testing::HasSubstr("PlatformPaymentImpl::OldSend(")));
}

TEST_F(VoidTest, ReplyFieldsAreReadByExactNameAndCut) {
    VoidReplyRecord reply;
    const std::string xml =
        R"(<!-- first --><R statusCode=" 5014" statusSeverity="ERROR" statusMessage="a &amp; b">)"
        "text<TransactionID>" +
        std::string(200, '7') +
        "</TransactionID>"
        "<AuthorizationCode><![CDATA[<A1>]]></AuthorizationCode><AVSStreet><!--c-->Y</AVSStreet>"
        "<avszip>Y</avszip><ClientTxnID/><ClientID>-3</ClientID></R>";
    ASSERT_EQ(ParseVoidReplyXml(xml, "R", reply), S_OK);
    EXPECT_EQ(std::tie(reply.statusCode, reply.statusSeverity, reply.statusMessage),
              std::tuple(5014, "ERROR", "a & b"));
    EXPECT_EQ(reply.transactionId, std::string(127, '7'));
    EXPECT_EQ(reply.authorizationCode, "<A1>");
    EXPECT_EQ(reply.avsStreet + reply.avsZip + reply.clientTxnId, "");
    EXPECT_EQ(reply.clientId, -3);
}

TEST(IdListTest, MissingNumbersAreZero) {
    EXPECT_THAT(ParseIdList(""), ElementsAre());
    EXPECT_THAT(ParseIdList("3, 4,-7,"), ElementsAre(3, 4, -7));
    EXPECT_THAT(ParseIdList("1,,2"), ElementsAre(1, 0, 2));
    EXPECT_THAT(ParseIdList("1;2"), ElementsAre(1, 0));
}

TEST_F(VoidTest, RestVoidSendsAmountCompanyAndAFreshRequestId) {
    company.authId = "77";
    EXPECT_EQ(Void(), S_OK);
    ExpectVoided("ISSUED");

    Working(sale).amount = Cents(7);
    Void();
    const auto& calls = service.restCalls;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].transactionId, "PX1001");
    EXPECT_EQ(calls[0].body, R"({"amount": "125.50"})");
    EXPECT_EQ(calls[1].body, R"({"amount": "0.07"})");
    const std::string id = calls[0].headers.substr(calls[0].headers.size() - 36);
    EXPECT_THAT(id, testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_EQ(calls[0].headers,
              "Content-Type: application/json;charset=utf-8\r\ncompany-id: 77\r\nRequest-ID: " + id +
                  "\r\ncorvex_requestid: " + id + "\r\ncorvex_tid: " + id);
    EXPECT_NE(calls[1].headers, calls[0].headers);
}

TEST_F(VoidTest, RestConfirmationWithoutAnIdKeepsTheOldOne) {
    service.cannedVoidAnswer = R"({"status": "VOIDED"})";
    EXPECT_EQ(Void(), S_OK);
    EXPECT_EQ(std::tie(card.resultMessage, card.transactionId, card.previousTransactionId),
              std::tuple("VOIDED", "PX1001", "PX1001"));
}

TEST_F(VoidTest, RestAnswersThatDoNotConfirmLeaveThePaymentStanding) {
    const std::pair<std::string, int> answers[] = {
        {R"({"status": "voided", "id": "X"})", 16},
        {R"({"error": {"status": "VOIDED"}})", 1},
        {R"({"status": "VOIDED")", 1},
        {"<html>", 1},
        {"", 1},
    };
    for (const auto& [answer, resultCode] : answers) {
        SCOPED_TRACE(answer);
        service.cannedVoidAnswer = answer;
        EXPECT_EQ(Void(), E_FAIL);
        ExpectStanding(resultCode);
    }
    EXPECT_TRUE(journal.Has(Journal::kLog, "VoidV2RestAPICall Failed to parse response json"));
}

TEST_F(VoidTest, RestFailuresAreLoggedAndLeaveThePaymentStanding) {
    // Each failure strikes before those that were arranged earlier.
    const struct {
        std::function<void()> arrange;
        int resultCode;
        const char* log;
    } cases[] = {
        {[&] { clock.Advance(24h); }, 13, "VoidV2RestAPICall Failed with error code ,NOT_VOIDABLE"},
        {[&] { faults.Fail("voidPayment"); }, 8, "VoidV2RestAPICall Failed with error code ,UNAUTHORIZED"},
        {[&] { faults.Throw("voidPayment"); }, 1, "VoidV2RestAPICall Encountered Exception"},
        {[&] { world.Get<standin::Loader>().RemoveExport("voidPayment"); }, 1,
         "Failed to load function voidPayment from HostBridge"},
        {[&] { company.authId = ""; }, 1, "VoidV2RestAPICall: Could not get AuthId from DB"},
        {[&] { bridge.acceptsSignIn = false; }, 1,
         "AuthenticateUsingPaymentsOAuth failed to authenticate in Void"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.log);
        test.arrange();
        EXPECT_EQ(Void(), E_FAIL);
        ExpectStanding(test.resultCode);
        EXPECT_TRUE(journal.Has(Journal::kLog, test.log));
    }
}

// Once loaded, the bridge library stays loaded for the process: one handle, whatever the later voids do.
TEST_F(VoidTest, RestVoidKeepsTheBridgeLibraryLoaded) {
    const standin::Loader& loader = world.Get<standin::Loader>();
    faults.Fail("LoadLibraryA", 1, 1);  // The sign-in's load passes; the void's fails.
    EXPECT_EQ(Void(), E_FAIL);
    ExpectStanding(1);
    EXPECT_TRUE(journal.Has(Journal::kLog, "VoidV2RestAPICall Failed to load HostBridge"));
    EXPECT_EQ(loader.OpenHandles(HostBridge::kLibrary), 0);

    EXPECT_EQ(Void(), S_OK);
    ExpectVoided("ISSUED");
    EXPECT_EQ(loader.OpenHandles(HostBridge::kLibrary), 1);

    Void();
    EXPECT_EQ(service.restCalls.size(), 2u);
    EXPECT_EQ(loader.OpenHandles(HostBridge::kLibrary), 1);
}

TEST_F(VoidTest, WindowClosesAtThreeInTheAfternoonPacificTime) {
    const struct {
        int year;
        unsigned month, day;
        int cutoffHourUtc;
        const char *batch, *nextBatch;
    } days[] = {
        {2025, 1, 15, 23, "120250115", "120250116"},
        {2025, 7, 15, 22, "120250715", "120250716"},
        {2025, 12, 31, 23, "120251231", "120260101"},
    };
    const auto voidable = [&](const char* batch) {
        card.batchId = batch;
        return CCPaymentImpl::AbleToVoidTransactionOnline(&sale);
    };
    for (const auto& day : days) {
        SCOPED_TRACE(day.batch);
        clock.SetUtc(day.year, day.month, day.day, day.cutoffHourUtc - 1, 59, 59);
        EXPECT_TRUE(voidable(day.batch));
        EXPECT_FALSE(voidable(day.nextBatch));
        clock.Advance(1s);
        EXPECT_FALSE(voidable(day.batch));
        EXPECT_TRUE(voidable(day.nextBatch));
        clock.Advance(23h);
        EXPECT_TRUE(voidable(day.nextBatch));
    }
    EXPECT_FALSE(voidable("POS202601011200"));

    clock.SetZone(2h, false);
    clock.SetUtc(2025, 7, 15, 22, 30);
    EXPECT_TRUE(voidable("120250715")) << "without daylight time the offset is eight hours all year";
}

class LeftoverTest : public HostTest {};

// What a void keeps hides no other library left loaded, nor a second handle on the bridge library.
TEST_F(LeftoverTest, OnlyTheKeptHandleIsLetOff) {
    const standin::Loader& loader = world.Get<standin::Loader>();
    const HMODULE kept = LoadLibraryA(HostBridge::kLibrary);
    EXPECT_THAT(loader.Leftovers(), ElementsAre(Pair("hostbridge.dll", 1)));
    AllowBridgeKeptByVoid();
    EXPECT_THAT(loader.Leftovers(), IsEmpty());

    LoadLibraryA("hostbridge.dll");
    const HMODULE other = LoadLibraryA(kPageBridgeLibrary);
    EXPECT_THAT(loader.Leftovers(), ElementsAre(Pair("hostbridge.dll", 1), Pair("pagebridgetool.dll", 1)));
    FreeLibrary(kept);
    FreeLibrary(other);
    FreeLibrary(other);
    EXPECT_THAT(loader.Leftovers(), ElementsAre(Pair("pagebridgetool.dll", -1)));
    LoadLibraryA(kPageBridgeLibrary);
}

}  // namespace
