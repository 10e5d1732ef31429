// In a company that keeps no full card numbers, a card typed into the customer form goes to the service.
#include "platform/host/Forms.h"
#include "platform/host/Preferences.h"
#include "src/forms/PEXCustomerSaveUI.h"
#include "src/payments/CreditCardPayment.h"
#include "src/support/PexUtils.h"

void CreditCardPayment::MaybeGoOnlineToSaveSensitiveCreditCardData(EdListTag* list,
                                                                   CAbstractEdListElement* element,
                                                                   FormWinTag* form) {
    // Both company-wide switches must be on before the list, the element or the form is looked at.
    if (!IsOnlineCustomerSaveEnabled() || !GetPDynPrefs()->GetCompanyWillBypassPABP()) return;
    if (!list || list->type != ListType::kNames) return;
    auto* name = dynamic_cast<CName*>(element);
    // A null element, or one that is not a name, gives null from the cast and ends here, as a name
    // of another type does.
    if (!name || name->GetType() != NameType::kCustomer) return;
    const CNameEditStateType* edit = CName::GetNameEditStateFromFormWin(form);
    // A form without edit state counts as one where no online save was asked for.
    if (edit && edit->saveCardOnline)
        GoOnlineToSaveSensitiveCreditCardData(form, name, edit->reportCancelledSave);
}

void CreditCardPayment::GoOnlineToSaveSensitiveCreditCardData(FormWinTag* form, CName* customer,
                                                              bool reportCancel) {
    CPEXCustomerSaveUI(reportCancel).SaveCustomerPaymentDataOnline(FormWinGetWindow(form), customer);
}
