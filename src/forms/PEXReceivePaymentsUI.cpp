#include "src/forms/PEXReceivePaymentsUI.h"

#include <algorithm>

#include "platform/host/Preferences.h"
#include "src/forms/HostObjectIds.h"
#include "src/forms/PaymentSteps.h"
#include "src/payments/PaymentFactory.h"
#include "src/support/Log.h"
#include "src/support/Transactions.h"
#include "src/support/UserMessages.h"
#include "src/support/WriteLock.h"

using Hook = CPEXReceivePaymentsUI;
using Util::TString;
using namespace PaymentObject;

namespace {

bool IsCustomerName(const TString& name) {
    const RecNum found = EdListStringToItem(EdListTypeToList(ListType::kNames), name.c_str());
    return found != 0 && found != kIllegalRecNum;
}

// A card says "Doe, John"; the company may know him as "John Doe".
TString CustomerNameFor(const TString& cardholder) {
    const std::string_view name = cardholder;
    const size_t comma = name.find(',');
    if (comma == std::string_view::npos || IsCustomerName(cardholder)) return cardholder;
    const TString reordered =
        TString(name.substr(std::min(comma + 2, name.size()))) + " " + name.substr(0, comma);
    return IsCustomerName(reordered) ? reordered : cardholder;
}

void SetTitleFromHost(FormWinTag* window, int16_t objectId, int16_t textId) {
    constexpr int16_t kPaymentFormTexts = 14560;
    TString title;
    title.LoadStringA(GetTxnFormInstance(), kPaymentFormTexts, textId);
    FormWinSetObjTitle(window, objectId, title.c_str());
}

// What shows the method and the card of a processed payment.
constexpr FormObjects::Ids kProcessedView = {
    kProcessedMethod,         CardObject::kNumberLabel,     CardObject::kNumber,     CardObject::kExpiryLabel,
    CardObject::kExpiryMonth, CardObject::kExpirySeparator, CardObject::kExpiryYear, kProcessedCard};

void ShowProcessedLayout(const FormObjects& objects) {
    objects.Disable(kEntryFields);
    objects.Hide(kMethodButtons);
    objects.Hide(kMoreMethodButtons);
    objects.Show(kProcessedView);
    objects.Disable({kProcessedCard});
}

}  // namespace

Hook::CPEXReceivePaymentsUI(CTransaction* transaction, CTransactionForm* form,
                            ReceivePaymentFormObjIDsTag* table, int numCommitChars)
    : CPEXCardOrCheckFormUI(transaction, form, table->ids[0], table->ids[1], table->ids[2], table->ids[15],
                            table->ids[17], table->ids[18], numCommitChars) {
    std::copy(table->ids + 3, table->ids + 14, m_extraObjectIds.begin());
    m_extraObjectIds.back() = table->ids[16];
}

Hook::~CPEXReceivePaymentsUI() = default;

CReceivePaymentsForm& Hook::PaymentsForm() const {
    return static_cast<CReceivePaymentsForm&>(*m_form);
}

void Hook::TellRibbonIfAny(const char* format, bool value) {
    if (!m_form->HasNoRibbon()) TellRibbon(m_form, RibbonAnchor::kReceivePayments, format, value);
}

void Hook::Advise() {
    CPEXParentFormUI::Advise();
    m_transaction->AdvisePaymentMethodChanged({this, &Hook::OnPaymentMethodChanged});
    m_transaction->AdviseCustomerChanged({this, &Hook::OnCustomerNameChanged});
}

void Hook::Unadvise() {
    CPEXParentFormUI::Unadvise();
    m_transaction->UnadvisePaymentMethodChanged({this, &Hook::OnPaymentMethodChanged});
    m_transaction->UnadviseCustomerChanged({this, &Hook::OnCustomerNameChanged});
}

// ---- Sending, voiding and closing.

HRESULT Hook::Send(HWND window) {
    constexpr const char* kECheckButton = "14352";
    return SendCardOrCheck(window, kECheckButton);
}

HRESULT Hook::Void(HWND window, bool askFirst) {
    if (IsECheckMethod()) return VoidCheck();
    if (const HRESULT result = CPEXParentFormUI::Void(window, askFirst); SUCCEEDED(result))
        m_state->OnAfterVoid(result);
    return E_FAIL;
}

HRESULT Hook::SetSalesTax(ReceivePayment* payment) {
    BalType total = BalType::NoValue();
    HRESULT result = S_OK;
    const AppliedLineList lines = m_transaction->GetAppliedLines();
    for (int32_t i = 0; i < lines.GetCount(); ++i) {
        const AppliedLine& line = *lines.GetAt(i);
        InvoiceRef invoice;
        result = OpenInvoice(line.invoice, invoice, Confirmations::kAskUser);
        if (invoice && !invoice->GetSalesTaxTotal().IsZero())
            total += BalScale(invoice->GetSalesTaxTotal(), line.payment, line.invoiceTotal);
    }
    if (auto* card = dynamic_cast<CreditCardPayment*>(payment)) card->SetSalesTax(total);
    return result;
}

FormQueryCloseActionType Hook::OnQueryClose(int16_t reason, bool flag, FormQueryCloseActionType action) {
    return m_state->OnQueryClose(reason, flag, CPEXParentFormUI::OnQueryClose(reason, flag, action), this);
}

// ---- The card.

void Hook::DeletePaymentFields() {
    if (m_transaction->HasWriteLock())
        DeletePaymentFields(IsNonCreditCardPaymentMethod(m_transaction->GetPaymentMethod()));
}

void Hook::DeletePaymentFields(bool clearAll) {
    CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction);
    if (!record) return;
    const TString number = FullCardNumber().IsEmpty() ? record->GetCreditCardNumber() : FullCardNumber();
    const DateType32 expiry = record->GetExpirationDate();
    record->Reset();
    if (clearAll) return;
    if (!number.IsEmpty()) SetCreditCardNumber(number, {});
    if (!expiry.IsZero()) SetExpirationDate(expiry, {});
}

void Hook::DeleteRemainingPaymentFields() {
    SetCreditCardNumber("", {});
    SetExpirationDate(DateType32::TheNullDate, {});
}

void Hook::PopulateFieldsFromSwipe() {
    CPEXParentFormUI::PopulateFieldsFromSwipe();
    FormObjects(FormWindow())
        .Refresh({CardObject::kNumber, CardObject::kExpiryMonth, CardObject::kExpiryYear});
    if (m_transaction->GetNameElement().IsValid()) return;

    const TString name = CustomerNameFor(GetCreditCardReader()->GetFormattedNameOnCard());
    FormWinSelectObj(FormWindow(), kCustomer, FormFocus::kSelectAll);
    FormMgrTag* manager = FormWinGetMgrHandle(FormWindow());
    FOEditReplaceSelection(FormMgrGetObj(manager, FormMgrGetCurObj(manager)), name.c_str());
}

void Hook::SaveCreditCardNumberToCustomer() {
    const auto mask = CARCreditCardPmtData::GetMaskedCreditCardNumber;
    CName& customer = m_transaction->GetCustomerForUpdate();
    const TString entered = mask(FullCardNumber());
    const TString stored =
        mask(customer.GetViewableCreditCardNumberWithPabpEventCode(CName::kCardReadForPayment));
    if (!CreditCardPayment::UserHasPEX() || entered.IsEmpty() || !GetPDynPrefs()->GetIsPABPEnabled() ||
        entered == stored)
        return;
    if (AskYesOrNo(Text::kCardNumberTitle, Text::kOfferToSaveCardNumber) != kFirstButton) return;

    const WriteLock lock(customer);
    if (!lock) return;
    customer.SetEncryptedCreditCardNumber(FullCardNumber());
    if (const CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction))
        customer.SetExpirationDate(record->GetExpirationDate());
    customer.WriteToDisk(CName::kWriteChanges);
}

// ---- Changes of the payment method and the customer.

void Hook::OnPaymentMethodChanged() {
    const CPayMeth method = m_transaction->GetPaymentMethod();
    if (m_state->ShouldClearPaymentMethod(method) && method.IsValid()) {
        WarnUser(Text::kAuthorizationNeedsCard);
        m_transaction->SetPaymentMethod(CPayMeth(), {this, &Hook::OnPaymentMethodChanged});
        return;
    }
    SetFormElementsByPaymentMethod();
    const bool online = CanProcessOnline(method);
    SetIsOnlinePayment(online, {});
    TellRibbonIfAny(RibbonText::kProcessChecked, online);
    EnableOrDisableOnlineCheckbox(CanProcessGivenCustomerCurrency());
}

// An authorisation is by card even before it has a method.
bool Hook::CanProcessOnline(const CPayMeth& method) {
    if (IsECheckMethod()) return CreditCardPayment::UserHasKeyEnterCheckService() && EditionOffersECheck();
    return (IsCreditCardPaymentMethod(method) || m_state->ShouldClearPaymentMethod(method)) &&
           PaymentFactory::UserHasPaymentService(ReceivePaymentTypes::kCardService) &&
           CanProcessGivenCustomerCurrency() && !IsBrandWithheld(method);
}

void Hook::OnCustomerNameChanged() {
    if (GetUserHasSwiped()) return;
    ClearPaymentFields();
    const CPayMeth preferred = MaySeeCardNumbers() ? TakeCardFromCustomer() : CPayMeth();

    if (m_state->ShouldClearPaymentMethod(preferred)) {
        m_transaction->SetPaymentMethod(CPayMeth());
    } else if (!m_check.IsScannedCheck()) {
        const CPayMeth method = preferred.IsValid() ? preferred : PaymentsForm().GetDefaultPaymentMethod();
        m_transaction->SetPaymentMethod(method.IsValid() ? method : CPayMeth());
    }

    const bool canProcess = CanProcessGivenCustomerCurrency();
    ShowOrHideSwipeControlForZqmsCompany(canProcess);
    ShowOrHideUsdOnlyHelplink(!canProcess);
    MaybeDisplayPEXDiscoveryMessaging(PEXDiscoveryMessage::kCustomerChangedContext);
}

// Gives the customer's preferred method. Each field is refreshed once its value is in the record.
CPayMeth Hook::TakeCardFromCustomer() {
    const CName& customer = m_transaction->GetNameElement();
    const FormObjects objects(FormWindow());
    if (const std::optional<TString> number = StoredCardNumber(customer)) SetCreditCardNumber(*number, {});
    objects.Refresh({CardObject::kNumber});
    SetExpirationDate(customer.GetExpirationDate(), {});
    objects.Refresh({CardObject::kExpiryMonth, CardObject::kExpiryYear});
    return CreditCardPayment::FindPaymentMethod(customer);
}

bool Hook::HandledNameChange() {
    if (m_state->HandledNameChange()) return true;
    const CName& customer = m_transaction->GetNameElement();
    if (!AvailableAuthorizationsDialog::CustomerHasOpenAuthorizations(customer)) return false;

    AvailableAuthorizationsDialog dialog(customer);
    const int32_t chosen = dialog.Execute() == FormButton::kOk ? dialog.GetFirstSelectedTxn() : 0;
    if (chosen == 0) return false;
    FormWinSetDataHandle(FormWindow(), &kAuthorizeModeRequest);
    if (m_form->ReleaseForTransaction() == -1) return false;
    EditTrans(chosen, TVIEW_PAYMENT, EditTransCode::kAuthorization);
    return true;
}

// ---- Authorising and capturing.

void Hook::DetermineProcessPaymentDisplayState() {
    if (CreditCardPayment::IsNewAuthorization(m_transaction) ||
        CreditCardPayment::IsSavedUnprocessedAuthorization(m_transaction)) {
        m_state = &m_authorizeState;
        SetProcessPaymentDisplayType(kDisplayAuthorize);
    } else if (CreditCardPayment::IsProcessedAuthorization(m_transaction)) {
        m_state = &m_captureState;
        SetProcessPaymentDisplayType(kDisplayCapture);
        UpdateIsCaptureEnabledState(m_transaction);
    } else {
        m_state = &m_defaultState;
        SetProcessPaymentDisplayType(kDisplayDefault);
    }
}

void Hook::UpdateIsCaptureEnabledState(CTransaction* transaction) {
    m_state->SetIsCaptureEnabled(!transaction->IsNonPosting());
}

void Hook::SetNonPostingAfterCommit(bool nonPosting) {
    if (!m_form->CommitCurrentField(false)) return;
    const HRESULT status = m_transaction->SetNonPosting(nonPosting);
    ZQ_VERIFY(SUCCEEDED(status));
}

void Hook::OnGetDataForAuthCapture() {
    CReceivePaymentsForm& form = PaymentsForm();
    const bool isNew = m_transaction->GetEditMode() == CTransaction::kNew;
    const int16_t* request = FormWinGetDataHandle(FormWindow());
    if (isNew && request && !form.GetIsStackInAuthCaptureMode())
        form.SetIsStackInAuthCaptureMode(*request == kAuthorizeModeRequest);

    const bool authorizes = isNew && form.GetIsStackInAuthCaptureMode();
    if (authorizes) SetNonPostingAfterCommit(true);
    DetermineProcessPaymentDisplayState();
    RestoreNonCaptureElements();
    if (!authorizes) RestoreNonAuthorizeElements();
}

int32_t Hook::OnUndo(int32_t action) {
    constexpr int16_t kHostWarnings = 2000, kCannotUndoVoid = 1173;
    if (GetHasUnsavedVoid()) {
        MessageContextContainer(ZQ_HERE).WarnMsgO(GetZQWinInstance(), kHostWarnings, kCannotUndoVoid);
        return -1;
    }
    const bool isNew = m_transaction->GetEditMode() == CTransaction::kNew;
    if (isNew && PaymentsForm().GetIsStackInAuthCaptureMode()) {
        PaymentsForm().SetIsStackInAuthCaptureMode(false);
        SetNonPostingAfterCommit(false);
        DetermineProcessPaymentDisplayState();
        RestoreReadOnlyLabelsAndFields();
        RestoreNonAuthorizeElements();
    }
    if (FAILED(m_transaction->UndoChanges())) return action;

    if (!isNew) UpdateIsCaptureEnabledState(m_transaction);
    m_form->RefreshFromTransaction();
    FormWinRefresh(FormWindow());
    FormMgrSelectFirstObj(FormWinGetMgrHandle(FormWindow()), 0, FormFocus::kSelectAll);
    return 1;
}

HRESULT Hook::SetAuthorizationAmount(const BalType& amount, CBFunctor0) {
    m_authorizationAmount = amount;
    return S_OK;
}

Hook::AmountBinder* Hook::AuthorizationAmountBinder() {
    return new AmountBinder({this, &Hook::SetAuthorizationAmount}, {this, &Hook::GetAuthorizationAmount});
}

// ---- Layout.

void Hook::InitFormElements() {
    const ScopedFlag initializing(m_initializing);
    CPEXParentFormUI::InitFormElements();
    const FormObjects objects(FormWindow());
    if (IsProcessedByCardOrCheck()) {
        ShowProcessedLayout(objects);
    } else {
        objects.Enable(kEntryFields);
        objects.Show(kMethodButtons);
        objects.Hide(kProcessedView);
        objects.Hide({CardObject::kExpiryMonth, CardObject::kExpiryYear});
    }
    SetFormElementsByPaymentMethod();
    m_state->InitFormElements(this);
    AdjustOnlineUiGivenCustomerCurrency();
}

void Hook::OnOnlineStateChanged() {
    CPEXParentFormUI::OnOnlineStateChanged();
    if (m_state->HandlingOnOnlineStateChanged()) return;
    const FormObjects objects(FormWindow());
    if (IsProcessed()) {
        ShowProcessedLayout(objects);
    } else {
        objects.Enable(kEntryFields);
        objects.Hide(kProcessedView);
    }
}

void Hook::SetFormElementsByPaymentMethod() {
    const FormObjects objects(FormWindow());
    const CPayMeth method = m_transaction->GetPaymentMethod();
    // A method of type "other" may yet turn out to be a card.
    const bool mayBeCard = !IsECheckMethod() && (method.GetType() == PayMethod::kOther ||
                                                 !IsNonCreditCardPayment(method, m_transaction));
    m_isCardMethod = IsCreditCardPaymentMethod(method);

    if (mayBeCard) {
        if (!(FormObjGetFlags(FormWinGetObj(FormWindow(), kFirstMethodButton)) & kFormObjShown))
            objects.Show(CardObject::kAll);
        if (!IsProcessed()) objects.Show({kCardPanel});
    } else {
        objects.Hide(CardObject::kAll);
    }

    const bool eligible = mayBeCard || (IsECheckMethod() && EditionOffersECheck());
    TellRibbonIfAny(RibbonText::kProcessEnabled, eligible && !IsProcessed() &&
                                                     !CCheckParentFormUI::IsProcessedECheck(m_transaction) &&
                                                     !IsPaymentNetworkMethod(method));
}

void Hook::ShowOrHideUsdOnlyHelplink(bool show) {
    // The two links share one place on the form.
    if (m_displayType == kDisplayAuthorize)
        FormObjects(FormWindow()).SetVisible({kAuthorizeHelp}, !show);
    else
        ZQ_VERIFY_AS(m_displayType == kDisplayDefault || m_displayType == kDisplayCapture, "FALSE");
    CPEXParentFormUI::ShowOrHideUsdOnlyHelplink(show);
}

bool Hook::MaybeShiftReadOnlyLabelsAndFields() {
    if (!m_state->MaybeShiftReadOnlyLabelsAndFields())
        CReceivePaymentState::ShiftOrRestoreReadOnlyLabelsAndFields(FormWindow(),
                                                                    CReceivePaymentState::kLabelsAtTop);
    return true;
}

bool Hook::ShiftARControlIfNecessary() {
    if (!m_state->ShiftARControlIfNecessary())
        CReceivePaymentState::ShiftOrRestoreARControl(FormWindow(), false, false);
    return true;
}

void Hook::RestoreNonAuthorizeElements() {
    constexpr int16_t kTitleText = 1, kHeadingText = 2;
    const FormObjects objects(FormWindow());
    SetTitleFromHost(FormWindow(), kTitle, kTitleText);
    objects.Hide({kAuthorizeHelp});
    SetTitleFromHost(FormWindow(), kSummaryHeading, kHeadingText);
    objects.Show({kFindCustomer, kCustomerBalance});
    objects.Hide({kAuthorizationStamp});
    objects.Enable({kDepositTo});
}

void Hook::RestoreNonCaptureElements() {
    MaybeShiftReadOnlyLabelsAndFields();
    RestoreReadOnlyLabelsAndFields();
    const FormObjects objects(FormWindow());
    objects.Hide({kCaptureButton});
    objects.Enable(kEditableFields);
    objects.Hide({kCaptureTableMessage, kCaptureHelp});
    TellRibbonIfAny(RibbonText::kCaptureButtonShown, false);
}

void Hook::RestoreReadOnlyLabelsAndFields() {
    const FormObjects objects(FormWindow());
    objects.Show({kAmountDueLabel, kAmountDue});
    objects.Hide(
        {kAuthorizedLabel, kAmountToAuthorize, kAuthorizedAmount, kCaptureAmountLabel, kCaptureAmount});
    objects.Show({kAppliedLabel, kApplied});
    CReceivePaymentState::ShowDiscounts(FormWindow());
    objects.Hide({kAuthorizeTableMessage});
}
