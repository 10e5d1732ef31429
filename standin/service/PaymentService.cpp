#include "standin/service/PaymentService.h"

#include <charconv>
#include <utility>

#include "platform/host/Date.h"
#include "standin/Texts.h"
#include "standin/World.h"
#include "standin/windows/Clock.h"

namespace standin {
namespace {

constexpr std::string_view kIdPrefix = "PX";
constexpr size_t kFirstId = 1001;

bool HasCorrectCheckDigit(const std::string& card) {
    if (card.size() < 12 || card.find_first_not_of("0123456789") != std::string::npos) return false;
    int sum = 0;
    for (size_t place = 0; place < card.size(); ++place) {
        const int weighted = (card[card.size() - 1 - place] - '0') * (place % 2 == 1 ? 2 : 1);
        sum += weighted / 10 + weighted % 10;
    }
    return sum % 10 == 0;
}

// A day's batch closes at 15:00 in Pacific time, nine hours before the date changes there.
std::string OpenBatchId() {
    const Clock& clock = The<Clock>();
    const int hoursAheadOfUtc = 9 - (clock.IsDaylightTime(clock.Seconds()) ? 7 : 8);
    DateType32 day;
    day.Set(clock.Seconds() + hoursAheadOfUtc * 3600, DateType32::kUtc);
    return Printf("1%04d%02d%02d", day.GetYear(), day.GetMonth(), day.GetDay());
}

// In the host's numbering of payment-method types.
int32_t BrandOf(const std::string& card) {
    switch (card.front()) {
        case '3': return 2;
        case '6': return 3;
        case '4': return 5;
        default: return 4;
    }
}

std::string CardPresented(const GatewayFields& fields) {
    const std::string track = fields.Track2Data.value_or("");
    const size_t start = track.find_first_of("0123456789");
    if (start == std::string::npos) return fields.CCNumber.value_or("");
    return track.substr(start, track.find('=') - start);
}

void WriteApproval(const PaymentService::Entry& entry, GatewayFields& fields) {
    fields.TransactionID = entry.id;
    fields.ClientTxnID = "C" + entry.id;
    fields.AuthorizationNumber = "A" + entry.id.substr(kIdPrefix.size());
    fields.AVSStreet = fields.BillingAddress.value_or("").empty() ? "X" : "Y";
    fields.AVSZIP = fields.BillingZIP.value_or("").empty() ? "X" : "Y";
    fields.CardSecurityCodeMatchResult = "Y";
    fields.MerchantNumber = PaymentService::kMerchantNumber;
    fields.ReconBatchID = entry.batchId;
    fields.ReconGatewayTimestamp = static_cast<int32_t>(The<Clock>().Seconds());
    fields.ReconPaymentType = BrandOf(entry.card);
}

}  // namespace

bool PaymentService::Submit(PEXTxType type, int64_t cents, const std::string& customerId,
                            GatewayFields& fields) {
    Entry request{.type = type, .cents = cents, .card = CardPresented(fields)};
    if (type == PEXTxType::kCapture) request.originalId = fields.OriginalID.value_or("");
    if (type == PEXTxType::kCredit) request.originalId = fields.TransactionID.value_or("");
    if (const Entry* original = Find(request.originalId))
        request.card = original->card;
    else if (request.card.starts_with('x'))
        request.card = StoredCard(customerId);
    if (request.card == TestCard::kNoAnswer) return false;

    const Verdict verdict = Decide(request);
    fields.StatusCode = request.card == TestCard::kUnreadableAnswer ? "<html>" : std::to_string(verdict);
    fields.StatusMessage = verdict == kApproved ? "Approved" : "Declined";
    fields.TransactionID.reset();
    if (verdict == kApproved) {
        if (type == PEXTxType::kCapture) Find(request.originalId)->captured = true;
        WriteApproval(Book(std::move(request)), fields);
    }
    return true;
}

PaymentService::Verdict PaymentService::Decide(const Entry& request) const {
    const Entry* original = Find(request.originalId);
    const bool stands = original && !original->voided;
    if (request.type == PEXTxType::kCapture)
        return stands && original->type == PEXTxType::kAuthorize && !original->captured ? kApproved
                                                                                        : kCaptureRefused;
    if (!request.originalId.empty() && (!stands || request.cents > original->cents)) return kCreditRefused;
    if (!HasCorrectCheckDigit(request.card)) return kBadCardNumber;
    return request.card == TestCard::kDeclined ? kDeclined : kApproved;
}

PaymentService::Entry& PaymentService::Book(Entry entry) {
    entry.id = std::string(kIdPrefix) + std::to_string(kFirstId + m_ledger.size());
    entry.batchId = OpenBatchId();
    return m_ledger.emplace_back(std::move(entry));
}

bool PaymentService::StoreCard(const std::string& customerId, const std::string& card) {
    if (Decide({.card = card}) != kApproved) return false;
    m_storedCards[customerId] = card;
    return true;
}

std::optional<std::string> PaymentService::Void(const std::string& id) {
    Entry* entry = Find(id);
    if (!entry || entry->type == PEXTxType::kVoid || entry->voided || entry->captured) return std::nullopt;
    if (entry->type != PEXTxType::kAuthorize && entry->batchId != OpenBatchId()) return std::nullopt;
    entry->voided = true;
    return Book({.type = PEXTxType::kVoid, .cents = entry->cents, .card = entry->card, .originalId = id}).id;
}

const PaymentService::Entry* PaymentService::Find(const std::string& id) const {
    if (!id.starts_with(kIdPrefix)) return nullptr;
    size_t number = 0;
    std::from_chars(id.data() + kIdPrefix.size(), id.data() + id.size(), number);
    const size_t index = number - kFirstId;
    return index < m_ledger.size() && m_ledger[index].id == id ? &m_ledger[index] : nullptr;
}

PaymentService::Entry* PaymentService::Find(const std::string& id) {
    return const_cast<Entry*>(std::as_const(*this).Find(id));
}

int64_t PaymentService::NetCents() const {
    int64_t net = 0;
    for (const Entry& entry : m_ledger) {
        if (entry.voided) continue;
        if (entry.type == PEXTxType::kCharge || entry.type == PEXTxType::kCapture) net += entry.cents;
        if (entry.type == PEXTxType::kCredit) net -= entry.cents;
    }
    return net;
}

std::string PaymentService::StoredCard(const std::string& customerId) const {
    const auto found = m_storedCards.find(customerId);
    return found == m_storedCards.end() ? "" : found->second;
}

}  // namespace standin
