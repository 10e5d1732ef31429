// The hook of the Receive Payments form, which also authorises funds and captures them.
#pragma once

#include "src/forms/PEXCardOrCheckFormUI.h"
#include "src/forms/ReceivePaymentStates.h"

class ZQ_EXPORT CPEXReceivePaymentsUI : public CPEXCardOrCheckFormUI {
public:
    using AmountBinder = FOBinder<BalType, const BalType&>;

    // The form is a CReceivePaymentsForm.
    CPEXReceivePaymentsUI(CTransaction* transaction, CTransactionForm* form,
                          ReceivePaymentFormObjIDsTag* table, int numCommitChars);
    ~CPEXReceivePaymentsUI() override;

    void Advise() override;
    void Unadvise() override;
    void InitFormElements() override;
    void ShowOrHideUsdOnlyHelplink(bool show) override;
    HRESULT Send(HWND window) override;
    // For a card always E_FAIL, so that the host does not void a second time what the hook has voided.
    HRESULT Void(HWND window, bool askFirst) override;
    void OnOnlineStateChanged() override;
    // Unless `clearAll` is set, keeps the card's number and expiry date.
    void DeletePaymentFields(bool clearAll) override;
    void DeletePaymentFields() override;
    void DeleteRemainingPaymentFields() override;
    FormQueryCloseActionType OnQueryClose(int16_t reason, bool flag,
                                          FormQueryCloseActionType action) override;
    // The tax of the invoices that are paid, each in proportion to what is paid of it.
    HRESULT SetSalesTax(ReceivePayment* payment) override;
    // Without a customer yet, also enters the cardholder as the customer.
    void PopulateFieldsFromSwipe() override;

    virtual void SetFormElementsByPaymentMethod();
    virtual void OnPaymentMethodChanged();
    virtual void OnCustomerNameChanged();
    // Picks the state that answers the questions below.
    virtual void DetermineProcessPaymentDisplayState();
    virtual bool ShouldHideUndepositedFunds() { return m_state->ShouldHideUndepositedFunds(); }
    virtual bool ShouldBypassAutoApply() { return m_state->ShouldBypassAutoApply(); }
    virtual bool ShouldBypassDiscountsAndCredits() { return m_state->ShouldBypassDiscountsAndCredits(); }
    virtual bool ShouldHideOverUnderAlert() { return m_state->ShouldHideOverUnderAlert(); }
    virtual bool ShouldBypassCreditMemoUI() { return m_state->ShouldBypassCreditMemoUI(); }
    virtual bool ShouldHideGetOnlinePaymentsOnNavbar() {
        return m_state->ShouldHideGetOnlinePaymentsOnNavbar();
    }
    virtual bool WillHandleCustomerTableMessage() { return m_state->WillHandleCustomerTableMessage(); }
    virtual bool ShowingCustomerTableMessage() { return m_state->ShowingCustomerTableMessage(); }
    virtual int64_t OnTableGetItemCount(int64_t count) { return m_state->OnTableGetItemCount(count); }
    virtual bool MaybeShiftReadOnlyLabelsAndFields();
    virtual bool ToggleEnableCaptureState() { return m_state->ToggleEnableCaptureState(this); }
    virtual bool ShiftARControlIfNecessary();
    virtual bool ShouldShowAuthHistory() { return m_state->ShouldShowAuthHistory(); }
    virtual void OnSetMenuState(SetMenuStateTag* menu) { m_state->OnSetMenuState(menu); }
    virtual bool ProvidingViewName(char* name) { return m_state->ProvidingViewName(name); }
    // Offers the customer's open authorisations; true when the form need do no more about the new name.
    virtual bool HandledNameChange();
    virtual bool ShouldClearPaymentMethod(const CPayMeth& method) {
        return m_state->ShouldClearPaymentMethod(method);
    }
    // The form calls it for each transaction that it is about to show.
    virtual void OnGetDataForAuthCapture();
    // 1 when the changes were undone, -1 when that is refused, else `action`.
    virtual int32_t OnUndo(int32_t action);
    virtual HRESULT SetAuthorizationAmount(const BalType& amount, CBFunctor0 completion);
    virtual const BalType& GetAuthorizationAmount() const { return m_authorizationAmount; }
    virtual bool CanProcessGivenCustomer(const CName& customer) {
        return m_state->CanProcessGivenCustomer(customer);
    }

    // Offers to keep a number that was entered and that the customer does not have yet.
    void SaveCreditCardNumberToCustomer();
    void UpdateIsCaptureEnabledState(CTransaction* transaction);
    AmountBinder* AuthorizationAmountBinder();

    // These undo the layouts of the authorise and capture states.
    void RestoreNonAuthorizeElements();
    void RestoreNonCaptureElements();
    void RestoreReadOnlyLabelsAndFields();

private:
    CReceivePaymentsForm& PaymentsForm() const;
    void TellRibbonIfAny(const char* format, bool value);
    bool CanProcessOnline(const CPayMeth& method);
    CPayMeth TakeCardFromCustomer();
    void SetNonPostingAfterCommit(bool nonPosting);

    CAuthorizeFundsState m_authorizeState{m_transaction, m_form};
    CCapturePaymentState m_captureState{m_transaction, m_form};
    CReceivePaymentState m_defaultState{m_transaction, m_form};
    CReceivePaymentState* m_state = &m_defaultState;
    BalType m_authorizationAmount = BalType::NoValue();
};
