// The payment service: what it decides, and its own ledger of the money that it moved.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "standin/host/Gateway.h"

namespace standin {

// The service decides by the card. It approves every other number that has a correct check digit.
namespace TestCard {
inline constexpr const char* kVisa = "4111111111111111";
inline constexpr const char* kMasterCard = "5555555555554444";
inline constexpr const char* kDeclined = "4000000000000002";
inline constexpr const char* kNoAnswer = "4000000000000119";          // Nothing is booked.
inline constexpr const char* kUnreadableAnswer = "4000000000000259";  // Booked all the same.
}  // namespace TestCard

class PaymentService {
public:
    static constexpr const char* kMerchantNumber = "5247710000123456";

    enum Verdict {
        kApproved = 0,
        kBadCardNumber = 5006,
        kDeclined = 5008,
        kCreditRefused = 5013,
        kVoidRefused = 5014,
        kCaptureRefused = 5015,
    };

    // One approved operation.
    struct Entry {
        PEXTxType type = PEXTxType::kCharge;
        int64_t cents = 0;
        std::string card;
        std::string originalId;  // What it captured, refunded or voided.
        std::string id;          // "PX1001" for the first entry, and so on.
        std::string batchId;
        bool captured = false;
        bool voided = false;
    };

    // Books the request unless it is refused, and writes the reply into `fields`. False when the service
    // does not answer. A masked number stands for the card that the service keeps for the customer.
    bool Submit(PEXTxType type, int64_t cents, const std::string& customerId, GatewayFields& fields);
    // False for a card that it would not approve.
    bool StoreCard(const std::string& customerId, const std::string& card);
    // The id of the void. Nothing for what is unknown, already voided or captured, or settled.
    std::optional<std::string> Void(const std::string& id);

    const std::vector<Entry>& Ledger() const { return m_ledger; }
    // Null for an unknown id.
    const Entry* Find(const std::string& id) const;
    // Charges and captures less credits, leaving out what was voided.
    int64_t NetCents() const;
    // Empty when there is none.
    std::string StoredCard(const std::string& customerId) const;

    // What the user does on the service's pages.
    std::string typedCard = TestCard::kVisa;  // Entered where the request brings no card.
    bool userClosesPage = false;              // Without submitting it.

    // Alters each reply to a page on its way back.
    std::function<void(GatewayFields&)> tamper;
    // When set, a void by either road voids nothing and is answered with this text.
    std::optional<std::string> cannedVoidAnswer;

    struct RestCall {
        std::string body, headers, transactionId;
    };
    std::vector<RestCall> restCalls;

private:
    Entry* Find(const std::string& id);
    Verdict Decide(const Entry& request) const;
    Entry& Book(Entry entry);

    std::vector<Entry> m_ledger;
    std::map<std::string, std::string> m_storedCards;
};

}  // namespace standin
