// One walk along a road during which one host call fails, and what must hold whichever call that is.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "standin/zqhost/Application.h"
#include "tests/fixtures/SalesFormTest.h"

// An operation that the payment service carried out. An e-check is a charge without a card.
struct Booking {
    PEXTxType type;
    int64_t cents;
    std::string card;

    bool operator==(const Booking&) const = default;
    friend void PrintTo(const Booking& booking, std::ostream* out) {
        *out << "type " << static_cast<int>(booking.type) << ", " << booking.cents << " cents, card "
             << booking.card;
    }
};

// A World of its own, with the component started and the company open. The customer has a stored
// MasterCard. A road first arranges what it needs, then calls Begin, and then acts as the user.
class Walk : public SalesFormTest {
public:
    using Names = std::set<std::string>;

    struct Outcome {
        std::string struck;    // Empty when the road has fewer fallible calls.
        bool unknown = false;  // The service has acted, and the books do not say all of it.
    };

    explicit Walk(int faultPoint);

    Outcome Go(const std::function<void()>& road);

protected:
    // From here on a call may fail. By the end the service must have made exactly these bookings; it may
    // fall short of them only with an unknown outcome.
    void Begin(std::vector<Booking> bookings = {});

    // Acts, and acts once more if the user can see that it did not work. There is no second fault.
    void Insist(const std::function<void()>& act, const std::function<bool()>& worked);

    // The same for an act that has the service book something, which `recorded` finds in the books. Only
    // the failure of one of the `excuses` may leave a booking unrecorded. The walk then ends, as the user
    // would have to look at the merchant account before he tries again.
    void InsistOnBooking(CTransaction& transaction, const std::function<void()>& act,
                         const std::function<bool()>& recorded, const Names& excuses);

    size_t BookingCount() { return Bookings().size(); }
    void ExpectLocksOnlyWithAWindow();

    standin::Customer& Customer() { return company.customers[customer]; }

    // The customer's card, as number and expiry, must end as one of these.
    std::vector<std::pair<std::string, DateType32>> allowedCards;

private:
    struct OutcomeUnknown {};

    void TestBody() override {}

    std::vector<Booking> Bookings();
    void ExpectServiceAgrees(const standin::Transaction& transaction);
    void ExpectNoCardLeftBehind();

    const int m_faultPoint;
    std::vector<Booking> m_expected;
    std::vector<std::string> m_recordTexts;
    standin::Application m_application;
};
