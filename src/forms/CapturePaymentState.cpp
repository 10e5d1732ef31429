/*
 * Runs the Receive Payments form for an authorization that has been processed, and for its
 * capture. Capture is a switch: turning it changes the capture flag, the posting state of the
 * transaction, the ribbon, the layout and the applied invoices, in that order. The flag and the
 * transaction together decide the answers to the form's questions. InitFormElements stores the
 * authorized amount in the hook, where it serves later as the amount to go back to when capture is
 * turned off and as the measure for the charged amount when saving.
 */
#include "platform/host/Menus.h"
#include "platform/host/Permissions.h"
#include "platform/host/Preferences.h"
#include "src/forms/HostObjectIds.h"
#include "src/forms/PEXReceivePaymentsUI.h"
#include "src/forms/PaymentSteps.h"
#include "src/forms/ReceivePaymentStates.h"
#include "src/support/Log.h"
#include "src/support/ScopeExit.h"
#include "src/support/Transactions.h"
#include "src/support/UserMessages.h"

using State = CCapturePaymentState;
using namespace PaymentObject;

namespace {

// Beyond a fifth either way, the card's issuer charges higher fees.
bool DiffersMuch(const BalType& charged, const BalType& authorized) {
    // Multiplying by five avoids a division and its rounding. For 100.00 authorized, a charge of
    // 120.00 gives 2000 * 5 = 10000, which is not above 10000, so it passes; 120.01 gives 10005
    // and counts as much. With nothing authorized, any other amount does.
    return (charged - authorized).Abs().InCents() * 5 > authorized.Abs().InCents();
}

bool PrefersAutoApply() {
    const PrefsTag* prefs = PrefGetPrefHandle();
    // Without preferences the answer is no.
    return prefs && prefs->GetAutoApply();
}

}  // namespace

// ---- The form's questions.

bool State::IsCaptured() const {
    return CreditCardPayment::IsSavedProcessedCapture(GetTransaction());
}

bool State::ShouldBypassDiscountsAndCredits() {
    // True as long as the funds are neither captured nor about to be.
    return !IsCaptured() && !GetIsCaptureEnabled();
}
bool State::ShouldBypassAutoApply() {
    // TakeOffInvoices raises m_autoApplyRunning because it needs auto-apply when capture is
    // already off.
    return ShouldBypassDiscountsAndCredits() && !m_autoApplyRunning;
}
bool State::ShouldHideUndepositedFunds() {
    return ShouldBypassDiscountsAndCredits() && GetTransaction()->IsNonPosting();
}
int64_t State::OnTableGetItemCount(int64_t count) {
    // A non-posting transaction shows no rows, whatever the table has counted.
    return GetTransaction()->IsNonPosting() ? 0 : count;
}
bool State::HandledNameChange() {
    return CreditCardPayment::IsProcessedAuthorization(GetTransaction());
}

bool State::ProvidingViewName(char* name) {
    return CreditCardPayment::IsProcessedAuthorization(GetTransaction()) && NameViewAsAuthorization(name);
}

bool State::WillHandleCustomerTableMessage() {
    const CTransaction& transaction = *GetTransaction();
    // Comes before the test for a void transaction, so while capture is on the answer is no in
    // either case.
    if (GetIsCaptureEnabled()) return false;
    if (transaction.IsVoid()) return true;
    return !IsCaptured() && transaction.IsNonPosting() && transaction.GetNameElement().IsValid();
}

bool State::ShowingCustomerTableMessage() {
    if (!WillHandleCustomerTableMessage()) return false;
    // A void transaction gives true as well but does not get this message; for an authorization,
    // OnAfterVoid puts another in its place.
    if (!GetTransaction()->IsVoid()) Objects().ShowDisabled({kCaptureTableMessage});
    return true;
}

bool State::MaybeShiftReadOnlyLabelsAndFields() {
    ShiftOrRestoreReadOnlyLabelsAndFields(FormWindow(), IsCaptured() ? kLabelsAtTop : kLabelsHalfway);
    return true;
}

bool State::ShiftARControlIfNecessary() {
    ShiftOrRestoreARControl(FormWindow(), true, true);
    return true;
}

bool State::HandlingOnOnlineStateChanged() {
    const CARCreditCardPmtData* record = GetTransaction()->GetARCreditCardPmtData();
    if (!ZQ_VERIFY_AS(record, "pARCreditCardPmtData != NULL")) return true;
    const auto status = record->GetPaymentStatus();
    // An authorization that is processed or waiting to be sent has not brought in any funds, so it
    // must not look paid.
    if (record->GetCreditCardTransactionType() == CARCreditCardPmtData::kAuthorization &&
        (status == ReceivePaymentTypes::kProcessed || status == COnlinePaymentParentFormUI::kToBeSent))
        Objects().Hide(kPaidMarks);
    return true;
}

void State::OnSetMenuState(SetMenuStateTag* menu) {
    using namespace EditMenuItem;
    if (menu->locked || menu->offset != MenuGetEditOffset()) return;
    InsertAuthorizationMenuItem();
    NameTransactionMenuItem(true);
    if (!CreditCardPayment::IsProcessedAuthorization(GetTransaction())) return;

    // Both items go directly after Void, so the one inserted last stands first: Void, enable,
    // disable.
    MenuInsertItem(GetZQWinInstance(), kDisableCapture, kVoid, MenuPlace::kAfter);
    MenuInsertItem(GetZQWinInstance(), kEnableCapture, kVoid, MenuPlace::kAfter);
    // Exactly one of the two items is usable, the one that would change the present state.
    const bool on = GetIsCaptureEnabled();
    GlueDisableMenuItem(on ? MenuCommand::kEnableCapture : MenuCommand::kDisableCapture);
    GlueEnableMenuItem(on ? MenuCommand::kDisableCapture : MenuCommand::kEnableCapture);
}

// ---- Saving.

FormQueryCloseActionType State::OnQueryClose(int16_t reason, bool, FormQueryCloseActionType action,
                                             CPEXReceivePaymentsUI* hook) {
    // Only the save of a processed authorization that is not void is questioned.
    if (action != FormQueryCloseActionType::kSave || GetTransaction()->IsVoid() ||
        !CreditCardPayment::IsProcessedAuthorization(GetTransaction()))
        return action;
    if (!hook->GetIsOnlinePayment() && !ConfirmSavingOffline(reason, *hook))
        return FormQueryCloseActionType::kStayOpen;
    // Asked again because ConfirmSavingOffline may have turned online processing on. A payment
    // that stays offline skips the comparison of amounts.
    if (!hook->GetIsOnlinePayment() ||
        !DiffersMuch(GetTransaction()->GetAmount(), hook->GetAuthorizationAmount()))
        return action;

    const int answer = AskYesOrNo(Text::kNoticeTitle, Text::kCaptureAmountDiffers);
    ZQ_VERIFY_AS(answer == kFirstButton || answer == kSecondButton, "FALSE");
    // The second button keeps the form open so that the amount can be changed.
    return answer == kSecondButton ? FormQueryCloseActionType::kStayOpen : action;
}

// Gives false, which keeps the form open, if the user cancels or if the switch to online
// processing does not succeed.
bool State::ConfirmSavingOffline(int16_t reason, CPEXReceivePaymentsUI& hook) {
    constexpr int32_t kNotCapturedMessage = 15226, kNotCapturedWhenLeavingMessage = 15228;
    const OfflineChoice choice =
        AskAboutSavingOffline(reason, kNotCapturedMessage, kNotCapturedWhenLeavingMessage);
    if (choice == OfflineChoice::kProcessNow) {
        // Either without the other would put funds into the books that were not captured, or the reverse.
        hook.SetIsOnlinePayment(true, {});
        // Read back because the hook may not have taken the change; the transaction is then left
        // non-posting.
        if (!hook.GetIsOnlinePayment()) return false;
        if (FAILED(GetTransaction()->SetNonPosting(false))) {
            // Undoes the first half when the second fails, so that the two still agree.
            hook.SetIsOnlinePayment(false, {});
            return false;
        }
        TellRibbon(RibbonText::kProcessChecked, true);
        Objects().Hide({kAuthorizationStamp});
    } else if (choice == OfflineChoice::kSaveOffline && GetTransaction()->IsNonPosting()) {
        // Nothing is captured by an offline save, so the amount goes back to the authorized one.
        GetTransaction()->SetAmount(hook.GetAuthorizationAmount());
    }
    return choice != OfflineChoice::kCancel;
}

// ---- Layout.

void State::SendMessageForEnableDisablePayment(FormWinTag*, bool value, Util::TString format) {
    TellRibbon(format.c_str(), value);
}

// The title names what a click would do next, hence the opposite of the present state, and the
// ribbon is told the same.
void State::TitleCaptureButton(bool captureOn) {
    Objects().SetTitle(kCaptureButton, captureOn ? Text::kDisablePayment : Text::kEnablePayment);
    SendMessageForEnableDisablePayment(FormWindow(), !captureOn, RibbonText::kCaptureButtonEnables);
}

void State::InitFormElements(CPEXReceivePaymentsUI* hook) {
    if (CreditCardPayment::IsProcessedCapture(GetTransaction())) {
        const FormObjects objects = Objects();
        objects.Show({kCardPanel});
        objects.Disable(kEntryFields);
        objects.Show(kPaidMarks);
    } else if (ZQ_VERIFY_AS(CreditCardPayment::IsProcessedAuthorization(GetTransaction()), "FALSE")) {
        InitFormElementsForProcessedAuthorization(hook);
    }
    // Comes last because it overrides parts of the layout that was set above.
    if (GetTransaction()->IsVoid()) OnAfterVoid(S_OK);
}

void State::InitFormElementsForProcessedAuthorization(CPEXReceivePaymentsUI* hook) {
    const FormObjects objects = Objects();
    objects.Hide(kPaidMarks);
    // The customer and the card belong to the authorization already made and cannot be changed any
    // more.
    objects.Disable({kCustomer, CardObject::kNumber, CardObject::kExpiryMonth, CardObject::kExpiryYear});
    objects.Hide({kFindCustomer});
    // Must be stored before the user can edit the amount, since turning capture off, saving
    // offline and the comparison in OnQueryClose all read it from the hook.
    hook->SetAuthorizationAmount(GetTransaction()->GetAmount(), {});
    // Non-posting means that capture is still to be turned on; a posting transaction gets the
    // fields for entry and no capture button.
    if (GetTransaction()->IsNonPosting())
        InitFormElementsForNonpostingProcessedAuthorization(FormWindow());
    else
        InitFormElementsForPostingProcessedAuthorization(FormWindow(), hook);
}

void State::InitFormElementsForNonpostingProcessedAuthorization(FormWinTag* window) {
    const FormObjects objects(window);
    // A void authorization gets no capture button, and the ribbon is told the same at the end.
    const bool canCapture = !GetTransaction()->IsVoid();
    objects.Show({kAuthorizationStamp});
    objects.SetTitle(kTitle, Text::kAuthorizationFormTitle);
    if (canCapture) {
        TitleCaptureButton(false);
        objects.Show({kCaptureButton});
        objects.Enable({kCaptureButton});
    } else {
        objects.Hide({kCaptureButton});
    }
    objects.ShowDisabled({kDiscountsAndCredits});
    objects.ShowDisabled({kAutoApply});
    objects.Disable({kDepositTo});
    TellRibbon(RibbonText::kProcessEnabled, true);
    objects.Disable({kAmount, kMethod});
    objects.SetTitle(kSummaryHeading, Text::kCaptureHeading);
    objects.Show({kAuthorizedLabel, kAuthorizedAmount});
    objects.Hide({kAppliedLabel, kApplied, kDiscountsLabel, kDiscounts});
    objects.Show({kCaptureHelp});
    TellRibbon(RibbonText::kCaptureButtonShown, canCapture);
}

void State::InitFormElementsForPostingProcessedAuthorization(FormWinTag* window, CPEXReceivePaymentsUI*) {
    const FormObjects objects(window);
    objects.Hide({kAuthorizationStamp, kCaptureButton});
    objects.Enable({kDepositTo});
    TellRibbon(RibbonText::kProcessEnabled, true);
    objects.Enable({kAmount, kMethod});
    TellRibbon(RibbonText::kCaptureButtonShown, false);
}

// Runs after the user voids and also from InitFormElements for a transaction that is void already,
// so each step must bear being repeated. The result is handed back unread.
HRESULT State::OnAfterVoid(HRESULT result) {
    const FormObjects objects = Objects();
    TitleCaptureButton(false);
    objects.Hide({kCaptureButton});
    TellRibbon(RibbonText::kCaptureButtonShown, false);
    TellRibbon(RibbonText::kProcessEnabled, true);
    objects.Enable(kEditableFields);
    // A captured payment needs only the common steps above; the rest returns the form to the look
    // of an authorization.
    if (IsCaptured()) return result;

    // Capture was turned on, so the toggle's effects are taken back here: non-posting again, with
    // the stamp shown and the flag cleared.
    if (GetIsCaptureEnabled()) {
        ShiftOrRestoreARControl(FormWindow(), true, true);
        objects.SetTitle(kTitle, Text::kAuthorizationFormTitle);
        GetTransaction()->SetNonPosting(true);
        objects.Show({kAuthorizationStamp});
        SetIsCaptureEnabled(false);
        objects.Refresh({kDepositTo});
        objects.Disable({kDepositTo});
    }
    objects.Hide({kNoInvoicesMessage, kCaptureTableMessage});
    objects.ShowDisabled({kAuthorizeTableMessage});
    objects.Hide({kCaptureHelp});
    objects.Show({kAuthorizeHelp});
    // With no operation left on the record, HandlingOnOnlineStateChanged no longer takes it for an
    // authorization.
    if (CARCreditCardPmtData* record = ZQ_CARD_RECORD(GetTransaction())) {
        record->SetPaymentStatus(ReceivePaymentTypes::kVoided);
        record->SetCreditCardTransactionType(CARCreditCardPmtData::kNoOperation);
    }
    objects.Hide(kOverUnderAlert);
    ShiftOrRestoreReadOnlyLabelsAndFields(FormWindow(), kLabelsOfAuthorization);
    objects.Hide({kDiscountsAndCredits, kAutoApply});
    return result;
}

// ---- Turning capture on and off.

bool State::ToggleEnableCaptureState(CPEXReceivePaymentsUI* hook) {
    // The checks run in this order and stop at the first refusal.
    const bool allowed =
        ApproveLaunchFeature(ProgramFeature::kCaptureFunds, 0, true).ApproveAll().Succeeded() &&
        FeaturePermissionAvailable(UserFeature::kReceivePayments, UserAction::kCreate, true) &&
        FeaturePermissionAvailable(UserFeature::kReceivePayments, UserAction::kDelete, true);
    // Gives true on a refusal too, so the result does not say whether capture changed.
    return !allowed || ReallyToggleEnableCaptureState(hook);
}

bool State::ReallyToggleEnableCaptureState(CPEXReceivePaymentsUI* hook) {
    // The commit may ask this state questions, so the flag changes first.
    const bool on = !GetIsCaptureEnabled();
    SetIsCaptureEnabled(on);
    // Puts the flag back on each early return below, until it is dismissed.
    ScopeExit refuse([&] { SetIsCaptureEnabled(!on); });
    // An entry still being typed must be committed before the transaction changes; if the form
    // rejects it, the toggle is called off.
    if (!GetTransactionForm()->CommitCurrentField(false)) return true;
    ZQ_CARD_RECORD(GetTransaction());

    // What the toggle does to the amount must not count as the user's entry.
    const bool amountWasEdited = GetTransaction()->GetAmountEditFlag();
    // Funds that were captured on a non-posting transaction would be missing from the books.
    if (FAILED(GetTransaction()->SetNonPosting(!on))) return true;
    // The posting state has changed by now, so the flag has to keep its new value.
    refuse.Dismiss();
    Objects().SetVisible({kAuthorizationStamp}, !on);
    if (on)
        TurnCaptureOn(*hook);
    else
        TurnCaptureOff(*hook, amountWasEdited);
    LayOutForCapture(on);
    if (on)
        ApplyToInvoices();
    else
        TakeOffInvoices();
    // Set once more because the steps since then, auto-apply among them, may have touched the
    // amount.
    GetTransaction()->SetAmountEditFlag(amountWasEdited);

    WMSetRedraw(FormWinGetWindow(FormWindow()), true, false);
    FormMgrInval(FormWinGetMgrHandle(FormWindow()), false);
    return true;
}

void State::TurnCaptureOn(CPEXReceivePaymentsUI& hook) {
    TellRibbon(RibbonText::kProcessEnabled, true);
    hook.SetIsOnlinePayment(true, {});
    TellRibbon(RibbonText::kProcessChecked, true);
}

void State::TurnCaptureOff(CPEXReceivePaymentsUI& hook, bool amountWasEdited) {
    // Whatever the user entered for the capture is dropped in favour of the authorized amount.
    GetTransaction()->SetAmount(hook.GetAuthorizationAmount());
    GetTransaction()->SetAmountEditFlag(amountWasEdited);
    hook.SetIsOnlinePayment(false, {});
    TellRibbon(RibbonText::kProcessChecked, true);
    TellRibbon(RibbonText::kProcessEnabled, false);
}

// Expects the capture flag and the posting state to have their new values already, since the form
// may ask about them while it is laid out.
void State::LayOutForCapture(bool captureOn) {
    const FormObjects objects = Objects();
    ShiftOrRestoreARControl(FormWindow(), !captureOn, false);
    objects.SetTitle(kTitle, captureOn ? Text::kCaptureFormTitle : Text::kAuthorizationFormTitle);
    TitleCaptureButton(captureOn);
    objects.SetEnabled({kAmount}, captureOn);
    objects.SetVisible({kCaptureHelp}, !captureOn);
    objects.SetVisible({kCaptureAmountLabel, kCaptureAmount}, captureOn);
    if (captureOn) {
        objects.Hide({kCaptureTableMessage});
        objects.Enable({kDepositTo, kMethod});
        ShowDiscounts(FormWindow());
    } else {
        objects.ShowDisabled({kCaptureTableMessage});
        objects.Hide({kDiscountsLabel, kSimpleDiscountsLabel, kDiscounts});
        objects.Disable({kDepositTo, kMethod});
    }
    ShiftOrRestoreReadOnlyLabelsAndFields(FormWindow(), captureOn ? kLabelsAThirdDown : kLabelsHalfway);
    // The cast is unchecked, so this state must only be used with a CReceivePaymentsForm.
    // ShouldHideUndepositedFunds depends on the flag and on posting, both changed before this
    // point.
    static_cast<CReceivePaymentsForm*>(GetTransactionForm())->ShowUndepositedFunds();
    objects.Refresh({kDepositTo});
}

// Without invoices the buttons are disabled and a message says so. With them, auto-apply runs only
// if the user prefers it and nothing is applied yet, so amounts applied earlier are kept.
void State::ApplyToInvoices() {
    const bool hasInvoices = GetTransaction()->GetAppliedLines().GetCount() > 0;
    Objects().SetEnabled({kDiscountsAndCredits, kAutoApply}, hasInvoices);
    if (!hasInvoices)
        Objects().ShowDisabled({kNoInvoicesMessage});
    else if (GetTransaction()->GetAppliedAmount().IsZero() && PrefersAutoApply())
        GetTransactionForm()->AutoApply();
}

void State::TakeOffInvoices() {
    Objects().Hide({kNoInvoicesMessage});
    if (!GetTransaction()->GetAppliedAmount().IsZero() && PrefersAutoApply()) {
        // Capture is off by now, so ShouldBypassAutoApply would answer yes and block the call
        // below; the flag lifts that for this scope only.
        const ScopedFlag running(m_autoApplyRunning);
        GetTransactionForm()->AutoApply();
    }
    // Disabled only after auto-apply has run, and left so until capture is turned on again.
    Objects().Disable({kDiscountsAndCredits, kAutoApply});
}
