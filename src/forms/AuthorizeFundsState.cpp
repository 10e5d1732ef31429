/*
 * Shapes the Receive Payments form while it takes an authorization of card funds instead of a
 * payment. InitFormElements swaps titles and fields at the start, and OnQueryClose steps in when
 * the form is about to save, where it may keep the form open or turn on online processing. The
 * other methods answer the form's questions from the transaction as it stands at that moment.
 */
#include "platform/host/Menus.h"
#include "platform/host/Permissions.h"
#include "src/forms/HostObjectIds.h"
#include "src/forms/PEXReceivePaymentsUI.h"
#include "src/forms/ReceivePaymentStates.h"
#include "src/support/Log.h"
#include "src/support/UserMessages.h"

using State = CAuthorizeFundsState;
using namespace PaymentObject;

void State::InitFormElements(CPEXReceivePaymentsUI*) {
    const FormObjects objects = Objects();
    objects.SetTitle(kTitle, Text::kAuthorizationFormTitle);
    objects.Show({kAuthorizeHelp});
    objects.SetTitle(kSummaryHeading, Text::kAuthorizationHeading);
    objects.Hide({kAmountDueLabel, kAmountDue});
    objects.Show({kAuthorizedLabel, kAmountToAuthorize});
    objects.Hide({kAppliedLabel, kApplied, kDiscountsLabel, kDiscounts});
    objects.Hide({kFindCustomer});
    // A non-posting transaction is expected here, and the stamp is shown only when that holds.
    if (ZQ_VERIFY_AS(GetTransaction()->IsNonPosting(), "FALSE")) objects.Show({kAuthorizationStamp});
    objects.Disable({kDepositTo});
}

FormQueryCloseActionType State::OnQueryClose(int16_t reason, bool, FormQueryCloseActionType action,
                                             CPEXReceivePaymentsUI* hook) {
    constexpr int32_t kNotAuthorizedMessage = 15225, kNotAuthorizedWhenLeavingMessage = 15227;
    // Only a save is questioned. Other actions, and a save whose memo marks an online void, pass
    // through unchanged.
    if (action != FormQueryCloseActionType::kSave || hook->IsMemoForOnlineVoid(GetTransaction()->GetMemo()))
        return action;

    // An online payment needs the launch approval once more, and a refusal keeps the form open. A
    // new authorization that is not online leads to a question instead: cancelling keeps the form
    // open, processing now turns the payment online, and saving offline simply goes on.
    if (hook->GetIsOnlinePayment()) {
        if (ApproveLaunchFeature(ProgramFeature::kAuthorizeFunds, 0, true).ApproveAll().Failed())
            return FormQueryCloseActionType::kStayOpen;
    } else if (CreditCardPayment::IsNewAuthorization(GetTransaction())) {
        const OfflineChoice choice =
            AskAboutSavingOffline(reason, kNotAuthorizedMessage, kNotAuthorizedWhenLeavingMessage);
        if (choice == OfflineChoice::kCancel) return FormQueryCloseActionType::kStayOpen;
        if (choice == OfflineChoice::kProcessNow) {
            hook->SetIsOnlinePayment(true, {});
            TellRibbon(RibbonText::kProcessChecked, true);
        }
    }
    // Read after the question above, so a payment that was turned online there gets the reminder
    // too.
    if (!GetTransaction()->GetAmount().IsZero() && hook->GetIsOnlinePayment())
        TellUser(MessageIcon::kInformation, Text::kNoticeTitle, Text::kRememberToCapture);
    return action;
}

void State::OnSetMenuState(SetMenuStateTag* menu) {
    if (!menu->locked && menu->offset == MenuGetEditOffset()) InsertAuthorizationMenuItem();
    NameTransactionMenuItem(!menu->locked);
}

bool State::WillHandleCustomerTableMessage() {
    return GetTransaction()->GetNameElement().IsValid();
}

bool State::ShowingCustomerTableMessage() {
    // Uses the same test as WillHandleCustomerTableMessage, so what is shown agrees with what the
    // form was told.
    const bool showing = WillHandleCustomerTableMessage();
    if (showing)
        Objects().ShowDisabled({kAuthorizeTableMessage});
    else
        Objects().Hide({kAuthorizeTableMessage});
    return showing;
}

bool State::ShiftARControlIfNecessary() {
    ShiftOrRestoreARControl(FormWindow(), true, CreditCardPayment::IsNewAuthorization(GetTransaction()));
    return true;
}

bool State::ProvidingViewName(char* name) {
    // The name buffer is handed on only if the first test holds.
    return CreditCardPayment::IsSavedUnprocessedAuthorization(GetTransaction()) &&
           NameViewAsAuthorization(name);
}

// Any method that is not a credit card is to be cleared.
bool State::ShouldClearPaymentMethod(const CPayMeth& method) {
    return !COnlinePaymentParentFormUI::IsCreditCardPaymentMethod(method);
}

bool State::CanProcessGivenCustomer(const CName& customer) {
    return CreditCardPayment::CanProcessGivenCustomer(customer);
}
