// Charges, authorisations, captures and credits, from the factory to the service's ledger and back.
#include "src/gateway/PlatformPaymentImpl.h"
#include "tests/fixtures/CardPaymentTest.h"

namespace {

using standin::GatewayFields;
using standin::Journal;
using Record = CARCreditCardPmtData;
namespace TestCard = standin::TestCard;

// CardSale is for 12550 cents on a Visa, and the service numbers what it books from PX1001; the
// expected ids and sums below rest on both. A test makes a transaction, sends it through a payment
// object and compares the service's ledger with the card record, as the two can disagree.
class CardOperationsTest : public CardPaymentTest {
protected:
    // Adds the refund to the company without sending it; the caller does that with Credit. The
    // charge is named by its service id, which ends up as originalId in the ledger.
    CTransaction& Refund(const char* chargeId, int64_t cents) {
        standin::Transaction refund = CardSale(TVIEW_CARD_REFUND);
        refund.amount = Cents(cents);
        refund.refunded = {.mode = 1, .transactionId = chargeId};
        return company.New(refund);
    }
};

TEST_F(CardOperationsTest, ApprovedChargeIsBookedAndRecorded) {
    CTransaction& sale = company.New(CardSale());
    // The 28th gives way to the 15th once the reply's month and year are written back.
    CardOf(sale).expiry = DateType32(2, 28, 2027);

    EXPECT_EQ(Send(sale, TestCard::kMasterCard), S_OK);

    ASSERT_EQ(service.Ledger().size(), 1u);
    const auto& booked = service.Ledger()[0];
    EXPECT_EQ(booked.type, PEXTxType::kCharge);
    EXPECT_EQ(booked.cents, 12550);
    EXPECT_EQ(booked.card, TestCard::kMasterCard);

    const standin::CardRecord& card = CardOf(sale);
    EXPECT_EQ(card.status, Types::kProcessed);
    EXPECT_EQ(card.resultCode, 1);
    EXPECT_EQ(card.resultMessage, "Approved");
    EXPECT_EQ(card.operation, Record::kCharge);
    EXPECT_EQ(card.number, "xxxxxxxxxxxx4444");
    EXPECT_EQ(card.expiry, DateType32(2, 15, 2027));
    EXPECT_EQ(card.transactionId, booked.id);
    EXPECT_EQ(card.authorizationCode, "A1001");
    EXPECT_EQ(card.clientTxnId, "CPX1001");
    EXPECT_EQ(card.merchantNumber, standin::PaymentService::kMerchantNumber);
    EXPECT_EQ(card.batchId, "120250312");
    EXPECT_EQ(card.gatewayTimestamp, clock.Seconds());
    EXPECT_EQ(card.date, DateType32(3, 12, 2025));
    EXPECT_EQ(Working(sale).paymentMethod, company.MethodOf(PayMethod::kMasterCard));
    EXPECT_EQ(company.customers[customer].card.number, TestCard::kMasterCard);
    EXPECT_THAT(journal.Texts(Journal::kAssertion), testing::IsEmpty());
    // Goes through entries of every kind, since the full number must not show up in logs, tracking
    // or assertions.
    for (const Journal::Entry& entry : journal.Entries())
        EXPECT_THAT(entry.text, testing::Not(testing::HasSubstr(TestCard::kMasterCard)));
}

TEST_F(CardOperationsTest, WhatIsNotApprovedFailsAndLeavesTheCustomerAlone) {
    const struct {
        const char* what;
        const char* card;
        std::function<void()> arrange;
        // What Send returns tells about the page and not about the card: a declined card gives
        // S_OK.
        HRESULT result;
        int resultCode;
        // What the service books although the record says failed. With the unreadable answer the
        // booking has already happened, so 12550 cents stay with the service.
        int64_t bookedCents = 0;
    } cases[] = {
        {"declined", TestCard::kDeclined, [] {}, S_OK, 6},
        {"no answer", TestCard::kNoAnswer, [] {}, kNoPageResult, 0},
        {"unreadable answer", TestCard::kUnreadableAnswer, [] {}, S_OK, 0, 12550},
        {"page closed", TestCard::kVisa, [&] { service.userClosesPage = true; }, kNoPageResult, 0},
        {"sign-in refused", TestCard::kVisa, [&] { bridge.acceptsSignIn = false; }, kNoPageResult, 0},
        {"page failed", TestCard::kDeclined,
         [&] { service.tamper = [](auto& reply) { reply.ResultSuccess = 0; }; }, kPageReportedFailure, 0},
    };
    // Stored first, so that a failed payment that touched the customer would show as a difference.
    StoreCard("378282246310005");
    const standin::StoredCard stored = company.customers[customer].card;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        service = {};
        bridge = {};
        test.arrange();
        CTransaction& sale = company.New(CardSale());

        EXPECT_EQ(Send(sale, test.card), test.result);

        EXPECT_EQ(CardOf(sale).status, Types::kFailed);
        EXPECT_EQ(CardOf(sale).resultCode, test.resultCode);
        EXPECT_EQ(CardOf(sale).operation, Record::kNoOperation);
        EXPECT_EQ(service.NetCents(), test.bookedCents);
        EXPECT_EQ(company.customers[customer].card, stored);
    }
    EXPECT_TRUE(journal.Has(Journal::kLog, "AuthenticateUsingPaymentsOAuth failed to authenticate"));
}

TEST_F(CardOperationsTest, OnlyAnExplicitZeroApproves) {
    // Absent, empty, text, a number cut short, and 4294967296, which is 2^32 and would become 0 in
    // 32 bits. The card is one that the service declines, so a status taken for 0 would fake an
    // approval.
    for (const GatewayFields::Text& status : {GatewayFields::Text(), {""}, {"OK"}, {"0x"}, {"4294967296"}}) {
        SCOPED_TRACE(status.value_or("absent"));
        service.tamper = [&](GatewayFields& reply) { reply.StatusCode = status; };
        CTransaction& sale = company.New(CardSale());
        // Starts as approved, so that the 0 expected below shows that the old code was overwritten
        // and not left standing.
        CardOf(sale).resultCode = Types::kApproved;

        EXPECT_EQ(Send(sale, TestCard::kDeclined), S_OK);
        EXPECT_EQ(CardOf(sale).resultCode, 0);
        EXPECT_EQ(CardOf(sale).status, Types::kFailed);
        EXPECT_EQ(CardOf(sale).operation, Record::kNoOperation);
    }
}

TEST_F(CardOperationsTest, AnEarlierSuccessIsNotTheResultOfTheNextPage) {
    CTransaction& sale = company.New(CardSale());
    // One payment object makes all the sends, because its gateway transaction still holds the
    // first page's success until Send resets it.
    const auto payment = PaymentOf(sale);
    ASSERT_EQ(payment->Send(nullptr, nullptr), S_OK);
    service.userClosesPage = true;

    EXPECT_EQ(payment->Send(nullptr, nullptr), kNoPageResult);
    // ResultReady is reset before a page starts. If that fails, the old success cannot be ruled
    // out, so Send stops with E_FAIL.
    faults.Fail("IGatewayTransaction::put_ResultReady");
    EXPECT_EQ(payment->Send(nullptr, nullptr), E_FAIL);
}

TEST_F(CardOperationsTest, RequestCarriesTheSale) {
    standin::Transaction details = CardSale(TVIEW_SALES_RECEIPT);
    details.memo = "Caf\xE9 order";
    details.card = {.expiry = DateType32(8, 31, 2029), .nameOnCard = "M OKAFOR", .commercialCode = "PO-77"};
    CTransaction& sale = company.Load(company.Add(details));
    const auto payment = PaymentOf(sale);
    // 1005 cents travel as 10 dollars and 5 cents, and the amount of 12550 as 125 and 50.
    payment->SetSalesTax(Cents(1005));
    payment->SetTrack2Data("4111111111111111=2908101");
    payment->SetStoreCardConsentSource(3);

    ASSERT_EQ(payment->Send(nullptr, nullptr), S_OK);

    const GatewayFields& sent = Request();
    EXPECT_EQ(std::tie(sent.AmountDollars, sent.AmountCents), std::tuple(125, 50));
    EXPECT_EQ(std::tie(sent.ExpirationMonth, sent.ExpirationDay, sent.ExpirationYear),
              std::tuple(8, 31, 2029));
    EXPECT_EQ(std::tie(sent.HasSalesTax, sent.SalesTaxDollars, sent.SalesTaxCents), std::tuple(1, 10, 5));
    EXPECT_EQ(std::tie(sent.StoreCardConsent, sent.StoreCardConsentSource), std::tuple(1, 3));
    EXPECT_EQ(sent.Track2Data, "4111111111111111=2908101");
    EXPECT_EQ(sent.NameOnCard, "M OKAFOR");
    EXPECT_EQ(sent.BillingAddress, "12 Alder Street");
    EXPECT_EQ(sent.BillingZIP, "97201");
    EXPECT_EQ(sent.CommercialCardCustomerCode, "PO-77");
    EXPECT_EQ(sent.Memo, "Caf\xE9 order");
    EXPECT_EQ(sent.ZanquillID, static_cast<int32_t>(sale.GetTransactionNumber()));
    EXPECT_EQ(CardOf(sale).mode, Types::kSwiped);
    EXPECT_EQ(company.customers[customer].card.number, "") << "a swiped card is not stored";
}

// A host's object may act on each write as it comes, so each operation writes in the one order; the
// card record's result code and transaction mode have their places among those writes.
TEST_F(CardOperationsTest, EachOperationWritesItsRequestInOrder) {
    using Names = std::vector<std::string>;
    // The writes of an operation, up to its page's start; the reply is read back after that.
    const auto writes = [&] {
        Names names;
        for (const Journal::Entry& entry : journal.Entries()) {
            if (entry.kind == Journal::kGateway) names.push_back(entry.text);
            // A record entry is the setter's name followed by its argument, so the name ends at
            // the first space. The prefix keeps these two apart from the gateway's fields.
            const std::string setter = entry.text.substr(0, entry.text.find(' '));
            if (entry.kind == Journal::kRecord &&
                (setter == "SetResultCode" || setter == "SetTransactionMode"))
                names.push_back("record " + setter);
            if (!names.empty() && names.back() == "Submitting") break;
        }
        return names;
    };
    const auto join = [](std::initializer_list<Names> parts) {
        Names all;
        for (const Names& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // The writes with which a charge begins: a credit makes them all, a capture two parts of them.
    const Names amount = {"TransactionType", "AmountDollars",    "AmountCents",
                          "CCNumber",        "StoreCardConsent", "StoreCardConsentSource"};
    const Names holder = {"ExpirationDay", "ExpirationMonth", "ExpirationYear", "NameOnCard"};
    const Names sale =
        join({amount, {"Track2Data"}, holder, {"BillingAddress", "BillingZIP", "ZanquillID", "Memo"}});
    const Names mode = {"record SetTransactionMode"};
    // HasSalesTax is written for an untaxed payment too. With tax it comes after its dollars and
    // cents, so a host that acts on the flag finds the amounts in place.
    const Names untaxed = {"HasSalesTax", "CommercialCardCustomerCode"};
    // ResultSuccess and ResultReady are reset right before Submitting; reset any later, they could
    // wipe the new page's own answer.
    const Names page = {"L3JSON", "PageTransaction", "ResultSuccess", "ResultReady", "Submitting"};
    const struct {
        const char* what;
        std::function<void()> operation;  // Clears the journal before the operation itself.
        Names request;
    } cases[] = {
        {"swiped charge with sales tax",
         [&] {
             const auto payment = PaymentOf(company.New(CardSale()));
             payment->SetTrack2Data("4111111111111111=2908101");
             payment->SetSalesTax(Cents(1005));
             journal.Clear();
             EXPECT_EQ(payment->Send(nullptr, nullptr), S_OK);
         },
         join({sale,
               mode,
               {"SalesTaxDollars", "SalesTaxCents", "HasSalesTax", "CommercialCardCustomerCode"}})},
        {"authorisation",
         [&] {
             journal.Clear();
             Approved(CardAuthorization());
         },
         join({sale, mode, untaxed})},
        {"capture",
         [&] {
             // The authorisation's writes come before Clear and are dropped by it; sending the
             // same transaction again is the capture.
             CTransaction& authorization = Approved(CardAuthorization());
             journal.Clear();
             EXPECT_EQ(Send(authorization, ""), S_OK);
         },
         join({{"record SetResultCode", "OriginalID"}, amount, holder, {"ZanquillID", "Memo"}})},
        {"refund of a charge, with chip data",
         [&] {
             Approved(CardSale());
             const auto payment = PaymentOf(Refund("PX1001", 2505));
             payment->SetICCRequestData("9F26");
             payment->SetKsn("FFFF01");
             payment->SetSwipeMode("chip");
             journal.Clear();
             EXPECT_EQ(payment->Credit(), S_OK);
         },
         join({sale, {"ICCRequestData", "Ksn", "SwipeMode", "TransactionID"}, mode, untaxed})},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        test.operation();
        EXPECT_EQ(writes(), join({test.request, page}));
    }
}

TEST_F(CardOperationsTest, AuthorizationMovesMoneyOnlyWhenCaptured) {
    CTransaction& sale = Approved(CardAuthorization());
    EXPECT_EQ(CardOf(sale).operation, Record::kAuthorization);
    EXPECT_EQ(service.NetCents(), 0);
    // Set between the two pages: a failing street check in the capture's reply must not replace
    // the one made at authorisation.
    service.tamper = [](GatewayFields& reply) { reply.AVSStreet = "N"; };

    EXPECT_EQ(Send(sale, ""), S_OK);

    EXPECT_EQ(service.NetCents(), 12550);
    EXPECT_EQ(service.Ledger().at(1).originalId, "PX1001");
    // By now the record holds nothing but the mask, so the capture is tied to its authorisation by
    // the original id.
    EXPECT_EQ(Request().CCNumber, kVisaMask);
    // nullopt means that the field was not written at all, which an empty text would not show.
    for (const auto& unsent : {Request().Track2Data, Request().BillingAddress, Request().BillingZIP})
        EXPECT_EQ(unsent, std::nullopt);
    EXPECT_EQ(CardOf(sale).operation, Record::kCapture);
    EXPECT_EQ(CardOf(sale).transactionId, "PX1002");
    EXPECT_EQ(CardOf(sale).avsStreet, Types::kAVSPass) << "the authorisation's check stands";
    EXPECT_EQ(company.customers[customer].card.number, TestCard::kVisa) << "not replaced by its mask";
}

TEST_F(CardOperationsTest, AbandonedCaptureDoesNotKeepTheAuthorizationsApproval) {
    CTransaction& sale = Approved(CardAuthorization());
    service.userClosesPage = true;

    EXPECT_EQ(Send(sale, ""), kNoPageResult);
    // A capture starts by resetting the result code, so the authorisation's 1 is gone even without
    // an answer. The id stays, as a further capture has to name it as the original.
    EXPECT_EQ(CardOf(sale).resultCode, 0);
    EXPECT_EQ(CardOf(sale).transactionId, "PX1001");
}

TEST_F(CardOperationsTest, RefundNamesItsChargeAndStoresNoCard) {
    Approved(CardSale());
    // Emptied after the charge has stored it, so a number found here later could only come from
    // the refund.
    company.customers[customer].SetCardNumber("");
    CTransaction& refund = Refund("PX1001", 2505);

    EXPECT_EQ(PaymentOf(refund)->Credit(), S_OK);

    EXPECT_EQ(service.Ledger().at(1).originalId, "PX1001");
    EXPECT_EQ(service.NetCents(), 12550 - 2505);
    EXPECT_EQ(CardOf(refund).operation, Record::kCredit);
    EXPECT_EQ(CardOf(refund).status, Types::kProcessed);
    EXPECT_EQ(company.customers[customer].card.number, "");

    // 200.00 is more than the charge of 125.50. The page still answers, so Credit returns S_OK and
    // the failure is in the result code.
    CTransaction& tooMuch = Refund("PX1001", 20000);
    EXPECT_EQ(PaymentOf(tooMuch)->Credit(), S_OK);
    EXPECT_EQ(CardOf(tooMuch).resultCode, Types::kCreditFailed);
}

TEST_F(CardOperationsTest, CreditMemoSendsChipDataAndNamesNoCharge) {
    CTransaction& memo = company.New(CardSale(TVIEW_CREDIT_MEMO));
    const auto payment = PaymentOf(memo);
    payment->SetICCRequestData("9F26");
    payment->SetKsn("FFFF01");
    payment->SetSwipeMode("chip");

    EXPECT_EQ(payment->Credit(), S_OK);

    EXPECT_EQ(service.NetCents(), -12550);
    EXPECT_EQ(service.Ledger().at(0).originalId, "");
    EXPECT_EQ(std::tie(Request().ICCRequestData, Request().Ksn, Request().SwipeMode),
              std::tuple("9F26", "FFFF01", "chip"));
    // Chip data makes the credit count as swiped, even though no track data was set.
    EXPECT_EQ(CardOf(memo).mode, Types::kSwiped);
}

TEST_F(CardOperationsTest, NoPageOpensUnlessTypeAmountAndCardAreCertain) {
    // Type and amounts are written and read back, and either step may fail; card, track and the
    // charge's id have to be written. A refund is used because it writes TransactionID as well.
    for (const char* call :
         {"put_TransactionType", "get_TransactionType", "put_AmountDollars", "get_AmountDollars",
          "put_AmountCents", "get_AmountCents", "put_CCNumber", "put_Track2Data", "put_TransactionID"}) {
        SCOPED_TRACE(call);
        journal.Clear();
        faults.Fail(std::string("IGatewayTransaction::") + call, 1);
        EXPECT_EQ(PaymentOf(Refund("PX1001", 100))->Credit(), E_FAIL);
        EXPECT_TRUE(journal.Has(Journal::kAssertion, "SUCCEEDED(hr)"));
    }
    // These cents make 2^32 + 1 dollars, which 32 bits would shorten to a refund of 1 dollar. The
    // amount is refused before a page opens.
    EXPECT_EQ(PaymentOf(Refund("PX1001", (int64_t{1} << 32) * 100 + 100))->Credit(), E_INVALIDARG);
    EXPECT_TRUE(browsers.Windows().empty());
}

TEST_F(CardOperationsTest, MissingHostComponentsFailEveryOperation) {
    CTransaction& sale = Approved(CardSale());
    for (const char* missing : {"CNALoader::GetNAInstance", "GatewayTransaction"}) {
        SCOPED_TRACE(missing);
        // The component fails a single time, yet all three operations of the payment made next
        // must fail, and none may crash for want of it.
        faults.Fail(missing, 1);
        const auto payment = PaymentOf(sale);
        EXPECT_EQ(payment->Void(), E_FAIL);
        EXPECT_EQ(payment->Send(nullptr, nullptr), E_FAIL);
        EXPECT_EQ(payment->Credit(), E_FAIL);
        // A string_view compares the texts, where two char pointers would be compared by address.
        // The code 8004910E is expected just where the gateway object could not be made.
        EXPECT_EQ(payment->GetErrorString(kNoPageResult).Contains("8004910E", Util::kMatchCase),
                  missing == std::string_view("GatewayTransaction"));
    }
    // The one entry is the charge made at the start; the six failed calls booked nothing.
    EXPECT_EQ(service.Ledger().size(), 1u);
}

TEST_F(CardOperationsTest, ReplyDetailsReachTheRecord) {
    service.tamper = [](GatewayFields& reply) {
        reply.CCNumber = TestCard::kMasterCard;
        reply.NameOnCard = "RETYPED";
        reply.AVSStreet = "N";
        reply.AVSZIP = "y";
        reply.CardSecurityCodeMatchResult = "Y";
        reply.TransactionMode = "1";
        reply.EmvTxnAid = "A0000000031010";
        reply.EmvTxnTerminalId = "T9";
        reply.EmvTxnAppLabel = "VISA CREDIT";
        reply.EmvTxnEntryMode = 0;
        reply.EmvMerchantAddress1 = "48 Orchard Lane";
        reply.EmvMerchantAddress2 = "";
        reply.EmvMerchantAddress3 = "Fairview";
    };
    CTransaction& sale = company.New(CardSale());
    standin::CardRecord& card = CardOf(sale);
    // Both are set beforehand. The reply's entry mode 0 replaces the chip, but the reply gives no
    // verification method, so the 2 stays.
    card.emvEntryMode = Types::kEntryChip;
    card.emvCvm = static_cast<Types::EPEXCardVerificationMethod>(2);

    ASSERT_EQ(Send(sale), S_OK);

    EXPECT_EQ(card.number, "xxxxxxxxxxxx4444");
    EXPECT_EQ(card.nameOnCard, "RETYPED");
    EXPECT_EQ(std::tie(card.avsStreet, card.avsZip, card.securityCodeMatch), std::tuple(0, 2, 1));
    EXPECT_EQ(card.mode, Types::kSwiped);
    EXPECT_EQ(std::tie(card.emvAid, card.emvTerminalId, card.emvAppLabel),
              std::tuple("A0000000031010", "T9", "VISA CREDIT"));
    EXPECT_EQ(card.emvEntryMode, 0) << "0 is a value";
    EXPECT_EQ(card.emvCvm, 2) << "-1 is none";
    // Each filled part is followed by a comma and a space, and the empty second part is left out,
    // which explains the tail. Receipts read this same preference when the company has no address
    // of its own.
    EXPECT_EQ(settings.companyPreferences["EMVMerchantAddress"], "48 Orchard Lane, Fairview, ");

    service.tamper = nullptr;
    Approved(CardSale());
    EXPECT_EQ(settings.companyPreferences["EMVMerchantAddress"], "48 Orchard Lane, Fairview, ");
}

TEST_F(CardOperationsTest, UnreadableExpiryLeavesTheGoodOne) {
    // Two months out of range and a read that fails. The whole date has to stay, with its 31st: a
    // date taken from the reply would have the 15th.
    const std::function<void(GatewayFields&)> spoilers[] = {
        [](GatewayFields& reply) { reply.ExpirationMonth = 0; },
        [](GatewayFields& reply) { reply.ExpirationMonth = 13; },
        [&](GatewayFields&) { faults.Fail("IGatewayTransaction::get_ExpirationYear", 1); },
    };
    for (const auto& spoil : spoilers) {
        service.tamper = spoil;
        standin::Transaction sale = CardSale();
        sale.card->expiry = DateType32(8, 31, 2029);
        EXPECT_EQ(CardOf(Approved(sale)).expiry, DateType32(8, 31, 2029));
    }
}

TEST_F(CardOperationsTest, CardIsStoredOnlyWithConsentAndOnlyAsTheCompanyKeepsCards) {
    service.tamper = [](GatewayFields& reply) { reply.StoreCardConsent = 0; };
    Approved(CardSale());
    EXPECT_EQ(company.customers[customer].card.number, "");

    // The reply still refuses consent, but with the feature off that does not count, so a card is
    // stored; the company's setting then reduces it to the mask.
    settings.killSwitches["PEX/StoreCardConsentFeature"] = false;
    KeepOnlyMaskedNumbers();
    Approved(CardSale());
    EXPECT_EQ(company.customers[customer].card.number, kVisaMask);
}

TEST_F(CardOperationsTest, OnlyAConsentOfOneKeepsTheCard) {
    const struct {
        const char* what;
        std::function<void(GatewayFields&)> answer;
        const char* kept;
    } cases[] = {
        {"given", [](GatewayFields& reply) { reply.StoreCardConsent = 1; }, TestCard::kVisa},
        {"refused", [](GatewayFields& reply) { reply.StoreCardConsent = 0; }, ""},
        {"neither", [](GatewayFields& reply) { reply.StoreCardConsent = 2; }, ""},
        {"unreadable",
         [&](GatewayFields& reply) {
             reply.StoreCardConsent = 1;
             // Set while the reply is being made, so that it hits the reading of the answer. That
             // answer says 1, yet what cannot be read counts as no consent.
             faults.Fail("IGatewayTransaction::get_StoreCardConsent", 1);
         },
         ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        company.customers[customer].SetCardNumber("");
        service.tamper = test.answer;
        Approved(CardSale());
        EXPECT_EQ(company.customers[customer].card.number, test.kept);
    }
}

// Whichever single host call fails, the record claims no more than the service did.
TEST_F(CardOperationsTest, NoFailingCallFakesOrDistortsACharge) {
    const int objects = standin::LiveComObjects();
    // Run n lets host call n fail. Once n is beyond the last call, nothing is struck: that run
    // goes through undisturbed, is checked too, and ends the loop.
    for (int n = 1;; ++n) {
        service = {};
        // An undisturbed run books the sale's own Visa. Had a failed write lost that number and
        // the page opened anyway, this typed one would be booked and give it away.
        service.typedCard = TestCard::kMasterCard;
        CTransaction& sale = company.New(CardSale());
        auto payment = PaymentOf(sale);
        faults.FailNth(n);
        // Send may let either kind of exception out, the second thrown as a pointer. Both are
        // ignored, since what counts here is the record and the ledger.
        try {
            payment->Send(nullptr, nullptr);
        } catch (const _com_error&) {
        } catch (const std::exception*) {
        }
        const std::string struck = faults.Struck();
        faults.Clear();
        // Has to go before the objects are counted, as the payment holds some itself.
        payment.reset();

        SCOPED_TRACE(struck);
        ASSERT_LE(service.Ledger().size(), 1u);
        // Holds in one direction: a processed record needs the full 12550 at the service, while a
        // booked charge may still have a failed record.
        EXPECT_TRUE(CardOf(sale).status != Types::kProcessed || service.NetCents() == 12550);
        for (const auto& entry : service.Ledger())
            EXPECT_EQ(std::tie(entry.type, entry.cents, entry.card),
                      std::tuple(PEXTxType::kCharge, 12550, TestCard::kVisa));
        EXPECT_EQ(standin::LiveComObjects(), objects);
        if (struck.empty()) break;
    }
}

TEST(ResultCodesTest, GatewayCodesAndRestTextsMap) {
    // 0 becomes 1, approved. Codes without a counterpart become 0, which is no approval: 5003,
    // 5017 and 5001, as well as 1 and -1.
    const std::pair<int, int> codes[] = {{0, 1},     {5002, 8}, {5003, 0}, {5004, 2}, {5009, 7}, {5010, 9},
                                         {5016, 15}, {5017, 0}, {5001, 0}, {1, 0},    {-1, 0}};
    for (const auto& [code, expected] : codes)
        EXPECT_EQ(PlatformPaymentImpl::Platform2PaymentError(code), expected) << code;

    // The texts are compared exactly: voided in lower case or a trailing space gives 13, just like
    // an empty text.
    const std::pair<const char*, int> texts[] = {{"ISSUED", 1},  {"VOIDED", 1},         {"UNAUTHORIZED", 8},
                                                 {"voided", 13}, {"UNAUTHORIZED ", 13}, {"", 13}};
    for (const auto& [text, expected] : texts)
        EXPECT_EQ(PlatformPaymentImpl::Platform2PaymentErrorV2(text), expected) << text;
}

}  // namespace
