// The form hook that takes card payments: it holds the card that was typed, swiped or dipped, sends
// the payment, shows the receipt and voids.
#pragma once

#include "src/forms/OnlinePaymentParentFormUI.h"
#include "src/forms/swipe/CreditCardReader.h"
#include "src/module/Strings.h"
#include "src/payments/CreditCardPayment.h"

// What the user picks in the dialog of PresentServiceInfo.
enum class ServiceInfoAction : int32_t { kNone = 0, kLinkExistingAccount = 1 };

// The full card number and what the reader read stay in this object, and leave it only for the payment
// object of one send. The transaction gets the masked number.
class ZQ_EXPORT CPEXParentFormUI : public COnlinePaymentParentFormUI {
public:
    using CardNumberBinder = FOBinder<Util::TString, const Util::TString&>;

    // After `numCommitChars` characters of a track, typing counts as a swipe.
    CPEXParentFormUI(CTransaction* transaction, CTransactionForm* form, int16_t processCheckBox,
                     int16_t onlineIcon, int16_t processedStamp, int16_t receiptButton, int16_t checkBoxLabel,
                     int16_t usdOnlyHelpLink, int numCommitChars);
    ~CPEXParentFormUI() override;

    void PresentServiceInfo(FormWinTag* window, EPaymentType type) override;
    CArguments GenerateSignupURL(FormWinTag* window, EPaymentType type) override;
    CArguments GenerateActivateURL(FormWinTag* window) override;
    EPaymentType GetPaymentServiceType() override;
    void OnOnlinePaymentReceipt() override;
    void InitFormElements() override;
    bool SendRequired() override;
    bool SendInProgress() override;
    // Succeeds when an approved payment stands: one that the user voids from its receipt gives E_FAIL.
    HRESULT Send(HWND window) override;
    // After an approved void, also voids the host's transaction.
    HRESULT Void(HWND window, bool askFirst) override;
    // Also forgets the full number and what the reader read.
    void ClearPaymentFields() override;

    virtual HRESULT SetSalesTax(ReceivePayment* payment);
    // Sees each key before the form does, and answers true for those of a stray swipe.
    virtual bool OnBeforeKey(KeyEvenInfoTag* key, int16_t objectId);
    virtual void PopulateFieldsFromSwipe();
    // `expiry` is YYMM or YYMMDD.
    virtual void PopulateEMVFields(Util::TString cardNumber, Util::TString expiry,
                                   Util::TString iccRequestData, Util::TString ksn, Util::TString track2Data,
                                   Util::TString swipeMode);
    virtual void ShowSwipeWindow(HWND parent);
    virtual void TrackZqpexEventManually(int32_t category, int32_t event);
    virtual CFormCreditCardReader* GetCreditCardReader();
    // While set, a change of customer leaves the card alone.
    virtual void SetUserHasSwiped(bool swiped);
    virtual bool GetUserHasSwiped() const;
    virtual FormQueryCloseActionType ShowUseUndepositedFundsNag();

    // The check before saving: a payment taken online belongs in Undeposited Funds.
    FormQueryCloseActionType CheckDepositAccount(FormQueryCloseActionType action);
    void DisplayOnlinePaymentReceipt(CTransaction* transaction);
    void ClearOverlayWindowLayout();
    // Tells the user why: by `result` when that is a failure, else by the service's `code`.
    static void ReportError(HRESULT result, ReceivePaymentTypes::EPEXPaymentErrors code,
                            ReceivePayment* payment);

    // The form's card fields. The number reads back masked.
    const Util::TString& GetCreditCardNumber();
    HRESULT SetCreditCardNumber(const Util::TString& number, CBFunctor0 completion);
    HRESULT ValidateCreditCardNumber(const Util::TString& number);
    const DateType32& GetExpirationDate();
    HRESULT SetExpirationDate(const DateType32& date, CBFunctor0 completion);
    // An empty month or year stands for the present one.
    Util::TString GetExpirationMon();
    HRESULT SetExpirationMon(const Util::TString& month, CBFunctor0 completion);
    HRESULT ValidateExpirationMon(const Util::TString& month);
    Util::TString GetExpirationYear();
    HRESULT SetExpirationYear(const Util::TString& year, CBFunctor0 completion);
    HRESULT ValidateExpirationYear(const Util::TString& year);
    HRESULT SetNameOnCard(const Util::TString& name, CBFunctor0 completion);

    CardNumberBinder* CreditCardNumberBinder();
    FOBinder<Util::TString>* ExpirationMonBinder();
    FOBinder<Util::TString>* ExpirationYearBinder();

    // The window of a hook that has no form.
    FormWinTag* GetHFormWin() const { return m_formWin; }
    void SetHFormWin(FormWinTag* window) { m_formWin = window; }
    void SetCreditCardReaderFormMgr(FormMgrTag* manager);

    // Both give the empty method when the company has none of that name.
    CPayMeth GetActivePaymentMethodOfMisspelledName(CreditCardPayment::ECreditCardType brand);
    CPayMeth GetCanonicallyNamedActivePaymentMethod(CreditCardPayment::ECreditCardType brand);

protected:
    HRESULT PrefillTransactionWithoutUI(CTransaction* transaction, ReceivePayment* payment);
    // Takes the card from the charge that is refunded.
    HRESULT PrefillTransactionWithoutUITxnBased(CTransaction* transaction, ReceivePayment* payment,
                                                const CARCreditCardRefund* refund);
    void VoidCallback();

    // ---- Steps that the subclasses share.

    // The form's window, or else the one given to SetHFormWin.
    FormWinTag* AnyFormWindow() const;
    // Runs a dialog whose buttons are its only answer, and gives the one that closed it.
    int16_t RunNag(int16_t formId, FormProc procedure, HWND parent);
    static intptr_t UseUndepositedFundsFormProc(FormWinTag* window, FormEvent event, FormObjTag* object,
                                                int16_t objectId, intptr_t first, intptr_t second);

    // Null unless there is a payment, it is by card, and the transaction has a card record.
    CreditCardPayment* AsCardPayment(ReceivePayment* payment) const;
    bool IsNumberOnRecord(const Util::TString& number) const;
    // Gives kCardNumberMismatch.
    HRESULT AskForCardNumberAgain(int16_t cardNumberField);
    // Succeeds for an approval. Otherwise tells the user, and gives the failed exchange or E_FAIL.
    HRESULT JudgeExchange(HRESULT exchange, ReceivePayment* payment) const;
    void AuditCardUse(const Util::TString& number);
    // What Send answers once the receipt of an approved payment has been closed with `button`.
    HRESULT ConcludeAfterReceipt(int16_t button, HWND window, HRESULT sent);
    HRESULT EndSend(HRESULT result);
    // Gives the button that closed the receipt.
    int16_t ShowCreditReceipt(HWND parent, bool hideVoid);
    // Shows the receipt of a processed credit, from which the user can void it, or else the message.
    void DisplayCreditReceipt(bool hideVoid, TextId noReceipt);

    const Util::TString& FullCardNumber() const { return m_fullCardNumber; }
    // Whether what the reader holds belongs to the card that the form shows.
    bool ReaderHoldsCardOnRecord() const;
    // Forgets the card and the swipe, as for another transaction.
    void ResetCardEntry();
    // Feeds the reader. At the key that makes a swipe of the typing, `divert` gets the rest of it.
    bool SwallowSwipeKey(const KeyEvenInfoTag* key, int16_t objectId, CBFunctor0 divert);
    void FillAddressFromCardName();

private:
    bool ReplacesAnotherCard(const Util::TString& number, const CARCreditCardPmtData& record) const;
    void DivertSwipe();
    bool OfferAnotherSwipe();
    void TakeCardFromReader(const Util::TString& number, const DateType32& expiry);
    void SelectPaymentMethodFor(const Util::TString& number);

    HRESULT SendCard(HWND window);
    HRESULT Charge(ReceivePayment& payment);
    int16_t ShowPaymentReceipt(CTransaction* transaction, HWND parent);
    HRESULT VoidAtService(bool askFirst);
    HRESULT RequestVoid();
    void VoidHostTransaction();

    CFormCreditCardReader m_cardReader;
    bool m_userHasSwiped = false;
    Util::TString m_cardNumberText;  // What GetCreditCardNumber last gave.
    Util::TString m_fullCardNumber;
    FormWinTag* m_formWin = nullptr;
    HRESULT m_lastVoidResult = E_FAIL;  // The Void of some subclasses answers E_FAIL whatever happened.
};
