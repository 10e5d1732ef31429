#include "src/forms/ReceivePaymentsWindow.h"

#include "platform/host/Edition.h"
#include "platform/host/EntryForms.h"
#include "platform/host/Preferences.h"

namespace {

int16_t CompanyPaafStatus() {
    const PrefsTag* prefs = PrefGetPrefHandle();
    return prefs ? prefs->GetPaafStatus() : PaafStatus::kNone;
}

bool AwaitsActivation(int16_t status) {
    return status == PaafStatus::kNotEnabled || status == PaafStatus::kEnabled;
}

bool IsNewlyActivated(int16_t status) {
    return status == PaafStatus::kActivated && GcreditCardTransIsZero == 0;
}

bool IsAlertBarDismissed() {
    Util::TString choice;
    PrefGetPrefHandle()->ReadDBPreferences("PAAFALERTBARDISPLAY", choice);
    return choice == "dontShow" || choice == "remindLater";
}

HWND FindReceivePayments(bool withAlertBar) {
    const int16_t formId =
        withAlertBar ? HostFormId::kReceivePaymentsWithAlertBar : HostFormId::kReceivePayments;
    return FindOurWindow(kFormWindowKind, formId, GetTxnFormInstance());
}

}  // namespace

HWND FindReceivePaymentsForAuthorization() {
    const int16_t status = CompanyPaafStatus();
    return FindReceivePayments(
        !CActiveSKU::IsCurrentStratum(Stratum::kTor) &&
        (AwaitsActivation(status) || (IsNewlyActivated(status) && !IsAlertBarDismissed())));
}

COnlinePaymentParentFormUI* FindReceivePaymentsHook() {
    const int16_t status = CompanyPaafStatus();
    const bool withAlertBar = (!CActiveSKU::IsCurrentStratum(Stratum::kTor) && AwaitsActivation(status)) ||
                              IsNewlyActivated(status);
    CTransactionForm* form = TransactionFormOf(FindReceivePayments(withAlertBar));
    return form ? form->GetOnlinePaymentUI() : nullptr;
}
