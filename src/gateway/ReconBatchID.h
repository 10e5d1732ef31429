// The id of the batch in which the payment service settles a card payment.
#pragma once

#include "platform/host/Date.h"
#include "platform/shared/TString.h"

// An id has one of two forms, which the host tells apart: a point-of-sale id holds a UTC timestamp,
// a merchant-service id is a number that ends in YYYYMMDD. A malformed field reads as 0.
class ZQ_EXPORT CPEXReconBatchID {
public:
    static const int kBatchCutoffHourPacificTime;
    static const int kZQMSBatchIDDateIndex;
    static const int kPOSBatchIDDateIndex;
    static const int kBatchIDDateLength;
    static const int kBatchIDYearLength;
    static const int kBatchIDMonthLength;
    static const int kBatchIDDayLength;
    static const int kBatchIDHourLength;
    static const int kBatchIDMinuteLength;

    explicit CPEXReconBatchID(Util::TString text);
    CPEXReconBatchID(const CPEXReconBatchID& other);
    CPEXReconBatchID& operator=(const CPEXReconBatchID& other);
    ~CPEXReconBatchID();

    // A point-of-sale date is in the computer's time zone. E_FAIL and the null date when there is none.
    HRESULT GetBatchDate(DateType32& date) const;
    // "YYYYMMDD" as it stands in the id; empty for an id of neither form.
    Util::TString GetBatchDateString() const;
    // Both are 0 unless the id has the merchant-service form.
    uint32_t GetNumericBatchID() const;
    uint32_t GetZQMSBatchDateInYYYYMMDDfromBatchID() const;

    // YYYYMMDD of the batch that is being filled: today in Pacific time, tomorrow from the cut-off on.
    static uint32_t getPartialBatchIDDate();

private:
    Util::TString m_text;
};
