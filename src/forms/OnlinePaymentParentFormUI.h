// The base of every form hook: the object through which one of the host's sales forms takes online
// payments. The payment's status lives in the transaction's card record, not here, so a reopened form
// shows the same state. User-interface thread only.
#pragma once

#include <array>

#include "platform/host/AdvisorSite.h"
#include "platform/host/Commands.h"
#include "platform/host/EntryForms.h"
#include "platform/host/Ledger.h"
#include "platform/shared/FOBinder.h"
#include "src/lifecycle/discovery/PEXDiscoveryMessage.h"
#include "src/payments/ReceivePaymentTypes.h"

// Owns neither its transaction nor its form, which may be null. The host calls Advise once the form is
// up and Unadvise before it destroys the hook. The order of the virtual functions, here and in every
// subclass, is a contract with the host.
class ZQ_EXPORT COnlinePaymentParentFormUI {
public:
    using EPaymentStatus = ReceivePaymentTypes::EPaymentStatus;
    using EPaymentType = ReceivePaymentTypes::EPaymentType;

    enum ProcessPaymentDisplayType : int32_t {
        kDisplayDefault = 0,
        kDisplayAuthorize = 1,
        kDisplayCapture = 2
    };

    static constexpr int16_t kNoObject = -1;
    // "Still to be sent", which is also what a failed send leaves.
    static constexpr EPaymentStatus kToBeSent = ReceivePaymentTypes::kFailed;

    COnlinePaymentParentFormUI(CTransaction* transaction, CTransactionForm* form, int16_t processCheckBox,
                               int16_t onlineIcon, int16_t processedStamp, int16_t receiptButton,
                               int16_t checkBoxLabel, int16_t usdOnlyHelpLink);
    COnlinePaymentParentFormUI(const COnlinePaymentParentFormUI&) = default;
    COnlinePaymentParentFormUI& operator=(const COnlinePaymentParentFormUI&) = default;
    virtual ~COnlinePaymentParentFormUI();

    virtual void Advise();
    virtual void Unadvise();
    virtual void DetermineProcessPaymentDisplayType();
    // Tells a user without the service how to get it.
    virtual void PresentServiceInfo(FormWinTag* window, EPaymentType type);
    // Both give the arguments of the host's browser command.
    virtual CArguments GenerateSignupURL(FormWinTag* window, EPaymentType type);
    virtual CArguments GenerateActivateURL(FormWinTag* window);
    virtual EPaymentType GetPaymentServiceType();
    virtual void OnOnlinePaymentReceipt();
    // Lays the form out for the transaction that it now shows.
    virtual void InitFormElements();
    virtual void AdjustOnlineUiGivenCustomerCurrency();
    virtual void EnableOrDisableOnlineCheckbox(bool enable);
    virtual void ShowOrHideSwipeControlForZqmsCompany(bool show);
    virtual void ShowOrHideUsdOnlyHelplink(bool show);
    // The form asks before it saves; when a send is required and fails, it does not save.
    virtual bool SendRequired();
    virtual bool SendInProgress();
    virtual HRESULT Send(HWND window);
    virtual HRESULT Void(HWND window, bool askFirst);
    virtual void OnIsOnlinePaymentChanged();
    virtual void OnIsOnlinePaymentChangedImpl();
    virtual void OnOnlineStateChanged();
    // Puts the gateway's id behind the host's five-character void mark.
    virtual void AddTransIDToMemo();
    // Empties the card's details; the Delete functions empty the whole card record.
    virtual void ClearPaymentFields();
    virtual void DeletePaymentFields(bool clearAll);
    virtual void DeletePaymentFields();
    virtual void DeleteRemainingPaymentFields();
    virtual const bool& GetHasUnsavedVoid() const;
    virtual void SetHasUnsavedVoid(const bool& hasUnsavedVoid);
    virtual FormQueryCloseActionType OnQueryClose(int16_t reason, bool flag, FormQueryCloseActionType action);
    virtual FormQueryCloseActionType ConfirmOkToEdit(bool first, bool second,
                                                     FormQueryCloseActionType action);

    // The online flag: whether the transaction is, or is to be, processed online.
    virtual HRESULT ValidateIsOnlinePayment(const bool& online);
    virtual HRESULT SetIsOnlinePayment(const bool& online, CBFunctor0 completion);
    virtual HRESULT SetIsOnlinePaymentImpl(const bool& online);
    virtual bool GetIsOnlinePayment() const;
    virtual bool GetIsOnlinePaymentImpl() const;
    virtual void AdviseIsOnlinePayment(CBFunctor0 listener);
    virtual void UnadviseIsOnlinePayment(CBFunctor0 listener);
    virtual bool transactionIsSaved();

    void NotifyIsOnlinePaymentListeners();
    // Turns the flag on only when the company can process the transaction's payment method.
    void SetIsOnlinePaymentForZqmsCompany(bool enable);
    bool CanProcessGivenCustomerCurrency();

    // When a hint about card processing is due, lets the host show its offers. The first of the two
    // keeps quiet where the service could not take the payment's currency.
    void MaybeDisplayPEXDiscoveryMessaging(PEXDiscoveryMessage::PEXDiscoveryMessagingContext context);
    void MaybeDisplayPEXDiscoveryMessagingInPopup(PEXDiscoveryMessage::PEXDiscoveryMessagingContext context);

    // The payment status; kNotProcessed without a card record. Setting it needs the write lock.
    EPaymentStatus GetProcessReceivePmtState() const;
    static EPaymentStatus GetProcessReceivePmtStateS(CTransaction* transaction);
    HRESULT SetProcessReceivePmtState(EPaymentStatus status, CBFunctor0 completion);
    HRESULT ValidateProcessReceivePmtState(EPaymentStatus status);
    void AdviseProcessReceivePmtState(CBFunctor0 listener);
    void UnadviseProcessReceivePmtState(CBFunctor0 listener);

    // Here and in the subclasses, a binder is new and belongs to the caller.
    FOBinder<bool>* IsOnlinePaymentBinder() const;
    FOBinder<EPaymentStatus>* ProcessReceivePmtStateBinder() const;

    int16_t GetProcessCheckBoxID() const { return m_processCheckBox; }
    int16_t GetOnlineIconID() const { return m_onlineIcon; }
    ProcessPaymentDisplayType GetProcessPaymentDisplayType() const { return m_displayType; }
    void SetProcessPaymentDisplayType(ProcessPaymentDisplayType type) { m_displayType = type; }

    void InhibitFormElements(FormWinTag* window);
    // The looks of a sub-form whose payment is offline, can be sent, and has been processed.
    void InhibitSubFormElements(FormMgrTag* manager);
    void RevealSubFormElements(FormMgrTag* manager);
    void CompleteSubFormElements(FormMgrTag* manager);
    // Moves the objects; `e` may be 0, and `f` 0 or negative, for none.
    static void RepositionFormElements(FormWinTag* window, int16_t dx, int16_t dy, int16_t a, int16_t b,
                                       int16_t c, int16_t d, int16_t e, int16_t f);
    // "Process Visa payment when saving", for instance.
    static void ModifyProcessPaymentLabel(FormWinTag* window, int16_t objectId, const CPayMeth& method,
                                          ProcessPaymentDisplayType displayType);

    // A method of type kOther is judged by its name, except by the two that say "definite".
    static bool IsCreditCardPaymentMethod(const CPayMeth& method);
    static bool IsDefiniteCreditCardPaymentMethod(const CPayMeth& method);
    static bool IsDefiniteCreditCardPaymentType(PayMethod type);
    // False for no method.
    static bool IsNonCreditCardPaymentMethod(const CPayMeth& method);
    // False also when the payment service has named a card brand for the transaction.
    static bool IsNonCreditCardPayment(const CPayMeth& method, CTransaction* transaction);

    // Whether AddTransIDToMemo wrote the memo.
    static bool IsMemoForOnlineVoid(Util::TString memo);

    // The host asks before it deletes a transaction, and goes on unless the answer is a failure.
    static HRESULT Delete(TargType* sourceTarget);
    static HRESULT Delete(CTransaction* transaction);
    static HRESULT Delete(bool processed, bool scannedCheck);

protected:
    static constexpr const char* kSwipeCommand = "zqw:swipe";

    CTransaction* GetTransaction() const { return m_transaction; }
    CTransactionForm* GetTransactionForm() const { return m_form; }
    // Null without a form.
    FormWinTag* FormWindow() const;

    bool IsProcessed() const { return GetProcessReceivePmtState() == ReceivePaymentTypes::kProcessed; }
    bool IsProcessedByCardOrCheck() const;
    bool IsECheckMethod() const;
    // A company that has only begun to activate its account cannot take American Express yet.
    static bool IsBrandWithheld(const CPayMeth& method);

    std::array<int16_t, 12> m_extraObjectIds;
    bool m_isCardMethod = false;
    CSessionAnim* m_runningAnimation = nullptr;
    HRESULT m_animatedResult = S_OK;
    bool m_initializing = false;  // Holds back the service information during layout.
    ProcessPaymentDisplayType m_displayType = kDisplayDefault;
    bool m_voidInProgress = false;
    bool m_chargeInProgress = false;  // Keeps the online flag as it is.

    CTransaction* m_transaction;
    CTransactionForm* m_form;
    bool m_hasUnsavedVoid = false;

    int16_t m_processCheckBox;
    int16_t m_onlineIcon;
    int16_t m_processedStamp;  // This and the next show only while the payment is processed.
    int16_t m_receiptButton;
    int16_t m_checkBoxLabel;
    int16_t m_usdOnlyHelpLink;

private:
    bool CanProcessPaymentMethod() const;
    bool HoldsAuthorization() const;
    void RefuseOnlinePayment();
    void OnTurnedOffline();

    CSimpleAdvisorSite m_onlinePaymentListeners;
    CSimpleAdvisorSite m_paymentStatusListeners;
};
