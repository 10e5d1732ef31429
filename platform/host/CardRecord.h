// HostLedger: the card-payment record of a transaction. It is saved with its transaction.
#pragma once

#include "platform/host/Date.h"
#include "platform/host/Enumerations.h"
#include "platform/shared/TString.h"

// A text that it gives lasts until that field changes.
class CARCreditCardPmtData {
public:
    // The values are explicit and skip 4. With a fixed underlying type a variable can hold any
    // int32_t, so a switch over it needs a path for numbers not listed.
    enum CreditCardTransactionType : int32_t {
        kNoOperation = 0,
        kCharge = 1,
        kCredit = 2,
        kAuthorization = 3,
        kCapture = 5,
        kVoid = 6,
    };
    // Zero is kPointOfSale, so a zero-initialised value does not mean unknown; set kUnknownOrigin
    // explicitly.
    enum CreditCardTxnOrigin : int32_t { kPointOfSale = 0, kMerchantService = 1, kUnknownOrigin = 2 };

    struct Fields;  // The host's data.

    // Keeps only the address, so the fields must outlive this object. Copies of the object point
    // at the same record, and a change through one shows in the others.
    explicit CARCreditCardPmtData(Fields& fields) : m_fields(&fields) {}

    // "x" for all but the last four characters.
    static Util::TString GetMaskedCreditCardNumber(const Util::TString& number);
    static bool IsMaskedCreditCardNumber(const Util::TString& number);
    // Works from the batch id that the caller passes, not from a record; the class has no stored
    // origin to read or set.
    static CreditCardTxnOrigin GetCreditCardTxnOrigin(const Util::TString& batchId);

    // 0 until the record has been saved.
    RecNum GetRecordNumber() const;
    // Makes it an empty record of the card service.
    HRESULT Reset();

    ReceivePaymentEnums::EPaymentType GetPaymentType() const;
    ReceivePaymentEnums::EPaymentStatus GetPaymentStatus() const;
    HRESULT SetPaymentStatus(ReceivePaymentEnums::EPaymentStatus status);
    CreditCardTransactionType GetCreditCardTransactionType() const;
    HRESULT SetCreditCardTransactionType(CreditCardTransactionType operation);
    ReceivePaymentEnums::EPEXTransactionMode GetTransactionMode() const;
    HRESULT SetTransactionMode(ReceivePaymentEnums::EPEXTransactionMode mode);
    DateType32 GetTransactionDate() const;
    HRESULT SetTransactionDate(DateType32 date);
    int32_t GetTxnAuthorizationTime() const;
    HRESULT SetTxnAuthorizationTime(int32_t authorizationTime);

    // The number is kept as it is given: callers mask it.
    const Util::TString& GetCreditCardNumber() const;
    HRESULT SetCreditCardNumber(const Util::TString& number);
    DateType32 GetExpirationDate() const;
    // DateType32 accepts dates that the calendar does not have, so it does not reject a bad expiry
    // by itself. It takes a year from 1 to 99 as 20yy: 27 becomes 2027.
    HRESULT SetExpirationDate(DateType32 expiry);
    const Util::TString& GetNameOnCard() const;
    HRESULT SetNameOnCard(const Util::TString& nameOnCard);
    const Util::TString& GetCreditCardAddress() const;
    HRESULT SetCreditCardAddress(const Util::TString& street);
    const Util::TString& GetCreditCardPostalCode() const;
    HRESULT SetCreditCardPostalCode(const Util::TString& postalCode);
    const Util::TString& GetCommercialCardCode() const;
    HRESULT SetCommercialCardCode(const Util::TString& commercialCode);

    // One of EPEXPaymentErrors.
    int32_t GetResultCode() const;
    // The parameter is a plain int32_t, so the compiler does not hold callers to the listed
    // errors.
    HRESULT SetResultCode(int32_t resultCode);
    const Util::TString& GetResultMessage() const;
    HRESULT SetResultMessage(const Util::TString& resultMessage);
    const Util::TString& GetAuthorizationCode() const;
    HRESULT SetAuthorizationCode(const Util::TString& authorizationCode);
    const Util::TString& GetCreditCardTransID() const;
    HRESULT SetCreditCardTransID(const Util::TString& transactionId);
    const Util::TString& GetPreviousCreditCardTransID() const;
    // To keep the old id when a new one replaces it, copy it here before calling
    // SetCreditCardTransID, because the text from GetCreditCardTransID lasts only until that field
    // changes.
    HRESULT SetPreviousCreditCardTransID(const Util::TString& previousTransactionId);
    const Util::TString& GetClientTxnID() const;
    HRESULT SetClientTxnID(const Util::TString& clientTxnId);
    const Util::TString& GetMerchantAccountNumber() const;
    HRESULT SetMerchantAccountNumber(const Util::TString& merchantNumber);
    ReceivePaymentEnums::EAVSStatus GetAVSStreetResult() const;
    HRESULT SetAVSStreetResult(ReceivePaymentEnums::EAVSStatus avsStreet);
    ReceivePaymentEnums::EAVSStatus GetAVSZipResult() const;
    HRESULT SetAVSZipResult(ReceivePaymentEnums::EAVSStatus avsZip);
    ReceivePaymentEnums::EAVSStatus GetCardSecurityCodeMatchResult() const;
    // Shares its type with the street and postal code results, so a mix-up of the three setters
    // still compiles.
    HRESULT SetCardSecurityCodeMatchResult(ReceivePaymentEnums::EAVSStatus securityCodeMatch);

    const Util::TString& GetEmvTxnAid() const;
    HRESULT SetEmvTxnAid(const Util::TString& emvAid);
    const Util::TString& GetEmvTxnTerminalId() const;
    HRESULT SetEmvTxnTerminalId(const Util::TString& emvTerminalId);
    const Util::TString& GetEmvTxnAppLabel() const;
    HRESULT SetEmvTxnAppLabel(const Util::TString& emvAppLabel);
    ReceivePaymentEnums::EPEXCardVerificationMethod GetEmvTxnCvm() const;
    HRESULT SetEmvTxnCvm(ReceivePaymentEnums::EPEXCardVerificationMethod emvCvm);
    ReceivePaymentEnums::EPEXCardEntryMode GetEmvTxnEntryMode() const;
    HRESULT SetEmvTxnEntryMode(ReceivePaymentEnums::EPEXCardEntryMode emvEntryMode);

    const Util::TString& GetReconBatchID() const;
    HRESULT SetReconBatchID(const Util::TString& batchId);
    int32_t GetTxnAuthorizationStamp() const;
    // Separate from SetTxnAuthorizationTime, though both take an int32_t; the compiler cannot tell
    // one value from the other.
    HRESULT SetTxnAuthorizationStamp(int32_t gatewayTimestamp);
    // The number of a PayMethod; 0 when the payment service has named none.
    int32_t GetPaymentGroupingCode() const;
    HRESULT SetPaymentGroupingCode(int32_t groupingCode);
    const Util::TString& GetPaymentMethodName() const;
    HRESULT SetPaymentMethodName(const Util::TString& methodName);
    // The funding status, date and query timestamp have getters only, so callers of this class can
    // read them but not change them.
    ZqEnumerations::ReconFundingStatusType GetFundingStatus() const;
    DateType32 GetFundingDate() const;
    int32_t GetFundingQueryTimestamp() const;

    // A null expiry date gives month 0 and year 0, so callers must handle 0 before using it as a
    // month.
    int GetExpirationMonth() const { return GetExpirationDate().GetMonth(); }
    int GetExpirationYear() const { return GetExpirationDate().GetYear(); }
    // Month and year are set by separate calls, each with its own result. Between them the date
    // can pair the new month with the old year; SetExpirationDate takes both at once.
    HRESULT SetExpirationMonth(int month);
    HRESULT SetExpirationYear(int year);

private:
    // Not owned: the class declares no destructor to free it. It is set from a reference, so it
    // starts out non-null.
    Fields* m_fields;
};
