// The three ways in which the Receive Payments form shows a transaction: as a payment, as an
// authorisation still to be obtained, and as an authorisation that waits to be captured.
#pragma once

#include "platform/host/EntryForms.h"
#include "platform/host/Ledger.h"

class CPEXReceivePaymentsUI;
class FormObjects;
struct SetMenuStateTag;

// An ordinary payment, and the base of the other two. A state owns nothing and is never deleted through
// its base. The order of the virtual functions is a contract with the host.
class ZQ_EXPORT CReceivePaymentState {
public:
    // Where the labels of the authorised amount stand.
    enum LabelMode {
        kLabelsOfAuthorization = 1,
        kLabelsHalfway = 2,
        kLabelsAtTop = 3,
        kLabelsAThirdDown = 4
    };

    CReceivePaymentState(CTransaction* transaction, CTransactionForm* form)
        : m_transaction(transaction), m_form(form) {}

    virtual void InitFormElements(CPEXReceivePaymentsUI* hook);
    virtual FormQueryCloseActionType OnQueryClose(int16_t reason, bool flag, FormQueryCloseActionType action,
                                                  CPEXReceivePaymentsUI* hook);
    virtual void OnSetMenuState(SetMenuStateTag*) {}
    virtual bool ShouldHideUndepositedFunds() { return false; }
    virtual bool ShouldBypassAutoApply() { return false; }
    virtual bool ShouldBypassDiscountsAndCredits() { return false; }
    virtual bool ShouldHideOverUnderAlert() { return false; }
    virtual bool ShouldBypassCreditMemoUI() { return false; }
    virtual bool ShouldHideGetOnlinePaymentsOnNavbar() { return false; }
    virtual bool WillHandleCustomerTableMessage() { return false; }
    virtual bool ShowingCustomerTableMessage() { return false; }
    virtual int64_t OnTableGetItemCount(int64_t count) { return count; }
    // The next four answer whether the state has dealt with the matter.
    virtual bool MaybeShiftReadOnlyLabelsAndFields() { return false; }
    virtual bool ToggleEnableCaptureState(CPEXReceivePaymentsUI*) { return false; }
    virtual bool HandlingOnOnlineStateChanged() { return false; }
    virtual bool ShiftARControlIfNecessary() { return false; }
    virtual bool ShouldShowAuthHistory() { return false; }
    // The buffer holds kViewNameSize characters.
    virtual bool ProvidingViewName(char*) { return false; }
    virtual bool HandledNameChange() { return false; }
    virtual HRESULT OnAfterVoid(HRESULT result) { return result; }
    virtual bool ShouldClearPaymentMethod(const CPayMeth&) { return false; }
    virtual bool CanProcessGivenCustomer(const CName&) { return true; }

    static constexpr size_t kViewNameSize = 32;

    // Whether saving will capture the authorisation.
    bool GetIsCaptureEnabled() const { return m_captureEnabled; }
    void SetIsCaptureEnabled(bool enabled) { m_captureEnabled = enabled; }

    // Unless forced, leaves a hidden control where it is.
    static void ShiftOrRestoreARControl(FormWinTag* window, bool shift, bool force);
    static void ShiftOrRestoreReadOnlyLabelsAndFields(FormWinTag* window, int mode);
    // Shows the discounts of the summary, under the label that suits the edition.
    static void ShowDiscounts(FormWinTag* window);

protected:
    enum class OfflineChoice { kCancel, kProcessNow, kSaveOffline, kUnknown };

    CTransaction* GetTransaction() const { return m_transaction; }
    CTransactionForm* GetTransactionForm() const { return m_form; }
    FormWinTag* FormWindow() const { return m_form->GetFormWin(); }
    FormObjects Objects() const;
    void TellRibbon(const char* format, bool value) const;

    // Asks about saving without going online, in the host's words for this reason of closing.
    static OfflineChoice AskAboutSavingOffline(int16_t reason, int32_t message, int32_t messageWhenLeaving);
    static bool NameViewAsAuthorization(char* name);
    static void InsertAuthorizationMenuItem();
    void NameTransactionMenuItem(bool enabled) const;

private:
    bool m_captureEnabled = false;
    CTransaction* m_transaction;
    CTransactionForm* m_form;
};

class ZQ_EXPORT CAuthorizeFundsState final : public CReceivePaymentState {
public:
    using CReceivePaymentState::CReceivePaymentState;

    void InitFormElements(CPEXReceivePaymentsUI* hook) override;
    FormQueryCloseActionType OnQueryClose(int16_t reason, bool flag, FormQueryCloseActionType action,
                                          CPEXReceivePaymentsUI* hook) override;
    void OnSetMenuState(SetMenuStateTag* menu) override;
    bool ShouldHideUndepositedFunds() override { return true; }
    bool ShouldBypassAutoApply() override { return true; }
    bool ShouldBypassDiscountsAndCredits() override { return true; }
    bool ShouldHideOverUnderAlert() override { return true; }
    bool ShouldBypassCreditMemoUI() override { return true; }
    bool ShouldHideGetOnlinePaymentsOnNavbar() override { return true; }
    bool WillHandleCustomerTableMessage() override;
    bool ShowingCustomerTableMessage() override;
    int64_t OnTableGetItemCount(int64_t) override { return 0; }
    bool ShiftARControlIfNecessary() override;
    bool ShouldShowAuthHistory() override { return true; }
    bool ProvidingViewName(char* name) override;
    bool HandledNameChange() override { return true; }
    bool ShouldClearPaymentMethod(const CPayMeth& method) override;
    bool CanProcessGivenCustomer(const CName& customer) override;
};

// With capture on, the transaction posts and is to be sent. With capture off, it does not post and its
// amount is the one that was authorised.
class ZQ_EXPORT CCapturePaymentState final : public CReceivePaymentState {
public:
    using CReceivePaymentState::CReceivePaymentState;

    void InitFormElements(CPEXReceivePaymentsUI* hook) override;
    FormQueryCloseActionType OnQueryClose(int16_t reason, bool flag, FormQueryCloseActionType action,
                                          CPEXReceivePaymentsUI* hook) override;
    void OnSetMenuState(SetMenuStateTag* menu) override;
    bool ShouldHideUndepositedFunds() override;
    bool ShouldBypassAutoApply() override;
    bool ShouldBypassDiscountsAndCredits() override;
    bool ShouldHideOverUnderAlert() override { return !IsCaptured(); }
    bool ShouldBypassCreditMemoUI() override { return !IsCaptured(); }
    bool ShouldHideGetOnlinePaymentsOnNavbar() override { return !IsCaptured(); }
    bool WillHandleCustomerTableMessage() override;
    bool ShowingCustomerTableMessage() override;
    int64_t OnTableGetItemCount(int64_t count) override;
    bool MaybeShiftReadOnlyLabelsAndFields() override;
    bool ToggleEnableCaptureState(CPEXReceivePaymentsUI* hook) override;
    bool HandlingOnOnlineStateChanged() override;
    bool ShiftARControlIfNecessary() override;
    bool ShouldShowAuthHistory() override { return !IsCaptured(); }
    bool ProvidingViewName(char* name) override;
    bool HandledNameChange() override;
    HRESULT OnAfterVoid(HRESULT result) override;

    // The toggle without its checks of the user's rights.
    bool ReallyToggleEnableCaptureState(CPEXReceivePaymentsUI* hook);
    void SendMessageForEnableDisablePayment(FormWinTag* window, bool value, Util::TString format);
    void InitFormElementsForProcessedAuthorization(CPEXReceivePaymentsUI* hook);
    void InitFormElementsForPostingProcessedAuthorization(FormWinTag* window, CPEXReceivePaymentsUI* hook);
    void InitFormElementsForNonpostingProcessedAuthorization(FormWinTag* window);

private:
    bool IsCaptured() const;
    bool ConfirmSavingOffline(int16_t reason, CPEXReceivePaymentsUI& hook);
    void TitleCaptureButton(bool captureOn);
    void TurnCaptureOn(CPEXReceivePaymentsUI& hook);
    void TurnCaptureOff(CPEXReceivePaymentsUI& hook, bool amountWasEdited);
    void LayOutForCapture(bool captureOn);
    void ApplyToInvoices();
    void TakeOffInvoices();

    bool m_autoApplyRunning = false;  // Lets the toggle's own auto-apply past ShouldBypassAutoApply.
};
