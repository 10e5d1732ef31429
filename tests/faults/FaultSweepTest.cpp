// Walks each road that moves money or holds locks once for every fallible host call on it, failing that
// call. Walk.cpp has what must hold afterwards; HostTest and CompanyTest look for leaked references.
#include <algorithm>
#include <iostream>

#include "src/forms/HostObjectIds.h"
#include "src/forms/receipts/CCPaymentReceiptUpload.h"
#include "standin/host/Browsers.h"
#include "standin/host/Commands.h"
#include "standin/host/MultiUser.h"
#include "standin/host/PageBridge.h"
#include "standin/host/PreferenceComponents.h"
#include "standin/host/ReceiptUploads.h"
#include "standin/host/TaskQueue.h"
#include "standin/host/ValueStores.h"
#include "tests/faults/Walk.h"
#include "tests/fixtures/MigrationTest.h"

namespace {

using namespace standin;
using enum PEXTxType;
using TestCard::kMasterCard;
using TestCard::kVisa;

constexpr int64_t kPrice = 12550;
constexpr const char* kMasterCardMask = "xxxxxxxxxxxx4444";
constexpr const char* kRestVoidSwitch = "PaymentsCEFConfig/isV2EnabledForVoid";
constexpr int kNotAuthorizedMessage = 15225, kNotCapturedMessage = 15226, kProcessNowAnswer = 3;
const DateType32 kKeyedExpiry(12, 15, 2029);

// The calls by which the service's answer gets into the books.
const Walk::Names kCardReplyCalls = {"IGatewayTransaction::get_ResultSuccess",
                                     "IGatewayTransaction::get_ResultReady",
                                     "IGatewayTransaction::get_StatusCode",
                                     "IGatewayTransaction::get_TransactionID",
                                     "SysAllocString",
                                     "CARCreditCardPmtData::SetResultCode",
                                     "CARCreditCardPmtData::SetCreditCardTransactionType",
                                     "CARCreditCardPmtData::SetCreditCardTransID"};
const Walk::Names kRestVoidReplyCalls = {"TxnDoMenuCommand", "CTransaction::AcquireWriteLock",
                                         "CTransaction::Void"};
const Walk::Names kAdapterVoidReplyCalls = {"StringFromGUID2",
                                            "IComponentFactory",
                                            "GatewayReplyReader",
                                            "IGatewayReplyReader::GetReplyIds",
                                            "IGatewayReplyReader::GetReplyXml",
                                            "Util::MSXML_XML::CreateDOMDocument",
                                            "IXMLDOMDocument2::loadXML",
                                            "SysAllocString",
                                            "TxnDoMenuCommand",
                                            "CTransaction::AcquireWriteLock",
                                            "CTransaction::Void"};
// The gateway's answer is read as for cards, but it is recorded on the transaction itself and not
// on card data. Void is among the names because one list serves both charging and voiding.
const Walk::Names kECheckReplyCalls = {"IGatewayTransaction::get_ResultSuccess",
                                       "IGatewayTransaction::get_ResultReady",
                                       "IGatewayTransaction::get_StatusCode",
                                       "IGatewayTransaction::get_TransactionID",
                                       "SysAllocString",
                                       "CTransaction::SetEPaymentTxnID",
                                       "CTransaction::SetPaymentEntryType",
                                       "CTransaction::Void"};

// Holds the roads as public methods that kRoads points to. A road arranges its company, calls
// Begin with any ledger entries that should result, then drives forms or commands through Insist,
// which is given a step and the condition that tells whether it has worked. Results that a failing
// call may rightly cost are checked only under Unfaulted.
class Roads : public Walk {
public:
    using Walk::Walk;

    void ChargeKeyedCard() {
        Begin({{kCharge, kPrice, kVisa}});
        ReceivePaymentsForm form(NewSale());
        KeyIn(form, kVisa);
        Pay(form);
        // The customer's card and the receipt upload are demanded only when no call has failed;
        // the money is checked on every walk.
        if (Unfaulted()) {
            EXPECT_EQ(Customer().card.number, kVisa);
            EXPECT_EQ(The<ReceiptUploads>().All().size(), 1u);
        }
    }

    void ChargeSwipedCard() {
        // This switch sends the receipt to the task queue, so the end of the road counts tasks and
        // not uploads.
        settings.killSwitches[std::string(kReceiptUploadSwitches) + "/UploadViaPTQ"] = true;
        Begin({{kCharge, kPrice, kVisa}});
        SalesReceiptForm form(NewSale(TVIEW_SALES_RECEIPT));
        Insist([&] { form.Swipe(SwipeOf(kVisa)); },
               [&] { return CardOf(form.transaction).number == kVisaMask; });
        Pay(form);
        if (Unfaulted()) {
            EXPECT_THAT(Request().Track2Data.value_or(""), testing::HasSubstr(kVisa));
            EXPECT_EQ(The<TaskQueue>().tasks.size(), 1u);
        }
    }

    void ChargeStoredCard() {
        Begin({{kCharge, kPrice, kMasterCard}});
        ReceivePaymentsForm form(NewSale());
        // Only the mask is entered, yet Begin names the full number for the charge, so it must
        // come from what is stored for the customer.
        KeyIn(form, kMasterCardMask);
        Pay(form);
    }

    void ChargeAfterADecline() {
        Begin({{kCharge, kPrice, kVisa}});
        ReceivePaymentsForm form(NewSale());
        KeyIn(form, TestCard::kDeclined);
        AskForProcessing(form);
        // A decline must fail the save with or without a fault. It moves no money, so Begin lists
        // just the charge on the second card.
        EXPECT_TRUE(FAILED(form.Save()));
        KeyIn(form, kVisa);
        Pay(form);
    }

    void AuthorizeAndCapture() {
        constexpr int64_t kFinalPrice = 12000;
        Begin({{kAuthorize, kPrice, kVisa}, {kCapture, kFinalPrice, kVisa}});
        std::optional<ReceivePaymentsForm> form;
        Insist([&] { form.emplace(NewSale(), ReceivePaymentsForm::kAuthorization); },
               [&] { return form->transaction.IsNonPosting(); });
        KeyIn(*form, kVisa);
        user.Answer(kNotAuthorizedMessage, kProcessNowAnswer);  // Asked when the first save fails.
        Pay(*form);

        // The record number is read before emplace destroys the old form, so the saved
        // authorization can be loaded into the new one.
        form.emplace(company.Load(form->transaction.GetRecordNumber()));
        // The call is a toggle, so success is read from the state of the amount field and not from
        // the call having been made.
        Insist([&] { form->hook().ToggleEnableCaptureState(); },
               [&] { return (*form)[PaymentObject::kAmount].enabled; });
        Insist([&] { form->EnterAmount(Cents(kFinalPrice)); },
               [&] { return form->transaction.GetAmount() == Cents(kFinalPrice); });
        Pay(*form);
    }

    void CaptureWhenAsked() {
        const RecNum authorization = ChargedEarlier(ReceivePaymentsForm::kAuthorization);
        // Two answers are queued, so that a save repeated after a failure finds one too.
        for (int save = 0; save < 2; ++save)
            user.Answer(kNotCapturedMessage, kProcessNowAnswer);
        Begin({{kCapture, kPrice, kVisa}});
        ReceivePaymentsForm form(company.Load(authorization));
        // AskForProcessing is left out, because here the answer to the message is what asks for
        // the capture.
        SaveCardPayment(form);
    }

    void RefundACharge() {
        const CardRecord charge = *company.transactions.at(ChargedEarlier()).card;
        Transaction refund = CardSale(TVIEW_CARD_REFUND);
        refund.amount = Cents(2000);
        // Ties the refund to the earlier charge by id, number and expiry, so no card is keyed in.
        // Only 20.00 of the 125.50 goes back.
        refund.refunded = {.mode = 1,
                           .transactionId = charge.transactionId,
                           .number = charge.number,
                           .expiry = charge.expiry};
        Begin({{kCredit, 2000, kVisa}});
        RefundForm form(company.New(refund));
        Pay(form);
    }

    void RefundToKeyedCard() {
        Transaction refund = CardSale(TVIEW_CARD_REFUND);
        refund.refunded.mode = 2;
        Begin({{kCredit, kPrice, kVisa}});
        RefundForm form(company.New(refund));
        KeyIn(form, kVisa);
        Pay(form);
    }

    void VoidACharge() { VoidCard(ChargedEarlier()); }
    void VoidAnAuthorization() { VoidCard(ChargedEarlier(ReceivePaymentsForm::kAuthorization)); }

    // As in a company that keeps no full numbers, where the customer form has just saved a new one.
    void SaveCard() {
        The<CardSecurity>().willBypass = true;
        // Becomes the second half of the name under which the service stores the card:
        // 1001-1700000000.
        Customer().timeStamp = 1700000000;
        FormWinTag form(1, nullptr);
        company.nameForms[&form] = {.saveCardOnline = true, .reportCancelledSave = true};
        CName name(customer);

        Begin();
        CreditCardPayment::MaybeGoOnlineToSaveSensitiveCreditCardData(EdListTypeToList(ListType::kNames),
                                                                      &name, &form);

        // Once the page is due the number is given up on purpose, whatever comes of it, but never in silence.
        const DateType32 expiry = allowedCards.front().second;
        // The message is acceptable only after a fault. The customer may then be left with the old
        // number, an empty one or the mask.
        if (WasShown("Transaction processing failure")) {
            EXPECT_FALSE(Unfaulted());
            allowedCards.insert(allowedCards.end(), {{"", expiry}, {kMasterCardMask, expiry}});
            return;
        }
        // Without the message the mask alone may remain, and the full number has to be with the
        // service.
        allowedCards = {{kMasterCardMask, expiry}};
        // The page is shown even when its address cannot name the customer.
        const bool nameless = faults.Struck() == "CAbstractEdListElement::GenerateListIdent";
        EXPECT_EQ(service.StoredCard(nameless ? "" : "1001-1700000000"), kMasterCard);
    }

    void TakeAndVoidECheck() {
        Transaction sale = CardSale();
        sale.paymentMethod = company.MethodOf(PayMethod::kECheck);
        Begin({{kCharge, kPrice, ""}, {kVoid, kPrice, ""}});
        std::optional<ReceivePaymentsForm> form(company.New(sale));
        // Captures the optional by reference, so after the second emplace it looks at the reopened
        // transaction.
        const auto isProcessed = [&] { return CCheckParentFormUI::IsProcessedECheck(&form->transaction); };
        AskForProcessing(*form);
        SaveWithBooking(*form, isProcessed, kECheckReplyCalls);

        form.emplace(company.Load(form->transaction.GetRecordNumber()));
        // The void counts as recorded when the transaction is void and no longer passes for a
        // processed e-check.
        Void(
            *form, [&] { return !isProcessed() && form->transaction.IsVoid(); }, kECheckReplyCalls);
    }

    void ScanChecks() {
        for (const RecNum recNum : {11, 12})
            company.Add({.customer = customer, .amount = Cents(kPrice), .recNum = recNum});
        Browsers& browsers = The<Browsers>();
        const auto isOpen = [&] { return !browsers.Windows().empty() && browsers.Last().IsOpen(); };
        // Repeats the request until the page is told that no check has failed.
        const auto noCheckFails = [&](const std::string& request) {
            PageBridge& bridge = The<PageBridge>();
            // Old deliveries are dropped, so the single empty string compared below can only be
            // the answer to this request.
            bridge.deliveries.clear();
            RunCommand(request + "&CheckListOffsets=0,1&ListDelimiters=,&ArgsInline=Y");
            return bridge.Received("IPageBridgeTool::SetCheckListResult") == std::vector<std::string>{""};
        };

        Begin();
        Insist([&] { RunCommand("zqw:start_checkscanning"), ExpectLocksOnlyWithAWindow(); }, isOpen);
        EXPECT_TRUE(The<MultiUser>().Holds(LockedFeature::kCheckScanning));
        bool accepted = false;
        Insist(
            [&] {
                // Locking and updating form one step: when either is refused, the repeat starts
                // again from the locks.
                accepted = noCheckFails("zqw:lock_zq_txns_for_scanned_checks?ZQTxnRecNums=11,12");
                if (!accepted) return;
                EXPECT_EQ(company.locks.Held(), 2u);
                accepted = noCheckFails("zqw:update_zq_txns_for_scanned_checks?KWSTxnIds=CK11,CK12");
            },
            [&] { return accepted; });
        for (const auto& [recNum, check] : company.transactions) {
            EXPECT_EQ(check.ePaymentTxnId.str(), "CK" + std::to_string(recNum));
            EXPECT_EQ(check.entryType, PET_SCANNED);
        }
        // The window closes on a batch that is still locked.
        noCheckFails("zqw:lock_zq_txns_for_scanned_checks?ZQTxnRecNums=11,12");
        EXPECT_TRUE(browsers.Last().Close());
    }

    // The company is opened again when the first opening did not move it.
    void Migrate() {
        ArrangeMigration();
        Insist([&] { ReopenAndMigrate(); }, [&] { return IsMarkedMigrated(); });

        // A write that fails is neither retried nor undone, and must not take another with it.
        const std::vector<bool> written = MigrationWrites();
        // One fault may cost one of the five writes; a walk without a fault must have made them
        // all.
        EXPECT_LE(std::ranges::count(written, false), Unfaulted() ? 0 : 1);
        EXPECT_EQ(The<MessageQueue>().Pending(), 0u);
    }

    void AwaitMigration() {
        MigrationEngine& engine = ArrangeMigration();
        engine.account.status = "InProgress";
        Insist([&] { ReopenAndMigrate(); }, [&] { return preferences.migrationStatus == "inprogress"; });
        // While the migration is under way only its status is noted: the company stays unmarked
        // and none of the account's values is written.
        EXPECT_FALSE(IsMarkedMigrated());
        EXPECT_THAT(MigrationWrites(), testing::Each(false));
    }

private:
    MigrationEngine& ArrangeMigration() {
        PrepareMigration();
        Begin();
        return The<MigrationEngine>();
    }

    void ReopenAndMigrate() {
        company.Close();
        RunMigration();
    }

    static bool IsMarkedMigrated() {
        return The<ValueStores>().user.values.contains("UserPref_UserSPAStatus");
    }

    // Whether each of the new account's values is in the company file.
    std::vector<bool> MigrationWrites() {
        const MigrationEngine::Account& account = The<MigrationEngine>().account;
        return {company.authId == account.authId, company.realmId == account.authId,
                settings.userPreferences["MASTERACCOUNTID"] == account.merchantAccountNumber,
                settings.companyPreferences["PAAF.MERCHANTORDERID"] == account.orderId,
                The<SignUps>().values.size() == 4};
    }

    // Struck names the call that failed and is empty until then, so the answer may turn from true
    // to false during a walk.
    bool Unfaulted() const { return faults.Struck().empty(); }

    RecNum ChargedEarlier(ReceivePaymentsForm::Mode mode = ReceivePaymentsForm::kPayment) {
        allowedCards = {{kVisa, kKeyedExpiry}};
        const RecNum payment = SavePayment(mode);
        // WalkWithFault looks at which page commands the road has run. Those of this preparatory
        // payment would spoil that check, above all for voids, which expect none.
        The<Commands>().ForgetRuns();
        return payment;
    }

    // An approved card becomes the customer's.
    void KeyIn(auto& form, const std::string& number) {
        // A mask is listed here as the full kMasterCard. A declined card is not added, so it must
        // not end up as the customer's.
        if (number != TestCard::kDeclined)
            allowedCards.emplace_back(number == kVisa ? kVisa : kMasterCard, kKeyedExpiry);
        HRESULT result = E_FAIL;
        Insist([&] { result = form.EnterCard(number); }, [&] { return SUCCEEDED(result); });
    }

    void AskForProcessing(auto& form) {
        Insist(
            [&] {
                if (!form.hook().GetIsOnlinePayment()) form.TickProcessPayment(true);
            },
            [&] { return form.hook().GetIsOnlinePayment(); });
    }

    // Saves until the money is booked and recorded, then checks that the form is settled. The
    // caller supplies the test for recorded and the calls to be excused, as these differ between
    // cards and e-checks.
    void SaveWithBooking(auto& form, const std::function<bool()>& recorded, const Names& excuses) {
        const size_t before = BookingCount();
        HRESULT saved = E_FAIL;
        InsistOnBooking(
            form.transaction,
            [&] {
                saved = form.Save();
                // A failed save may or may not have booked something, but a successful one must
                // have raised the count.
                EXPECT_TRUE(FAILED(saved) || BookingCount() > before)
                    << "The save succeeded without its money.";
            },
            recorded, excuses);
        // The money has moved; saving again must not move it again.
        EXPECT_EQ(FAILED(saved) ? form.Save() : saved, S_OK);
        EXPECT_FALSE(form.hook().SendRequired());
    }

    void Pay(auto& form) {
        AskForProcessing(form);
        SaveCardPayment(form);
    }

    void SaveCardPayment(auto& form) {
        const CardRecord& card = CardOf(form.transaction);
        // The ledger must hold an entry when this is asked. The card is compared with the newest
        // one, so its id and operation must belong to the latest booking: the capture, say, and
        // not the authorization before it.
        const auto recorded = [&] {
            const PaymentService::Entry& entry = service.Ledger().back();
            return card.status == Status::kProcessed && card.transactionId.str() == entry.id &&
                   card.operation == CreditCardPayment::MapTransactionType(entry.type);
        };
        SaveWithBooking(form, recorded, kCardReplyCalls);
    }

    void Void(ReceivePaymentsForm& form, const std::function<bool()>& recorded, const Names& excuses) {
        InsistOnBooking(
            form.transaction, [&] { form.hook().Void(form.Handle(), true); }, recorded, excuses);
        // Saving is insisted on separately, since the void is already booked and must not be sent
        // again just because the save failed.
        HRESULT saved = E_FAIL;
        Insist([&] { saved = form.Save(); }, [&] { return SUCCEEDED(saved); });
    }

    void VoidCard(RecNum payment) {
        // The presence of the switch decides here, not its value: kAdapter sets it to false and so
        // takes the adapter.
        const bool byRest = !settings.killSwitches.contains(kRestVoidSwitch);
        if (byRest) AllowBridgeKeptByVoid();
        Begin({{kVoid, kPrice, kVisa}});
        ReceivePaymentsForm form(company.Load(payment));
        Void(
            form, [&] { return form.transaction.IsVoid(); },
            byRest ? kRestVoidReplyCalls : kAdapterVoidReplyCalls);
        // Exactly one REST call on that way, even when a fault made a step run again.
        EXPECT_EQ(service.restCalls.size(), byRest ? 1u : 0u);
    }
};

// The settings that choose one of several ways to the service, and the command that then opens its pages.
struct Way {
    Settings::Store<bool> killSwitches;
    Settings::Store<std::string> remoteConfiguration;
    const char* pageCommand = nullptr;
};

// The ways are defined before kRoads because it copies them, and globals of one file are
// initialised in order of definition.
const Way kChromium{.pageCommand = "zqw:browser"};
const Way kLegacyBrowser{.killSwitches = {{"PaymentsCEFConfig/isPEXEnabledForCEF", false}},
                         .remoteConfiguration = {{"eCheckWidgetV2/enabled", "0"}}};
const Way kAdapter{.killSwitches = {{kRestVoidSwitch, false}}};
const Way kPlugin{.pageCommand = "zqw:launch_appshell_plugin"};
const Way kWidget{.remoteConfiguration = {{"eCheckWidgetV2/enabled", "0"},
                                          {"eCheckWidget/killECheckWidget", "0"},
                                          {"eCheckWidget/txnCountHVC", "10"}},
                  .pageCommand = "zqw:Launch_dt_app_shell"};

struct Road {
    const char* name;
    void (Roads::*walk)();
    Way way;
    int keptObjects = 0;  // COM objects that the component keeps for the life of the process.
};

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores. One method may appear with several ways: VoidACharge goes by REST and through the
// adapter.
const Road kRoads[] = {
    {"ChargeKeyedCard", &Roads::ChargeKeyedCard, kChromium},
    {"ChargeSwipedCard", &Roads::ChargeSwipedCard, kLegacyBrowser},
    {"ChargeStoredCard", &Roads::ChargeStoredCard, kChromium},
    {"ChargeAfterADecline", &Roads::ChargeAfterADecline, kChromium},
    {"AuthorizeAndCapture", &Roads::AuthorizeAndCapture, kChromium},
    {"CaptureWhenAsked", &Roads::CaptureWhenAsked, kChromium},
    {"RefundACharge", &Roads::RefundACharge, kChromium},
    {"RefundToKeyedCard", &Roads::RefundToKeyedCard, kLegacyBrowser},
    {"VoidByRest", &Roads::VoidACharge},
    {"VoidThroughAdapter", &Roads::VoidACharge, kAdapter},
    {"VoidAnAuthorization", &Roads::VoidAnAuthorization},
    {"SaveCard", &Roads::SaveCard, kChromium},
    {"SaveCardInLegacyBrowser", &Roads::SaveCard, kLegacyBrowser},
    {"ECheckInPlugin", &Roads::TakeAndVoidECheck, kPlugin},
    {"ECheckInWidget", &Roads::TakeAndVoidECheck, kWidget},
    {"ECheckInLegacyBrowser", &Roads::TakeAndVoidECheck, kLegacyBrowser},
    {"Migration", &Roads::Migrate, kChromium},
    {"MigrationInProgress", &Roads::AwaitMigration, kChromium},
    {"ScannedChecks", &Roads::ScanChecks, {}, 1},
};

// Walks the road on a new Roads, with faultPoint as the number of the call to fail, counted from
// 1. The settings go in after Roads exists and before Go starts the road.
Walk::Outcome WalkWithFault(const Road& road, int faultPoint) {
    Roads roads(faultPoint);
    The<Settings>().killSwitches = road.way.killSwitches;
    The<Settings>().remoteConfiguration = road.way.remoteConfiguration;
    const Walk::Outcome outcome = roads.Go([&] { (roads.*road.walk)(); });
    if (!outcome.struck.empty()) return outcome;

    // Pointers are compared here, not texts. That works because each Way above takes its
    // pageCommand from one of these three constants or leaves it null; with null, none of the
    // three commands may have run.
    for (const char* command : {kChromium.pageCommand, kPlugin.pageCommand, kWidget.pageCommand})
        EXPECT_EQ(!The<Commands>().Runs(command).empty(), command == road.way.pageCommand) << command;
    return outcome;
}

int FailuresSoFar() {
    // Counts the results recorded for the running test. A passing EXPECT records none, so the
    // count grows with failures.
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

class FaultSweep : public testing::TestWithParam<Road> {};

// The last walk is the one in which nothing fails.
TEST_P(FaultSweep, EveryHostCallMayFail) {
    const Road& road = GetParam();
    // The objects alive before the first walk, plus those the component is known to keep, are the
    // most that may remain after a walk.
    int mostObjects = LiveComObjects() + road.keptObjects;
    int faultPoints = 0, unknown = 0;
    // Walk n fails the nth call. If a road makes 40 fallible calls, walks 1 to 40 each strike one,
    // and walk 41 strikes nothing and ends the loop with faultPoints at 40.
    for (;; ++faultPoints) {
        const int failures = FailuresSoFar();
        const Walk::Outcome outcome = WalkWithFault(road, faultPoints + 1);
        EXPECT_LE(LiveComObjects(), mostObjects) << "A COM object was not released.";
        // Raising the mark reports a leak at the walk that caused it and not again at those after
        // it.
        mostObjects = std::max<int>(mostObjects, LiveComObjects());
        // The messages of gtest do not tell which call was made to fail, so it is printed below
        // the failures it caused.
        if (FailuresSoFar() > failures)
            std::cout << "^^^ with call " << faultPoints + 1 << " failing: " << outcome.struck << std::endl;
        if (outcome.struck.empty()) break;
        unknown += outcome.unknown;
    }
    // Guards against a road that ends early or meets hardly any fallible calls, which would
    // otherwise pass while testing next to nothing.
    EXPECT_GT(faultPoints, 10);
    std::cout << road.name << ": " << faultPoints << " fault points, " << unknown
              << " with an unknown outcome\n";
}

INSTANTIATE_TEST_SUITE_P(Roads, FaultSweep, testing::ValuesIn(kRoads),
                         [](const auto& road) { return road.param.name; });

}  // namespace
