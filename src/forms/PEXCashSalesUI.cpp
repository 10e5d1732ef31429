/*
 * Ties the sales receipt form to online payment by card or e-check. Between Advise and Unadvise it
 * listens for two changes: a new payment method resets the online flag and the ribbon, and a new
 * customer brings in that customer's card and adjusts the controls that depend on currency. Once
 * the payment is processed, the customer, the payment buttons and the lines are locked.
 */
#include "src/forms/PEXCashSalesUI.h"

#include "platform/host/Preferences.h"
#include "src/forms/HostObjectIds.h"
#include "src/forms/PaymentSteps.h"
#include "src/payments/PaymentFactory.h"

using Hook = CPEXCashSalesUI;

namespace {

// What cannot be changed once the sale is paid, besides its lines.
constexpr FormObjects::Ids kCustomerAndPayment = {SalesObject::kCustomer, SalesObject::kPaymentButtons};

}  // namespace

Hook::CPEXCashSalesUI(CTransaction* transaction, CTransactionForm* form, int16_t processCheckBox,
                      int16_t onlineIcon, int16_t processedStamp, int16_t receiptButton,
                      int16_t checkBoxLabel, int16_t usdOnlyHelpLink, int numCommitChars)
    : CPEXCardOrCheckFormUI(transaction, form, processCheckBox, onlineIcon, processedStamp, receiptButton,
                            checkBoxLabel, usdOnlyHelpLink, numCommitChars) {}

Hook::~CPEXCashSalesUI() = default;

void Hook::Advise() {
    CPEXParentFormUI::Advise();
    m_transaction->AdvisePaymentMethodChanged({this, &Hook::OnPaymentMethodChanged});
    m_transaction->AdviseCustomerChanged({this, &Hook::OnCustomerNameChanged});
}

void Hook::Unadvise() {
    CPEXParentFormUI::Unadvise();
    // The listeners must be the same pairs of object and method that Advise registered; one left
    // behind could be called after the hook is gone.
    m_transaction->UnadvisePaymentMethodChanged({this, &Hook::OnPaymentMethodChanged});
    m_transaction->UnadviseCustomerChanged({this, &Hook::OnCustomerNameChanged});
}

HRESULT Hook::Send(HWND window) {
    constexpr const char* kECheckButton = "14365";
    return SendCardOrCheck(window, kECheckButton);
}

HRESULT Hook::Void(HWND window, bool askFirst) {
    // Chosen by what was processed, not by the payment method that the form shows now.
    if (CCheckParentFormUI::IsProcessedECheck(m_transaction))
        VoidCheck();
    else
        CPEXParentFormUI::Void(window, askFirst);
    return E_FAIL;
}

HRESULT Hook::SetSalesTax(ReceivePayment* payment) {
    const BalType tax = static_cast<CSalesTransaction*>(m_transaction)->GetSalesTaxTotal();
    // Only a card payment takes the tax; for other kinds, or null, the cast gives null and the
    // call still succeeds. The amount passes through whole cents, so 8.25 goes in as 825.
    if (auto* card = dynamic_cast<CreditCardPayment*>(payment))
        card->SetSalesTax(BalType::FromCents(tax.InCents()));
    return S_OK;
}

void Hook::PopulateFieldsFromSwipe() {
    // The base must read the swipe first, because the address is filled from the card's name.
    CPEXParentFormUI::PopulateFieldsFromSwipe();
    FillAddressFromCardName();
}

FormQueryCloseActionType Hook::OnQueryClose(int16_t, bool, FormQueryCloseActionType action) {
    return CheckDepositAccount(action);
}

void Hook::AllowEditing(bool allow) {
    FormObjects(FormWindow()).SetEnabled(kCustomerAndPayment, allow);
    AllowLineItemEditing(*m_form, allow);
}

void Hook::InitFormElements() {
    CPEXParentFormUI::InitFormElements();

    const FormObjects objects(FormWindow());
    const bool processed = IsProcessedByCardOrCheck();
    // The host's order: the check number comes between the payment and the lines.
    objects.SetEnabled(kCustomerAndPayment, !processed);
    if (!processed) objects.Enable({SalesObject::kCheckNumber});
    AllowLineItemEditing(*m_form, !processed);
    // Has to follow the enabling above, so that a processed scanned check has the last word on its
    // number.
    if (CCheckParentFormUI::IsProcessedScannedCheck(m_transaction))
        objects.Disable({SalesObject::kCheckNumber});

    AdjustOnlineUiGivenCustomerCurrency();
    ShowNavBarButton(FormWindow(), "zqw:terminal_download_pmts",
                     CreditCardPayment::UserHasTerminalDownload());
    objects.Hide({SalesObject::kSalesReceiptOffer});
}

void Hook::OnOnlineStateChanged() {
    CPEXParentFormUI::OnOnlineStateChanged();
    AllowEditing(!IsProcessed());
}

void Hook::OnPaymentMethodChanged() {
    auto& form = static_cast<CCashSaleUI&>(*m_form);
    form.EnableDefaultPaymentButton();
    // Cleared here and tested at the end: the checked state is sent to the ribbon only if nothing
    // called in between has set the guard.
    form.m_ribbonUpdateGuard = 0;

    const CPayMeth method = m_transaction->GetPaymentMethod();
    const bool offersECheck = IsECheckMethod() && EditionOffersECheck();
    // A card payment still waiting to be sent, or whose send failed, must not pass its status on
    // to the e-check. Other statuses stay.
    if (offersECheck && GetProcessReceivePmtState() == kToBeSent)
        SetProcessReceivePmtState(ReceivePaymentTypes::kNotProcessed, {});

    const bool offline = !offersECheck && IsNonCreditCardPayment(method, m_transaction);
    if (offline) SetIsOnlinePayment(false, {});
    m_isCardMethod = IsCreditCardPaymentMethod(method);
    const PrefsTag* prefs = PrefGetPrefHandle();
    // Without preferences the account does not count as awaiting activation.
    const bool awaitsActivation = prefs && prefs->GetPaafStatus() == PaafStatus::kNotEnabled;
    // Cash is offline and disables the ribbon's choice. A method of type kOther keeps it enabled
    // even when its name is no card's, and a card keeps it unless activation is pending.
    TellRibbon(m_form, RibbonAnchor::kSalesForm, RibbonText::kCashSaleProcessEnabled,
               !awaitsActivation && (!offline || method.GetType() == PayMethod::kOther));

    // An e-check needs only the check service. A card method also needs a currency that can be
    // processed and the card service, so a card in an unsupported currency starts offline.
    const bool online = IsECheckMethod()
                            ? CreditCardPayment::UserHasKeyEnterCheckService()
                            : m_isCardMethod && CanProcessGivenCustomerCurrency() &&
                                  PaymentFactory::UserHasPaymentService(ReceivePaymentTypes::kCardService);
    SetIsOnlinePayment(online, {});
    if (static_cast<uint8_t>(form.m_ribbonUpdateGuard) == 0)
        TellRibbon(m_form, RibbonAnchor::kSalesForm, RibbonText::kCashSaleProcessChecked, online);
}

void Hook::OnCustomerNameChanged() {
    // Details from a swiped card take precedence over those stored for the customer.
    if (!GetUserHasSwiped()) TakeCardFromCustomer();

    // One answer drives all three controls: if it is false, the box is disabled, the swipe control
    // hidden and the help link shown.
    const bool canProcess = CanProcessGivenCustomerCurrency();
    EnableOrDisableOnlineCheckbox(canProcess);
    ShowOrHideSwipeControlForZqmsCompany(canProcess);
    ShowOrHideUsdOnlyHelplink(!canProcess);
}

// Each field is refreshed once its value is in the record. The number is set empty: the prefill of a
// send takes the customer's.
void Hook::TakeCardFromCustomer() {
    const FormObjects objects(FormWindow());
    const CName& customer = m_transaction->GetNameElement();
    // A scanned check keeps its payment method, but the card details below are still replaced.
    if (!m_check.IsScannedCheck()) {
        m_transaction->SetPaymentMethod(CreditCardPayment::FindPaymentMethod(customer));
        objects.Refresh({SalesObject::kPaymentMethod});
    }
    // Comes before the permission test, so a user who may not see card numbers is left with empty
    // details, not the previous customer's.
    ClearPaymentFields();
    if (!MaySeeCardNumbers()) return;
    SetCreditCardNumber("", {});
    objects.Refresh({CardObject::kNumber});
    SetExpirationDate(customer.GetExpirationDate(), {});
    objects.Refresh({CardObject::kExpiryMonth, CardObject::kExpiryYear});
}
