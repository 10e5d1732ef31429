// The state of an ordinary payment, and what the other two states share.
#include "platform/host/Edition.h"
#include "platform/host/Menus.h"
#include "src/forms/HostObjectIds.h"
#include "src/forms/PEXReceivePaymentsUI.h"
#include "src/forms/ReceivePaymentStates.h"
#include "src/module/Module.h"
#include "src/support/Log.h"
#include "src/support/UserMessages.h"

using State = CReceivePaymentState;
using namespace PaymentObject;

void State::InitFormElements(CPEXReceivePaymentsUI*) {}

FormQueryCloseActionType State::OnQueryClose(int16_t, bool, FormQueryCloseActionType action,
                                             CPEXReceivePaymentsUI* hook) {
    return hook->CheckDepositAccount(action);
}

FormObjects State::Objects() const {
    return FormObjects(FormWindow());
}

void State::TellRibbon(const char* format, bool value) const {
    ::TellRibbon(m_form, RibbonAnchor::kReceivePayments, format, value);
}

State::OfflineChoice State::AskAboutSavingOffline(int16_t reason, int32_t message,
                                                  int32_t messageWhenLeaving) {
    // The host's reasons for leaving the form, and the answers of its messages.
    constexpr int16_t kFirstLeavingReason = -4, kLastLeavingReason = -3;
    constexpr int kCancelAnswer = 0, kProcessNowAnswer = 3, kSaveOfflineAnswer = 4;

    const bool leaving = reason >= kFirstLeavingReason && reason <= kLastLeavingReason;
    switch (ShowHostActionMessage(leaving ? messageWhenLeaving : message)) {
        case kCancelAnswer: return OfflineChoice::kCancel;
        case kProcessNowAnswer: return OfflineChoice::kProcessNow;
        case kSaveOfflineAnswer: return OfflineChoice::kSaveOffline;
        default: ZQ_VERIFY(FALSE); return OfflineChoice::kUnknown;
    }
}

bool State::NameViewAsAuthorization(char* name) {
    GetIndStringC({name, kViewNameSize}, GetPEXInstance(), Text::kAuthorization.table,
                  Text::kAuthorization.id);
    return true;
}

void State::InsertAuthorizationMenuItem() {
    if (CreditCardPayment::UserHasPEX())
        MenuInsertItem(GetZQWinInstance(), EditMenuItem::kAuthorization, EditMenuItem::kTransaction,
                       MenuPlace::kAfter);
}

void State::NameTransactionMenuItem(bool enabled) const {
    MenuReplaceItem(EditMenuItem::kTransaction, EditMenuItem::kNamedTransaction,
                    m_transaction->GetEditMenuText().c_str(), enabled);
}

void State::ShiftOrRestoreARControl(FormWinTag* window, bool shift, bool force) {
    if (!force && !FormMgrObjIsVisible(FormWinGetMgrHandle(window), kARAccount)) return;
    // Only the layout with the alert bar needs the control moved.
    if (FindOurWindow(kFormWindowKind, HostFormId::kReceivePayments, GetTxnFormInstance())) return;
    const FormObjects objects(window);
    const int dx = objects.RectOf(shift ? kShiftedARAnchor : kUsualARAnchor).x - objects.RectOf(kARAccount).x;
    objects.Move({kARAccount, kARAccountLabel}, dx, 0);
}

void State::ShiftOrRestoreReadOnlyLabelsAndFields(FormWinTag* window, int mode) {
    const FormObjects objects(window);
    const int top = objects.RectOf(kAmountDue).y;
    const int gap = objects.RectOf(kDiscounts).y - top;
    const auto moveTo = [&](int y) {
        for (const int16_t id : {kAuthorizedAmount, kAuthorizedLabel})
            objects.Move({id}, 0, y - objects.RectOf(id).y);
    };
    switch (mode) {
        case kLabelsOfAuthorization:
            objects.Hide({kAmountDueLabel, kAmountDue, kAuthorizedAmount, kCaptureAmountLabel, kCaptureAmount,
                          kDiscountsLabel, kDiscounts});
            objects.Show({kAuthorizedLabel, kAmountToAuthorize});
            break;
        case kLabelsHalfway: moveTo(top + gap / 2); break;
        case kLabelsAtTop: moveTo(top); break;
        case kLabelsAThirdDown: moveTo(top + gap / 3); break;
        default: ZQ_VERIFY(FALSE);
    }
}

void State::ShowDiscounts(FormWinTag* window) {
    const bool simple = CActiveSKU::GetDetails().HasFlag("NUN_SimpleRecvPmtsForm");
    const FormObjects objects(window);
    objects.Show({kDiscounts});
    objects.SetVisible({kSimpleDiscountsLabel}, simple);
    objects.SetVisible({kDiscountsLabel}, !simple);
}
