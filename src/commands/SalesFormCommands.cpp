/*
 * Carries out the commands that open the Receive Payments form for an online payment or start a
 * download of payments collected elsewhere. Commands that open the form or start a download check
 * their gates first and return S_OK without acting when one refuses, so the result does not tell a
 * refusal from success. Authorizations and key-entered checks go through EditPayment with a copy
 * of the arguments, while card payments use the form's own EditCommand and are then marked online
 * through the form's hook.
 */
#include "src/commands/SalesFormCommands.h"

#include "platform/host/EntryForms.h"
#include "src/commands/CreditCardPaymentCommands.h"
#include "src/commands/FormArguments.h"
#include "src/commands/Gates.h"
#include "src/forms/PEXReceivePaymentsUI.h"
#include "src/forms/ReceivePaymentsWindow.h"
#include "src/module/Module.h"
#include "src/payments/CreditCardPayment.h"

namespace {

// The numbers are sent as the "downloadType" argument, so they are part of that command's contract
// and must not be renumbered.
enum class DownloadType : int16_t { kRecurring = 0, kBillingService = 1, kVirtualTerminal = 3, kMobile = 4 };

// Takes its arguments by value, so the additions land in a copy and the caller's set stays as it
// was.
CArguments ForNewPayment(CArguments arguments) {
    arguments.PutString("New", "Y");
    return arguments;
}

// EditTransWithArgs reports through its last parameter, and the start value S_OK stands if it
// writes nothing there.
HRESULT EditPayment(int16_t code, const CArguments& arguments, const ZQCommandMap* map) {
    HRESULT result = S_OK;
    EditTransWithArgs(TVIEW_PAYMENT, code, arguments, map, result);
    return result;
}

HRESULT DownloadPayments(DownloadType type) {
    if (!MayManagePayments()) return S_OK;
    CArguments arguments;
    arguments.PutShort("downloadType", static_cast<int16_t>(type));
    return ExecuteCommand({"zqw:getonlinepayments", arguments});
}

}  // namespace

HRESULT OnProcessCreditCardPayments(const CArguments& arguments, const ZQCommandMap* map) {
    if (!PassesActivation("paafprcpmtmen") || !IsLaunchApproved(ProgramFeature::kCardProcessing) ||
        !HasRights(UserFeature::kReceivePayments, {UserAction::kCreate}))
        return S_OK;

    // Any result but S_OK, a success code such as S_FALSE included, ends the command before the
    // payment is marked online.
    if (const HRESULT result = CReceivePaymentsForm::EditCommand(arguments, map); result != S_OK)
        return result;
    // The hook is looked up only now because EditCommand has just opened the form. Without a hook
    // the command still gives S_OK.
    if (COnlinePaymentParentFormUI* hook = FindReceivePaymentsHook()) hook->SetIsOnlinePayment(true, {});
    return S_OK;
}

HRESULT OnAuthorizeCreditCardPayments(const CArguments& arguments, const ZQCommandMap* map) {
    if (!PassesActivation("paafauthcapmen") || !IsLaunchApproved(ProgramFeature::kCardProcessing) ||
        !IsLaunchApproved(ProgramFeature::kAuthorizeFunds))
        return S_OK;

    // A window that is found gets the request before EditPayment runs; when there is none, the
    // step is skipped.
    if (const HWND window = FindReceivePaymentsForAuthorization())
        FormWinSetDataHandle(FormWinHandleFromWindow(window), &kAuthorizeModeRequest);
    return EditPayment(EditTransCode::kAuthorization, ForNewPayment(arguments), map);
}

HRESULT OnToggleCapturePayment(const CArguments&, const ZQCommandMap*) {
    // The cast gives null both when there is no hook and when it is of another type, and the
    // toggle then does nothing.
    if (auto* hook = dynamic_cast<CPEXReceivePaymentsUI*>(FindReceivePaymentsHook()))
        hook->ToggleEnableCaptureState();
    return S_OK;
}

HRESULT OnLinkProcessCreditCardPayments(const CArguments& arguments, const ZQCommandMap* map) {
    return CreditCardPayment::UserHasPEX() ? OnProcessCreditCardPayments(arguments, map)
                                           : OnLearnAboutProcessingCreditCards(arguments, map);
}

HRESULT OnDownloadVrendlePayments(const CArguments&, const ZQCommandMap*) {
    return DownloadPayments(DownloadType::kRecurring);
}

HRESULT OnDownloadBsPayments(const CArguments&, const ZQCommandMap*) {
    return DownloadPayments(DownloadType::kBillingService);
}

HRESULT OnDownloadVirtualTerminalPayments(const CArguments&, const ZQCommandMap*) {
    return DownloadPayments(DownloadType::kVirtualTerminal);
}

HRESULT OnDownloadMobilePayments(const CArguments&, const ZQCommandMap*) {
    return DownloadPayments(DownloadType::kMobile);
}

ProcessKeyEnteredCheckPmtCommand::ProcessKeyEnteredCheckPmtCommand()
    : ZQCommand(GetPEXInstance(), "process_key_entered_check_pmt") {}

HRESULT ProcessKeyEnteredCheckPmtCommand::Execute(const CArguments& arguments,
                                                  const ZQCommandMap* map) const {
    if (!PassesActivation("paafprcecheckmen") || !IsLaunchApproved(ProgramFeature::kKeyEnteredChecks))
        return S_OK;
    CArguments formArguments = ForNewPayment(arguments);
    PutPaymentMethod(formArguments, "E-Check", PayMethod::kECheck);
    return EditPayment(EditTransCode::kKeyEnteredCheck, formArguments, map);
}
