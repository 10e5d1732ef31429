/*
 * Runs a scripted road while one host call is made to fail, then checks that the books, the
 * services' ledgers, the locks and the texts left behind still fit together. A road arranges its
 * data, calls Begin, which notes the expected bookings and arms the fault, and then acts through
 * Insist or InsistOnBooking. Go catches what the road throws, lets pending work finish, and only
 * then compares. The expected bookings and the record texts gathered on the way are shared by
 * these steps, so Begin must come before any act that books.
 */
#include "tests/faults/Walk.h"

#include <algorithm>

#include "standin/host/Browsers.h"
#include "standin/host/MultiUser.h"
#include "standin/host/PrintEngine.h"
#include "standin/host/TaskQueue.h"
#include "standin/service/ECheckService.h"
#include "tests/fixtures/CardTraces.h"

using namespace standin;

// Work deferred by the start and the opening is run here, before Begin can arm the fault. The list
// of allowed cards starts with the stored card alone, so a road that changes the customer's card
// has to extend it.
Walk::Walk(int faultPoint) : m_faultPoint(faultPoint) {
    StoreCard(TestCard::kMasterCard);
    allowedCards = {{TestCard::kMasterCard, Customer().card.expiry}};
    EXPECT_EQ(m_application.StartResult(), S_OK);
    company.Open();
    The<DeferredWork>().RunAll();
}

Walk::Outcome Walk::Go(const std::function<void()>& road) {
    Outcome outcome;
    try {
        road();
    } catch (const OutcomeUnknown&) {
        outcome.unknown = true;
    } catch (const std::exception& error) {
        ADD_FAILURE() << "An exception reached the host: " << error.what();
    }
    // Deferred work and threads finish while the fault is still armed, so it can strike there too.
    // It is cleared before the checks, whose own calls must not fail.
    The<DeferredWork>().RunAll();
    The<Threads>().JoinAll();
    faults.Clear();
    outcome.struck = faults.Struck();

    const std::vector<Booking> bookings = Bookings();
    // After an unknown outcome the list is cut to what was booked. With a charge and a void
    // expected and only the charge made, the charge alone is compared. A booking too many still
    // fails.
    if (outcome.unknown && m_expected.size() > bookings.size()) m_expected.resize(bookings.size());
    EXPECT_EQ(bookings, m_expected);
    for (const auto& [recNum, transaction] : company.transactions) {
        if (!outcome.unknown) ExpectServiceAgrees(transaction);
        AppendTextsOf(transaction, m_recordTexts);
    }
    EXPECT_THAT(allowedCards, testing::Contains(std::pair(Customer().card.number, Customer().card.expiry)));
    ExpectLocksOnlyWithAWindow();
    EXPECT_FALSE(The<PrintEngine>().pdfDriverIsOpen);
    ExpectNoCardLeftBehind();
    return outcome;
}

void Walk::Begin(std::vector<Booking> bookings) {
    m_expected = Bookings();
    // Bookings made while the road was being arranged are kept in front, since the final
    // comparison covers the whole ledger.
    m_expected.insert(m_expected.end(), bookings.begin(), bookings.end());
    faults.FailNth(m_faultPoint);
}

void Walk::Insist(const std::function<void()>& act, const std::function<bool()>& worked) {
    act();
    if (worked()) return;
    // A first try may fail only if the fault has struck.
    EXPECT_NE(faults.Struck(), "") << "A step did not work, though nothing had failed.";
    act();
    EXPECT_TRUE(worked()) << "A step did not work the second time either.";
}

void Walk::InsistOnBooking(CTransaction& transaction, const std::function<void()>& act,
                           const std::function<bool()>& recorded, const Names& excuses) {
    const size_t before = BookingCount();
    const auto booked = [&] { return BookingCount() > before; };
    const auto attempt = [&] {
        act();
        AppendTextsOf(Working(transaction), m_recordTexts);
        // The service has acted but the books do not show it, so a second try could book twice.
        // The exception skips that try and ends the road.
        if (booked() && !recorded()) {
            EXPECT_TRUE(excuses.contains(faults.Struck())) << "The books do not tell what the service did.";
            throw OutcomeUnknown();
        }
        ExpectServiceAgrees(Working(transaction));
    };
    Insist(attempt, booked);
}

std::vector<Booking> Walk::Bookings() {
    std::vector<Booking> bookings;
    for (const PaymentService::Entry& entry : service.Ledger())
        bookings.push_back({entry.type, entry.cents, entry.card});
    for (const ECheckService::Entry& check : The<ECheckService>().ledger) {
        // E-checks follow all card bookings, whatever the order in time. A voided check of 900
        // cents gives a charge and a void of 900.
        bookings.push_back({PEXTxType::kCharge, check.cents, ""});
        if (check.voided) bookings.push_back({PEXTxType::kVoid, check.cents, ""});
    }
    return bookings;
}

// No road has a void beside a payment that stands.
void Walk::ExpectServiceAgrees(const Transaction& transaction) {
    const CardRecord& card = transaction.card.value();
    const std::vector<Booking> bookings = Bookings();
    const bool serviceVoided = !bookings.empty() && bookings.back().type == PEXTxType::kVoid;
    // Only what the books claim is tested; a transaction that is neither voided nor processed
    // passes here.
    if (transaction.voided || card.status == Status::kVoided) {
        EXPECT_TRUE(serviceVoided) << "The books say voided.";
    } else if (transaction.entryType == PET_KEY_ENTER && !transaction.ePaymentTxnId.IsEmpty()) {
        EXPECT_THAT(bookings,
                    testing::ElementsAre(Booking{PEXTxType::kCharge, transaction.amount.InCents(), ""}));
    } else if (card.status == Status::kProcessed) {
        const PaymentService::Entry* entry = std::as_const(service).Find(card.transactionId.str());
        ASSERT_TRUE(entry && !entry->voided) << "The books say processed as " << card.transactionId.c_str();
        EXPECT_EQ(CARCreditCardPmtData::GetMaskedCreditCardNumber(entry->card).str(), card.number.str());
        EXPECT_EQ(entry->cents, transaction.amount.InCents());
        EXPECT_EQ(entry->type == PEXTxType::kAuthorize, transaction.nonPosting);
    }
}

void Walk::ExpectLocksOnlyWithAWindow() {
    if (std::ranges::any_of(The<Browsers>().Windows(), &BrowserWindow::IsOpen)) return;
    EXPECT_EQ(company.locks.Held(), 0u);
    EXPECT_FALSE(The<MultiUser>().Holds(LockedFeature::kCheckScanning));
}

void Walk::ExpectNoCardLeftBehind() {
    std::vector<std::string> texts = TemporaryFiles();
    texts.insert(texts.end(), m_recordTexts.begin(), m_recordTexts.end());
    for (Journal::Entry& entry : journal.Entries())
        texts.push_back(std::move(entry.text));
    for (const TaskQueue::Task& task : The<TaskQueue>().tasks)
        texts.push_back(task.data);
    for (const EntryForms::AuditEntry& entry : entryForms.auditTrail)
        texts.push_back(entry.cardNumber);

    // The numbers without the four digits that a mask shows, and the end of a swiped track.
    for (const char* secret : {"411111111111", "555555555555", "400000000000", "2912101"}) {
        for (const std::string& text : texts)
            EXPECT_EQ(text.find(secret), std::string::npos) << text.substr(0, 200);
    }
}
