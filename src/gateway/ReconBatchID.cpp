/*
 * Finds the settlement day in a batch id, and works out the day of the batch now being filled. The
 * host classifies the id's text anew for each query, and the answer decides between cutting out a
 * timestamp at a fixed position and doing arithmetic on the id's number. GetBatchDate converts a
 * point-of-sale timestamp to local time while GetBatchDateString returns its digits untouched, so
 * the two can differ by a day. The date of the partial batch depends on the clock alone.
 */
#include "src/gateway/ReconBatchID.h"

#include <algorithm>

#include "platform/host/CardRecord.h"
#include "platform/shared/Numbers.h"
#include "platform/windows/Time.h"

const int CPEXReconBatchID::kBatchCutoffHourPacificTime = 15;
const int CPEXReconBatchID::kZQMSBatchIDDateIndex = 1;
const int CPEXReconBatchID::kPOSBatchIDDateIndex = 3;
const int CPEXReconBatchID::kBatchIDDateLength = 8;
const int CPEXReconBatchID::kBatchIDYearLength = 4;
const int CPEXReconBatchID::kBatchIDMonthLength = 2;
const int CPEXReconBatchID::kBatchIDDayLength = 2;
const int CPEXReconBatchID::kBatchIDHourLength = 2;
const int CPEXReconBatchID::kBatchIDMinuteLength = 2;

namespace {

using Record = CARCreditCardPmtData;

constexpr int64_t kSecondsPerHour = 3600;

uint32_t NumberOf(std::string_view text) {
    return static_cast<uint32_t>(TakeInteger(text).value_or(0));
}

// Empty when the text is too short.
std::string_view From(std::string_view text, size_t index) {
    return text.substr(std::min(index, text.size()));
}

DateType32 PointOfSaleDate(std::string_view id) {
    std::string_view rest = From(id, CPEXReconBatchID::kPOSBatchIDDateIndex);
    // Each call cuts its field off the front of `rest`, so the calls must run in the order of the
    // digits. Braced initialisers are evaluated left to right, which guarantees it: "202403152230"
    // yields 2024, 3, 15, 22 and 30.
    const auto take = [&rest](size_t length) {
        const auto field = static_cast<WORD>(NumberOf(rest.substr(0, length)));
        rest = From(rest, length);
        return field;
    };
    const SYSTEMTIME utc{.wYear = take(CPEXReconBatchID::kBatchIDYearLength),
                         .wMonth = take(CPEXReconBatchID::kBatchIDMonthLength),
                         .wDay = take(CPEXReconBatchID::kBatchIDDayLength),
                         .wHour = take(CPEXReconBatchID::kBatchIDHourLength),
                         .wMinute = take(CPEXReconBatchID::kBatchIDMinuteLength)};
    SYSTEMTIME local;
    // Fields that form no valid time, such as the zeros of an id that is too short, cannot be
    // converted and are passed on as they were read.
    if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) local = utc;
    return {local.wMonth, local.wDay, local.wYear};
}

}  // namespace

CPEXReconBatchID::CPEXReconBatchID(Util::TString text) : m_text(std::move(text)) {}
CPEXReconBatchID::CPEXReconBatchID(const CPEXReconBatchID&) = default;
CPEXReconBatchID& CPEXReconBatchID::operator=(const CPEXReconBatchID&) = default;
CPEXReconBatchID::~CPEXReconBatchID() = default;

HRESULT CPEXReconBatchID::GetBatchDate(DateType32& date) const {
    if (Record::GetCreditCardTxnOrigin(m_text) == Record::kPointOfSale) {
        date = PointOfSaleDate(m_text);
    } else {
        const auto number = static_cast<int>(GetZQMSBatchDateInYYYYMMDDfromBatchID());
        // 20240315 splits into month 202403 % 100 = 3, day 15 and year 2024. An id of neither form
        // gives the number 0 and so a date of zeros, which the test below reports as E_FAIL.
        date.Set(number / 100 % 100, number % 100, number / 10000);
    }
    return date.IsZero() ? E_FAIL : S_OK;
}

Util::TString CPEXReconBatchID::GetBatchDateString() const {
    switch (Record::GetCreditCardTxnOrigin(m_text)) {
        case Record::kPointOfSale: return From(m_text, kPOSBatchIDDateIndex).substr(0, kBatchIDDateLength);
        case Record::kMerchantService:
            return From(m_text, kZQMSBatchIDDateIndex).substr(0, kBatchIDDateLength);
        default: return {};
    }
}

uint32_t CPEXReconBatchID::GetNumericBatchID() const {
    return Record::GetCreditCardTxnOrigin(m_text) == Record::kMerchantService ? NumberOf(m_text) : 0;
}

uint32_t CPEXReconBatchID::GetZQMSBatchDateInYYYYMMDDfromBatchID() const {
    // Keeps the last eight digits: 120240315 becomes 20240315.
    return GetNumericBatchID() % 100'000'000;
}

uint32_t CPEXReconBatchID::getPartialBatchIDDate() {
    // The computer's own daylight state stands in for that of the Pacific coast.
    TIME_ZONE_INFORMATION zone;
    const int hoursBehindUtc = GetTimeZoneInformation(&zone) == TIME_ZONE_ID_DAYLIGHT ? 7 : 8;
    int64_t pacific = GetZQSystemTime() - hoursBehindUtc * kSecondsPerHour;
    // In winter 22:30 UTC is 14:30 Pacific and still belongs to today, while 23:00 UTC is 15:00
    // and goes to tomorrow. Adding a day in seconds lets the date conversion handle the ends of
    // months and years.
    if (SystemTimeAndTimeTConverter::gmtime(pacific).tm_hour >= kBatchCutoffHourPacificTime)
        pacific += 24 * kSecondsPerHour;

    DateType32 date;
    // The seconds are already shifted to Pacific time, so they are read as UTC to keep a second
    // shift from being applied.
    date.Set(pacific, DateType32::kUtc);
    return date.GetYear() * 10000 + date.GetMonth() * 100 + date.GetDay();
}
