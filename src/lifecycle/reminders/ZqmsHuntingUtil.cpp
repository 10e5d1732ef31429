/*
 * Answers the host's questions about waiting payments from two sources: the delivered message of
 * each feature, whose body ReminderBody parses, and a small persisted state. That state holds an
 * interim mark and the date of the last reminder for each feature, and a stamp for the channel.
 * When the present reminder can be read, its date is compared with the stored one before the mark
 * is read; a new date is recorded and clears the mark. Totals then leave out a feature whose mark
 * is still set, and its remind line shows zero. The channel functions ask the delivery service
 * instead.
 */
#include "src/lifecycle/reminders/ZqmsHuntingUtil.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "platform/shared/Numbers.h"
#include "src/gateway/ReconProperties.h"
#include "src/lifecycle/DeliveredMessages.h"
#include "src/lifecycle/reminders/ReminderBody.h"
#include "src/support/Format.h"

using Feature = ZqmsHuntableFeature;
using Util::TString;

namespace {

// Persisted names: their spelling must stay. A feature's interim mark, which whoever downloads its payments
// sets, has the feature's message id as its key.
constexpr const char* kStateTable = "Corvex:ZQMS:Hunting";
constexpr int kStateItem = 1;
constexpr const char* kDateKeySuffix = "_last_updated";
constexpr const char* kChannelStampKey = "LastUpdate";

constexpr size_t kStampSize = 99;
constexpr int32_t kSupersededFlag = 1;

// Empty for a value that is not stored. Nothing when the store fails, which must not pass for a change.
std::optional<std::string> ReadState(const TString& key) {
    // This result is let through with the untouched variant, so a key never written reads as empty
    // text, while another failure gives nothing.
    constexpr HRESULT kNoSuchKey = E_INVALIDARG;
    _variant_t value;
    const HRESULT result = GetZqmsReconProperty(kStateTable, key.c_str(), kStateItem, value);
    if (FAILED(result) && result != kNoSuchKey) return std::nullopt;
    return value.ToText();
}

void WriteState(const TString& key, const TString& text) {
    try {
        SetZqmsReconProperty(kStateTable, key.c_str(), kStateItem, _variant_t(text.c_str()));
    } catch (const _com_error&) {
        // The state stays as it was.
    }
}

// A failed read counts as no difference, so a store that is down neither shows a mark nor makes a
// date look new.
bool StateDiffers(const TString& key, const TString& text) {
    const std::optional<std::string> stored = ReadState(key);
    return stored && text != *stored;
}

bool HasInterimMark(const Feature& feature) {
    return StateDiffers(feature.GetMessageID(), "");
}

// Compares names rather than addresses, since a caller can construct a feature of its own outside
// the table.
bool IsSame(const Feature& a, const Feature& b) {
    return a.GetShortName() == b.GetShortName();
}

// The member pointer picks the getter to compare by. What is found points into the static table,
// so nobody frees it; on failure *found is left as it was.
HRESULT FindFeature(const TString& (Feature::*field)() const, std::string_view value, const Feature** found) {
    for (const Feature& feature : Feature::HuntableFeatureTable()) {
        if ((feature.*field)() != value) continue;
        *found = &feature;
        return S_OK;
    }
    return E_FAIL;
}

void RetireOldHuntingMessage() {
    ComPtr<IMessage> old;
    if (SUCCEEDED(FindDeliveredMessage(ZqmsHuntingUtil::OldHuntingMessageID(), old)))
        old->put_Flag(kSupersededFlag);
}

// A text that is too long for the buffer ends in an ellipsis.
void CopyAbridged(std::string text, char* buffer, size_t size) {
    // With a buffer of 81, a text of 80 characters fits with its terminator, while one of 81 keeps
    // its first 77 and gets the dots, 80 in all. For a text that is cut, the size must be at least
    // 4, or the subtraction wraps.
    constexpr std::string_view kEllipsis = "...";
    if (text.size() >= size) text.replace(size - 1 - kEllipsis.size(), std::string::npos, kEllipsis);
    std::copy_n(text.c_str(), text.size() + 1, buffer);
}

// Sums are made in 64 bits and clamped here: 2147483647 plus 1 stays 2147483647 instead of
// overflowing.
int32_t Saturated(int64_t number) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(number, Limits::min(), Limits::max()));
}

}  // namespace

// ---- Counts and amounts.

HRESULT ZqmsHuntingUtil::GetOnlinePaymentsData(const Feature& feature, int32_t* count, BalType* amount,
                                               bool* interim) {
    if (IsSame(feature, Feature::Olmet()))
        return GetOnlinePaymentsDataForOlmetfeature(count, amount, interim);

    ComPtr<IMessage> message;
    TString date;
    // A missing or unreadable message leaves count and amount alone, and the mark is then read as
    // it stands, because there is no date to check it against.
    HRESULT result = FindDeliveredMessage(feature.GetMessageID().c_str(), message);
    if (SUCCEEDED(result)) result = GetOnlinePaymentsDataGivenMessage(message.Get(), count, amount, date);
    *interim = SUCCEEDED(result) ? InterimDownloadOccurredForFeature(feature, date) : HasInterimMark(feature);
    return result;
}

HRESULT ZqmsHuntingUtil::GetOnlinePaymentsDataForFeatures(const char* const shortNames[], int names,
                                                          int32_t* total, BalType* sum) {
    *total = 0;
    *sum = {};
    for (int i = 0; i < names; ++i) {
        const Feature* feature = nullptr;
        if (FAILED(GetHuntableFeatureGivenShortName(shortNames[i], &feature))) continue;
        int32_t count = 0;
        BalType amount;
        bool interim = false;
        if (FAILED(GetOnlinePaymentsData(*feature, &count, &amount, &interim)) || interim) continue;
        *total = Saturated(int64_t{*total} + count);
        *sum += amount;
    }
    // Success even if each name was skipped; the sums are then zero.
    return S_OK;
}

HRESULT ZqmsHuntingUtil::GetOnlinePaymentsDataForTransactionalFeatures(int32_t* total, BalType* sum) {
    constexpr const char* kTransactional[] = {"Vrendle", "Dask", "Tressan"};
    return GetOnlinePaymentsDataForFeatures(kTransactional, std::size(kTransactional), total, sum);
}

HRESULT ZqmsHuntingUtil::GetOnlinePaymentsDataForOlmetfeature(int32_t* count, BalType* amount,
                                                              bool* interim) {
    *count = 0;
    *amount = {};
    *interim = false;
    return S_OK;
}

HRESULT ZqmsHuntingUtil::GetOnlinePaymentsDataGivenMessage(IMessage* message, TString& date) {
    int32_t count = 0;
    BalType amount;
    return GetOnlinePaymentsDataGivenMessage(message, &count, &amount, date);
}

HRESULT ZqmsHuntingUtil::GetOnlinePaymentsDataGivenMessage(IMessage* message, int32_t* count) {
    const auto body = ReminderBody::Parse(MessageBody(message));
    if (!body) return E_FAIL;
    *count = body->count;
    return S_OK;
}

HRESULT ZqmsHuntingUtil::GetOnlinePaymentsDataGivenMessage(IMessage* message, int32_t* count, BalType* amount,
                                                           TString& date) {
    const auto body = ReminderBody::Parse(MessageBody(message));
    if (!body || !body->amount) return E_FAIL;
    *count = body->count;
    *amount = *body->amount;
    date = body->date;
    return S_OK;
}

// ---- Messages.

void ZqmsHuntingUtil::BuildRemindLineForZqmsHunting(IMessage* message, char* name, char* second, char* amount,
                                                    TString& action) {
    const Feature* feature = nullptr;
    int32_t count = 0;
    BalType waiting;
    TString date;
    // Both reads must succeed before an output or the old message is touched, which is why the
    // count is fetched although the line does not show it.
    if (FAILED(GetHuntableFeatureGivenMessage(message, &feature)) ||
        FAILED(GetOnlinePaymentsDataGivenMessage(message, &count, &waiting, date)))
        return;
    // Only a reminder that can be shown may take the place of the old one.
    if (IsSame(*feature, Feature::Tressan())) RetireOldHuntingMessage();

    CopyAbridged(feature->GetLongName().str(), name, kRemindNameSize);
    action = MessageAction(message);
    // Stays "0.00" if payments were downloaded since the reminder, so that the line shows no stale
    // amount.
    char money[kMoneyTextSize] = "0.00";
    if (!InterimDownloadOccurredForFeature(*feature, date)) Money2Str(money, waiting, kMoneyZeroForNoValue);
    CopyAbridged(money, amount, kMoneyTextSize);
    *second = '\0';
}

// The order matters: the interim check needs the feature that the first part finds, and it can
// record a new date and clear the mark, so this question may write to the state.
bool ZqmsHuntingUtil::IsMessageOfDownloadableFeature(IMessage* message) {
    const Feature* feature = nullptr;
    int32_t count = 0;
    return SUCCEEDED(GetHuntableFeatureGivenMessage(message, &feature)) &&
           !InterimDownloadOccurredForFeature(*feature, message) && !IsSame(*feature, Feature::Olmet()) &&
           SUCCEEDED(GetOnlinePaymentsDataGivenMessage(message, &count)) && count > 0;
}

bool ZqmsHuntingUtil::IsOldHuntingMessage(IMessage* message) {
    return MessageName(message) == OldHuntingMessageID();
}

HRESULT ZqmsHuntingUtil::GetHuntableFeatureGivenMessage(IMessage* message, const Feature** feature) {
    return FindFeature(&Feature::GetMessageID, MessageName(message), feature);
}

HRESULT ZqmsHuntingUtil::GetHuntableFeatureGivenShortName(const char* shortName, const Feature** feature) {
    // A null name must be caught here, since making a string_view from it is undefined behaviour.
    return shortName ? FindFeature(&Feature::GetShortName, shortName, feature) : E_FAIL;
}

// ---- Interim downloads.

bool ZqmsHuntingUtil::InterimDownloadOccurredForFeature(const Feature& feature, const TString& date) {
    // The refresh has to come first. With "A" stored, a mark set and a reminder dated "B", it
    // stores "B" and clears the mark, so the answer is false; a mark set later under "B" then
    // gives true.
    EnsureLatestInterimStateForFeature(feature, date);
    return HasInterimMark(feature);
}

bool ZqmsHuntingUtil::InterimDownloadOccurredForFeature(const Feature& feature, IMessage* message) {
    TString date;
    if (FAILED(GetOnlinePaymentsDataGivenMessage(message, date))) return HasInterimMark(feature);
    return InterimDownloadOccurredForFeature(feature, date);
}

void ZqmsHuntingUtil::EnsureLatestInterimStateForFeature(const Feature& feature) {
    ComPtr<IMessage> message;
    TString date;
    if (SUCCEEDED(FindDeliveredMessage(feature.GetMessageID().c_str(), message)) &&
        SUCCEEDED(GetOnlinePaymentsDataGivenMessage(message.Get(), date)))
        EnsureLatestInterimStateForFeature(feature, date);
}

void ZqmsHuntingUtil::EnsureLatestInterimStateForFeature(const Feature& feature, const TString& date) {
    if (HaveNewHuntingDataForFeature(feature, date)) ClearInterimHuntingStateForFeature(feature);
}

bool ZqmsHuntingUtil::HaveNewHuntingDataForFeature(const Feature& feature, const TString& date) {
    const TString key = feature.GetMessageID() + kDateKeySuffix;
    // A reminder without a date matches a key never written, so it does not count as new and
    // clears nothing.
    if (!StateDiffers(key, date)) return false;
    WriteState(key, date);
    return true;
}

void ZqmsHuntingUtil::ClearInterimHuntingStateForFeature(const Feature& feature) {
    // Empty text is what HasInterimMark takes for no mark, so the key need not be deleted.
    WriteState(feature.GetMessageID(), "");
}

// ---- The channel.

bool ZqmsHuntingUtil::HasHuntingChannelBeenUpdated(const TString& stamp) {
    // Only compares; unlike a feature's date, the stamp is not recorded here, so asking again
    // gives the same answer until the stored one is changed elsewhere.
    return StateDiffers(kChannelStampKey, stamp);
}

void ZqmsHuntingUtil::FillLastUpdatedString(TString& text) {
    TString stamp;
    FillRawLastUpdatedString(stamp);
    text.TStringEmpty();

    // A stamp begins "year_month_day_".
    std::string_view rest = stamp;
    // From "2024_5_17_" the loop takes 2024, 5 and 17, each with its underscore, and the format
    // pads month and day to "05/17/2024". A stamp that lacks the third underscore leaves the text
    // empty.
    int32_t numbers[3] = {};
    for (int32_t& number : numbers) {
        const std::optional<int64_t> read = TakeInteger(rest);
        if (!read || !TakePrefix(rest, "_")) return;
        number = Saturated(*read);
    }
    const auto [year, month, day] = numbers;
    text = Format("%02d/%02d/%d", month, day, year);
}

void ZqmsHuntingUtil::FillRawLastUpdatedString(TString& text) {
    char stamp[kStampSize + 1] = {};
    const HRESULT result =
        DeliverySystemServiceManager::GetLastUpdate(HuntingMessageChannelName(), stamp, kStampSize);
    text = SUCCEEDED(result) ? stamp : "";
}

bool ZqmsHuntingUtil::AutomaticUpdateTurnedOff() {
    bool enabled = false;
    // If the service cannot answer, updates count as turned off.
    return FAILED(DeliverySystemServiceManager::GetGlobalBackgroundDownloadEnabled(&enabled)) || !enabled;
}

bool ZqmsHuntingUtil::ServiceChannelTurnedOff() {
    using Channel = DeliverySystemServiceManagerChannel;
    // Here a failure counts as not turned off, the reverse of the global question. The query names
    // no channel, so the channel must be selected first, and this function leaves it selected.
    bool enabled = true;
    return SUCCEEDED(Channel::SetCurrentChannel(HuntingMessageChannelName())) &&
           SUCCEEDED(Channel::GetChannelBackgroundDownloadEnabled(&enabled)) && !enabled;
}

const char* ZqmsHuntingUtil::HuntingMessageChannelName() {
    return "Message";
}

const char* ZqmsHuntingUtil::OldHuntingMessageID() {
    return "VLD.Payments.ReceivePayment";
}

// ---- Fixed answers.

bool ZqmsHuntingUtil::NoCCDepositsTotalAvailable() {
    return true;
}

bool ZqmsHuntingUtil::NoOnlinePaymentsTotalAvailable() {
    return true;
}

bool ZqmsHuntingUtil::HuntingTotalTooBigToDisplay(const BalType&) {
    return false;
}

bool ZqmsHuntingUtil::HuntingTotalTooBigToDisplayCents(const BalType&) {
    return false;
}

void ZqmsHuntingUtil::FillLastUpdatedHovertext(TString&) {}
