// A card payment, and the static card rules, service checks and addresses that the host and the rest of
// the component share. User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/host/CardRecord.h"
#include "platform/host/Names.h"
#include "src/payments/ReceivePayment.h"

class CCPaymentImpl;
class ZQWebBrowser;
enum class PEXTxType : int32_t;
struct FormObjTag;
struct FormWinTag;

// The full card number lives only here; the transaction's card record holds its mask. A member that needs
// the card record asserts when there is none, and then gives an empty value or changes nothing.
class ZQ_EXPORT CreditCardPayment : public ReceivePayment {
public:
    using EPEXTxnAttrIndex = ReceivePaymentTypes::EPEXTxnAttrIndex;

    enum ECreditCardType : int32_t {
        kUnknownCard = 0,
        kAmericanExpress = 1,
        kVisa = 2,
        kMasterCard = 3,
        kDiscover = 4
    };

    explicit CreditCardPayment(CTransaction* transaction);
    // Serves only SendCustomerPaymentDataOnline.
    explicit CreditCardPayment(CName* customer);
    // Each payment has a gateway strategy of its own, which is not copied.
    CreditCardPayment(const CreditCardPayment& other);
    CreditCardPayment& operator=(const CreditCardPayment& other);
    ~CreditCardPayment() override;

    // ---- Operations. The result is that of the exchange with the payment service, so it is not negative
    // for a decline: GetTransactionStatus tells the verdict.

    // Authorises, captures or charges, as the transaction's state asks. Uses neither argument.
    HRESULT Send(char* source, bool* done) override;
    HRESULT Verify() const override;
    // A void that leaves the payment's status alone.
    HRESULT Reverse() override;
    HRESULT Credit() override;
    HRESULT Void() override;
    HRESULT GetReceipt(Util::TString transactionId, bool* done) override;
    Util::TString GetErrorString(HRESULT code) override;
    HRESULT SendCustomerPaymentDataOnline() override;

    // The card record's result code; kApproved without a record.
    ReceivePaymentTypes::EPEXPaymentErrors GetTransactionStatus() const;
    bool IsSwipePayment() const;

    static bool IsNewAuthorization(CTransaction* transaction);
    static bool IsSavedUnprocessedAuthorization(CTransaction* transaction);
    static bool IsProcessedAuthorization(CTransaction* transaction);
    static bool IsProcessedCapture(CTransaction* transaction);
    static bool IsSavedProcessedCapture(CTransaction* transaction);
    // The date that a receipt shows.
    static DateType32 GetTransactionTime(CTransaction& transaction);

    // ---- What the form knows and the transaction does not.

    Util::TString GetCreditCardNumber() const { return m_entered.number; }
    void SetCreditCardNumber(Util::TString number) { m_entered.number = std::move(number); }
    Util::TString GetTrack2Data() const { return m_entered.track2; }
    void SetTrack2Data(Util::TString data) { m_entered.track2 = std::move(data); }
    Util::TString GetICCRequestData() const { return m_entered.iccRequest; }
    void SetICCRequestData(Util::TString data) { m_entered.iccRequest = std::move(data); }
    Util::TString GetKsn() const { return m_entered.ksn; }
    void SetKsn(Util::TString ksn) { m_entered.ksn = std::move(ksn); }
    Util::TString GetSwipeMode() const { return m_entered.swipeMode; }
    void SetSwipeMode(Util::TString mode) { m_entered.swipeMode = std::move(mode); }
    bool GetStoreCardConsent() const { return m_entered.storeCardConsent; }
    void SetStoreCardConsent(bool consent) { m_entered.storeCardConsent = consent; }
    int32_t GetStoreCardConsentSource() const { return m_entered.storeCardConsentSource; }
    void SetStoreCardConsentSource(int32_t source) { m_entered.storeCardConsentSource = source; }

    void SetSalesTax(const BalType& tax) { m_entered.salesTax = tax; }
    bool HaveSalesTax() const { return m_entered.salesTax.HasValue() && !m_entered.salesTax.IsZero(); }
    uint32_t GetSalesTaxDollars() const { return static_cast<uint32_t>(m_entered.salesTax.GetDollars()); }
    uint8_t GetSalesTaxCents() const { return m_entered.salesTax.GetCents(); }

    // ---- What the gateway asks. A text lasts until its field changes.

    BalType get_Amount() const;
    const char* get_BillingAddress() const;
    const char* get_BillingZIP() const;
    ReceivePaymentTypes::EAVSStatus get_CardSecurityCodeMatchResult() const;
    const char* get_ClientTxnID() const;
    const char* get_Comment() const;
    DateType32 get_ExpDate() const;
    const char* get_NameOnCard() const;
    const char* get_OriginalID() const;
    const char* get_TransactionID() const;
    // The transaction's number, or the time of the first call while it has none.
    uint32_t get_ZanquillID();

    // ---- Card numbers (CreditCardPaymentNumbers.cpp).

    // The MasterCard numbers that begin with 2.
    static const int MASTERCARDCCNUM_RANGE_LENGTH;
    static const int MASTERCARDCCNUM_STARTING_RANGE;
    static const int MASTERCARDCCNUM_ENDING_RANGE;

    // By the leading digits alone.
    static ECreditCardType GetCreditCardType(const Util::TString& number);
    // Joins groups that blanks divide, and hides all but the last four characters.
    static Util::TString GetMaskedCreditCardNumber(const Util::TString& number);
    Util::TString GetCreditCardNumberFromTxn() const;
    Util::TString GetMaskedCreditCardNumberFromTxn() const;
    // The payment's own number, or else the record's.
    Util::TString GetCreditCardNumberEx() const;
    Util::TString GetMaskedCreditCardNumberEx() const;

    // ---- The customer's stored card (CreditCardPaymentCustomer.cpp).

    // Completes the card record and the payment from the customer. `number` is what the user entered, if
    // anything. Gives kCardNumberMismatch when the record shows another card than the customer has stored.
    HRESULT PrefillPaymentRecord(CName& customer, CTransaction& transaction, const Util::TString& number);
    // Stores the card on the customer, if the payer agreed.
    HRESULT MakeDefaultPayment(CTransaction& transaction, CName& customer);

    // The host calls these when a customer was saved in his form; they store his card with the service.
    static void MaybeGoOnlineToSaveSensitiveCreditCardData(EdListTag* list, CAbstractEdListElement* element,
                                                           FormWinTag* form);
    static void GoOnlineToSaveSensitiveCreditCardData(FormWinTag* form, CName* customer, bool reportCancel);

    // ---- Payment methods (CreditCardPaymentMethods.cpp). A search that finds none gives the empty method;
    // a name is cut to its buffer.

    static constexpr size_t kEmvEntryModeTextSize = 14;
    static constexpr size_t kMethodNameSize = 100;

    static PayMethod MapCreditCardTypeToPayMethType(ECreditCardType brand);
    static CARCreditCardPmtData::CreditCardTransactionType MapTransactionType(PEXTxType operation);
    // `text` holds at least kEmvEntryModeTextSize characters.
    static void GetEmvEntryModeStringToDisplay(ReceivePaymentTypes::EPEXCardEntryMode mode, char* text);
    static HRESULT GetCanonicalPaymentMethodName(ECreditCardType brand, char* name, size_t size);
    static HRESULT GetCanonicalPaymentMethodName(PayMethod type, char* name, size_t size);

    // The preferred method of the customer or, for a job without one, of the nearest parent that has one.
    static CPayMeth FindPaymentMethod(const CName& customer);
    static CPayMeth GetActivePaymentMethodOfName(const char* name);
    static CPayMeth GetFirstPaymentMethodOfType(ECreditCardType brand);
    static CPayMeth GetFirstPaymentMethodOfType(PayMethod type);
    static CPayMeth GetFirstPaymentMethodOfCreditCardType();

    // The brand that the service reported (`grouping`) holds over that of the transaction's method
    // (`methodType`); `type` and `name` are the outcome.
    static HRESULT GetPaymentMethodDataFromOnlineTransaction(CTransaction* transaction, PayMethod* type,
                                                             PayMethod* methodType, PayMethod* grouping,
                                                             char* name, size_t size);
    static void MaybeReviseOnlineServerAttributes(CTransaction* transaction, PayMethod type,
                                                  PayMethod previousType, const char* name);
    // Notes the brand in the card record, and gives the method that the transaction should move to.
    static CPayMeth ReturnPaymentMethodFromRevisedOnlineTransaction(CTransaction* transaction);
    static HRESULT SetPaymentMethodFromOnlineTransaction(CTransaction* transaction);

    static void FilterPaymentMethodDropdown(FormObjTag* field);
    static void FilterCreditDebitPaymentMethodDropdown(FormObjTag* field);
    static void FilterCreditDebitCustomTypeDropdown(FormObjTag* field);
    static void UnfilterPaymentMethodDropdown(FormObjTag* field);

    // ---- Payment fields (CreditCardPaymentFields.cpp). An index out of range gives E_INVALIDARG.

    static HRESULT CreateField(CAttributeContainer& container, const CName& customer, EPEXTxnAttrIndex index);
    static HRESULT CreateField(CTransaction& transaction, EPEXTxnAttrIndex index);
    static HRESULT CreateField(CName& customer, const char* name);
    static HRESULT InitializeField(CAttributeContainer& container, const CName& customer,
                                   EPEXTxnAttrIndex index);
    static HRESULT InitializeField(CTransaction& transaction, EPEXTxnAttrIndex index);
    static HRESULT InitializeField(CName& customer, const char* name);
    // Fields that exist are passed over; when the last one does, the result is kAttributeExists.
    static HRESULT CreateFields(CAttributeContainer& container, const CName& customer);
    static HRESULT CreateFields(CTransaction& transaction);
    // Does nothing for a customer who has a card-number field.
    static HRESULT CreateFields(CName& customer);
    static HRESULT DeleteField(CTransaction& transaction, EPEXTxnAttrIndex index);
    // Tries every field. When the only trouble is that the last one is absent, gives kAttributeNotFound.
    static HRESULT DeleteFields(CTransaction& transaction);
    static HRESULT DeleteFields(CName& customer);
    // Checks the card record, not the attributes.
    static HRESULT ValidateField(CTransaction& transaction, EPEXTxnAttrIndex index);

    // ---- The company's services (src/services). Nothing is cached.

    static bool UserHasPEX();
    static bool UserHasTerminalDownload();
    static bool UserHasCheckScanService();
    static bool UserHasKeyEnterCheckService();
    static bool UserHasPEXSwipe();
    static bool UserHasSPA();
    static bool UserHasPOSMS();
    static bool IsValidPOSMerchantAccount(const CAccnt& account);
    static void MakePEXActive();
    static bool UseNewRecon();
    static bool UseNewReconPaymentsType(const Util::TString& name);
    static bool CanXsellPEXGivenHomeCurrency();
    static bool CanProcessGivenCustomer(const CName& customer);
    static void WarnIfCustomerHasOpenAuthorizations(const CName* customer);
    static bool WarnedIfAuthorizationCurrencyBecameInvalid(const CName& customer);

    // ---- The addresses of the service's pages (src/services).

    static Util::TString GetURLFromConfig(const char* name, const char* group, const char* key,
                                          const char* fallback);
    static Util::TString GetPexTxnURL();
    static Util::TString GetManagerURL();
    static Util::TString GetRebillURL();
    static Util::TString GetRebillCreateURL();
    static Util::TString GetRecordDepositsAndFeesURL();
    static Util::TString GetRecordDepositsAndFeesURL2();
    static Util::TString GetAccntManagerURL();
    static Util::TString GetAddCheckByPhoneUrl();
    static Util::TString GetKeyEnteredChecksSignupURL();
    static Util::TString GetAddCheckProcessingUrl();
    static Util::TString GetAddCheckScanningUrl();
    static Util::TString GetZQIntegratedPaymentsURL();
    static Util::TString GetStartPaymentsMethodInterviewURL();
    static Util::TString GetRejoinPaymentsMethodInterviewURL();
    static Util::TString GetServerBaseURL();
    static Util::TString GetServerBasePLURL();
    static Util::TString GetGettingStartedURL();
    static Util::TString GetHowToProcessChecksUrl();
    static Util::TString GetOnboardingGettingStartedTutorialURL();
    static Util::TString GetVrendleDownloadURL();
    static Util::TString GetBSDownloadURL();
    static Util::TString GetVTDownloadURL();
    static Util::TString GetSignupURL();
    static Util::TString GetLearnOptionsURL();
    static Util::TString GetLearnZQURL();
    static Util::TString GetTerminalDownloadURL();
    // Opens the merchant portal or, without the card service, the sign-up window.
    static void LaunchTaldor(Util::TString page, Util::TString priorityCode);

    // ---- Browsers and sign-in (src/services).

    static bool CanLaunchCEF(const std::string& killSwitch);
    static void SetBrowserInstance(const Util::TString& id);
    static bool AuthenticateUsingPaymentsOAuth();
    // The windows are only remembered, not owned.
    static ZQWebBrowser* GetReconWndForGetOnlinePayments();
    static void SetReconWndForGetOnlinePayments(ZQWebBrowser* window);
    static ZQWebBrowser* GetReconWndForMerchantService();
    static void SetReconWndForMerchantService(ZQWebBrowser* window);

protected:
    void Accept() override;
    void Reject() override;

private:
    struct EnteredData {
        Util::TString number;
        Util::TString track2;
        Util::TString iccRequest;
        Util::TString ksn;
        Util::TString swipeMode;
        BalType salesTax = BalType::NoValue();
        bool storeCardConsent = true;
        int32_t storeCardConsentSource = 0;
    };

    static bool ValidateBankNumberForPOS(Util::TString number);

    HRESULT AuthorizeCaptureOrCharge();
    HRESULT Settle(HRESULT exchange);
    void RecordApproval();

    std::unique_ptr<CCPaymentImpl> m_impl;
    uint32_t m_transactionNumber = 0;  // 0 until get_ZanquillID has been asked.
    EnteredData m_entered;
};
