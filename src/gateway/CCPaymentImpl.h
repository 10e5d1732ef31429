// The strategy that carries a card payment's operations to the payment service, and the settlement data
// that those operations leave in card records.
#pragma once

#include <memory>

#include "platform/host/Gateway.h"
#include "platform/host/Ledger.h"

class CreditCardPayment;

// An operation's result tells whether the exchange with the service went through. The service's
// verdict is the result code that the operation leaves in the owner's card record.
class ZQ_EXPORT CCPaymentImpl {
public:
    CCPaymentImpl(const CCPaymentImpl&) = delete;
    CCPaymentImpl& operator=(const CCPaymentImpl&) = delete;

    virtual HRESULT Charge() = 0;
    virtual HRESULT Credit() = 0;
    virtual HRESULT Void() = 0;
    virtual HRESULT SendCustomerPaymentData() { return S_OK; }
    virtual HRESULT Authorize() = 0;
    virtual HRESULT Capture() = 0;
    virtual Util::TString GetErrorString(HRESULT code) = 0;
    virtual ~CCPaymentImpl() = default;

    // ---- Settlement data (CCPaymentImplRecon.cpp). A missing target or card record is asserted, and the
    // answer is then zero, empty, false or E_FAIL.

    struct ReconFundingDisplayInfoTag {
        ZqEnumerations::ReconFundingStatusType fundingStatus{};
        DateType32 batchDate;
        DateType32 fundingDate;
        int32_t fundingQueryTimestamp = 0;
        PayMethod paymentType{};
    };

    // Whether the payment's batch is the one that the service is still filling.
    static bool AbleToVoidTransactionOnline(CTransaction* transaction);

    static Util::TString GetBatchIDFromTarg(TargType* target);
    static uint32_t GetBatchDateInYYYYMMDDfromTarg(TargType* target);
    static int GetEmvEntryMode(TargType* target);
    static int GetEmvTxnCvm(TargType* target);
    static Util::TString GetEmvTxnAid(TargType* target);
    static Util::TString GetEmvTxnAppLabel(TargType* target);
    static Util::TString GetEmvTxnTerminalId(TargType* target);
    static ZqEnumerations::ReconFundingStatusType GetFundingStatusFromTarg(TargType* target);
    static int32_t GetGatewayTimestampFromTarg(TargType* target);
    // From the terminal or from the gateway, as the form of the batch id says.
    static int32_t GetTxnTimeFromTarg(TargType* target);
    static PayMethod GetPaymentTypeFromTarg(TargType* target);
    static PayMethod GetPaymentTypeFromJournalEntryTarg(TargType* target);
    // Lasts while the record keeps that name.
    static const char* GetPaymentMethodNameFromJournalEntryTarg(TargType* target);
    // Fields that `status` has no use for keep their values. E_FAIL also for a status that has nothing to
    // show, and for a batch without a date.
    static HRESULT GetReconFundingDisplayInfoFromTarg(TargType* target, ReconFundingDisplayInfoTag& info,
                                                      ZqEnumerations::ReconFundingStatusType status);
    // Adds the attribute if need be. A failure is silent.
    static void SetGatewayTimestampIntoDepositTarg(CDepositTarget* line, int32_t timestamp);

    // These answer 1 or 0.
    static int32_t TargIsPaymentWithoutPaymentMethod(TargType* target);
    static int32_t TargRepresentsZqmsTransaction(TargType* target);
    static int32_t TargRepresentsTerminalDownloadBatch(TargType* target);

protected:
    explicit CCPaymentImpl(CreditCardPayment* payment) : m_thePayment(payment) {}

    // ---- The owner's card record. Without one, each of these asserts and gives E_FAIL. The card number
    // is masked on its way in.

    HRESULT put_CCNumber(const char* number);
    HRESULT put_ExpirationDate(DateType32 expiry);
    HRESULT put_NameOnCard(const char* name);
    HRESULT put_BillingAddress(const char* street);
    HRESULT put_BillingZIP(const char* postalCode);
    HRESULT put_AuthorizationNumber(const char* number);
    HRESULT put_TransactionID(const char* id);
    HRESULT put_OriginalID(const char* id);
    HRESULT put_AVSStreet(const char* answer);
    HRESULT put_AVSZIP(const char* answer);
    HRESULT put_CardSecurityCodeMatchResult(const char* answer);
    HRESULT put_StatusCode(int16_t code);
    HRESULT put_StatusMessage(const char* message);
    HRESULT put_TransactionMode(int16_t mode);
    HRESULT put_TransactionType(CARCreditCardPmtData::CreditCardTransactionType type);
    HRESULT put_MerchantNumber(const char* number);
    HRESULT put_CommercialCardCustomerCode(const char* code);
    HRESULT put_ReconBatchID(const char* id);
    HRESULT put_ReconGatewayTimestamp(int32_t timestamp);
    HRESULT put_ReconPaymentType(int32_t type);
    HRESULT put_ClientTxnID(const char* id);
    HRESULT put_EmvTxnAid(const char* id);
    HRESULT put_EmvTxnTerminalId(const char* id);
    HRESULT put_EmvTxnAppLabel(const char* label);
    HRESULT put_EmvTxnCvm(int32_t method);
    HRESULT put_EmvTxnEntryMode(int32_t mode);
    // Empty without a record.
    const char* get_CommercialCardCustomerCode() const;

    // Kept for the whole company, for its printed receipts.
    static HRESULT put_EmvTxnMerchantAddress(const char* address);

    CreditCardPayment* const m_thePayment;
};

// The strategy must not outlive its owner.
std::unique_ptr<CCPaymentImpl> CreatePaymentImpl(CreditCardPayment* owner);
