// The base hook's online flag, payment status and layout.
#include "src/forms/OnlinePaymentParentFormUI.h"

#include "platform/host/Edition.h"
#include "platform/host/Messages.h"
#include "platform/host/Preferences.h"
#include "src/forms/CheckParentFormUI.h"
#include "src/forms/FormObjects.h"
#include "src/lifecycle/discovery/DidYouKnowPopup.h"
#include "src/payments/CreditCardPayment.h"
#include "src/payments/PaymentFactory.h"
#include "src/support/Log.h"
#include "src/support/Transactions.h"
#include "src/support/UserMessages.h"

using Hook = COnlinePaymentParentFormUI;
using enum ReceivePaymentEnums::EPaymentStatus;

Hook::COnlinePaymentParentFormUI(CTransaction* transaction, CTransactionForm* form, int16_t processCheckBox,
                                 int16_t onlineIcon, int16_t processedStamp, int16_t receiptButton,
                                 int16_t checkBoxLabel, int16_t usdOnlyHelpLink)
    : m_transaction(transaction),
      m_form(form),
      m_processCheckBox(processCheckBox),
      m_onlineIcon(onlineIcon),
      m_processedStamp(processedStamp),
      m_receiptButton(receiptButton),
      m_checkBoxLabel(checkBoxLabel),
      m_usdOnlyHelpLink(usdOnlyHelpLink) {
    m_extraObjectIds.fill(kNoObject);
}

Hook::~COnlinePaymentParentFormUI() = default;

void Hook::Advise() {
    AdviseIsOnlinePayment({this, &Hook::OnIsOnlinePaymentChanged});
    AdviseProcessReceivePmtState({this, &Hook::OnOnlineStateChanged});
}

void Hook::Unadvise() {
    UnadviseIsOnlinePayment({this, &Hook::OnIsOnlinePaymentChanged});
    UnadviseProcessReceivePmtState({this, &Hook::OnOnlineStateChanged});
}

FormWinTag* Hook::FormWindow() const {
    return m_form ? m_form->GetFormWin() : nullptr;
}
bool Hook::transactionIsSaved() {
    return m_transaction->GetRecordNumber() != 0;
}
bool Hook::IsECheckMethod() const {
    return m_transaction->GetPaymentMethod().GetType() == PayMethod::kECheck;
}

bool Hook::IsProcessedByCardOrCheck() const {
    return IsProcessed() || CCheckParentFormUI::IsProcessedCheck(m_transaction);
}

bool Hook::HoldsAuthorization() const {
    const CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction);
    return record && record->GetCreditCardTransactionType() == CARCreditCardPmtData::kAuthorization;
}

// ---- What a hook without a payment service does.

void Hook::DetermineProcessPaymentDisplayType() {
    m_displayType = kDisplayDefault;
}
void Hook::PresentServiceInfo(FormWinTag*, EPaymentType) {}
CArguments Hook::GenerateSignupURL(FormWinTag*, EPaymentType) {
    return {};
}
CArguments Hook::GenerateActivateURL(FormWinTag*) {
    return {};
}
Hook::EPaymentType Hook::GetPaymentServiceType() {
    return ReceivePaymentTypes::kNoService;
}
void Hook::OnOnlinePaymentReceipt() {}
bool Hook::SendRequired() {
    return false;
}
bool Hook::SendInProgress() {
    return false;
}
HRESULT Hook::Send(HWND) {
    return S_OK;
}
HRESULT Hook::Void(HWND, bool) {
    return S_OK;
}
void Hook::DeleteRemainingPaymentFields() {}
FormQueryCloseActionType Hook::OnQueryClose(int16_t, bool, FormQueryCloseActionType action) {
    return action;
}

// ---- The payment status.

Hook::EPaymentStatus Hook::GetProcessReceivePmtState() const {
    return GetProcessReceivePmtStateS(m_transaction);
}

Hook::EPaymentStatus Hook::GetProcessReceivePmtStateS(CTransaction* transaction) {
    if (!ZQ_ASSERT_MESSAGE(transaction, "Unable to acquire the transaction to determine the payment state"))
        return kNotProcessed;
    const CARCreditCardPmtData* record = ZQ_CARD_RECORD(transaction);
    return record ? record->GetPaymentStatus() : kNotProcessed;
}

HRESULT Hook::SetProcessReceivePmtState(EPaymentStatus status, CBFunctor0) {
    if (!m_transaction->HasWriteLock()) return kWriteLockNotHeld;
    CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction);
    if (!record) return E_FAIL;
    const HRESULT result = record->SetPaymentStatus(status);
    if (SUCCEEDED(result)) m_paymentStatusListeners.AdviseAll();
    return result;
}

HRESULT Hook::ValidateProcessReceivePmtState(EPaymentStatus) {
    return S_OK;
}
void Hook::AdviseProcessReceivePmtState(CBFunctor0 listener) {
    m_paymentStatusListeners.Advise(listener);
}
void Hook::UnadviseProcessReceivePmtState(CBFunctor0 listener) {
    m_paymentStatusListeners.Unadvise(listener);
}

FOBinder<Hook::EPaymentStatus>* Hook::ProcessReceivePmtStateBinder() const {
    auto* hook = const_cast<Hook*>(this);
    return new FOBinder<EPaymentStatus>(
        {hook, &Hook::SetProcessReceivePmtState}, {hook, &Hook::GetProcessReceivePmtState},
        {hook, &Hook::ValidateProcessReceivePmtState}, {hook, &Hook::AdviseProcessReceivePmtState},
        {hook, &Hook::UnadviseProcessReceivePmtState});
}

// ---- The online flag.

bool Hook::GetIsOnlinePayment() const {
    return GetIsOnlinePaymentImpl();
}
HRESULT Hook::SetIsOnlinePayment(const bool& online, CBFunctor0) {
    return SetIsOnlinePaymentImpl(online);
}
HRESULT Hook::ValidateIsOnlinePayment(const bool&) {
    return S_OK;
}
void Hook::OnIsOnlinePaymentChanged() {
    OnIsOnlinePaymentChangedImpl();
}
void Hook::AdviseIsOnlinePayment(CBFunctor0 listener) {
    m_onlinePaymentListeners.Advise(listener);
}
void Hook::UnadviseIsOnlinePayment(CBFunctor0 listener) {
    m_onlinePaymentListeners.Unadvise(listener);
}
void Hook::NotifyIsOnlinePaymentListeners() {
    m_onlinePaymentListeners.AdviseAll();
}

FOBinder<bool>* Hook::IsOnlinePaymentBinder() const {
    auto* hook = const_cast<Hook*>(this);
    return new FOBinder<bool>({hook, &Hook::SetIsOnlinePayment}, {hook, &Hook::GetIsOnlinePayment},
                              {hook, &Hook::ValidateIsOnlinePayment}, {hook, &Hook::AdviseIsOnlinePayment},
                              {hook, &Hook::UnadviseIsOnlinePayment});
}

// For an authorisation that was obtained, the flag asks for its capture.
bool Hook::GetIsOnlinePaymentImpl() const {
    switch (GetProcessReceivePmtState()) {
        case kNotProcessed:
        case kVoided: return false;
        case kProcessed: return !HoldsAuthorization();
        default: return true;
    }
}

HRESULT Hook::SetIsOnlinePaymentImpl(const bool& online) {
    // An approval corrects the payment method to the brand that was charged. Answering that like a choice
    // of the user's could erase the approval, or mark a fresh authorisation for capture.
    if (m_chargeInProgress) return S_OK;

    const bool untouched = GetProcessReceivePmtState() == kNotProcessed;
    if (!online && untouched) return S_OK;
    if (online && !untouched && !CreditCardPayment::IsProcessedAuthorization(m_transaction) &&
        !CreditCardPayment::IsSavedUnprocessedAuthorization(m_transaction))
        return S_OK;

    HRESULT result = ValidateIsOnlinePayment(online);
    if (FAILED(result) || (online && !CanProcessGivenCustomerCurrency())) return result;
    if (SUCCEEDED(m_transaction->IsKindOf(CTransaction::kCreditMemoKind))) return result;

    if (online)
        result = SetProcessReceivePmtState(kToBeSent, {});
    else
        result = SetProcessReceivePmtState(HoldsAuthorization() ? kProcessed : kNotProcessed, {});
    NotifyIsOnlinePaymentListeners();
    return result;
}

bool Hook::CanProcessGivenCustomerCurrency() {
    return CreditCardPayment::CanProcessGivenCustomer(m_transaction->GetNameElement());
}

void Hook::MaybeDisplayPEXDiscoveryMessaging(PEXDiscoveryMessage::PEXDiscoveryMessagingContext context) {
    if (CreditCardPayment::CanXsellPEXGivenHomeCurrency() && CanProcessGivenCustomerCurrency())
        MaybeDisplayPEXDiscoveryMessagingInPopup(context);
}

void Hook::MaybeDisplayPEXDiscoveryMessagingInPopup(
    PEXDiscoveryMessage::PEXDiscoveryMessagingContext context) {
    if (context != PEXDiscoveryMessage::kHintContext) return;
    const CPayMeth preferred = CreditCardPayment::FindPaymentMethod(m_transaction->GetNameElement());
    if (!IsCreditCardPaymentMethod(preferred) && !m_isCardMethod) return;
    if (DidYouKnowPopup().timeForDiscoveryMessaging(m_form)) XSell::ShowXSellPopups();
}

bool Hook::IsBrandWithheld(const CPayMeth& method) {
    const PrefsTag* prefs = PrefGetPrefHandle();
    return method.GetType() == PayMethod::kAmericanExpress && !MultiUserMode() &&
           !CActiveSKU::IsCurrentStratum(Stratum::kTor) && prefs &&
           prefs->GetPaafStatus() == PaafStatus::kEnabled;
}

bool Hook::CanProcessPaymentMethod() const {
    if (IsECheckMethod())
        return CreditCardPayment::UserHasCheckScanService() ||
               CreditCardPayment::UserHasKeyEnterCheckService();
    const CPayMeth method = m_transaction->GetPaymentMethod();
    return CreditCardPayment::UserHasPEX() && IsCreditCardPaymentMethod(method) && !IsBrandWithheld(method);
}

void Hook::SetIsOnlinePaymentForZqmsCompany(bool enable) {
    // The money has moved, whatever the company can process today. Turning the flag off would erase the
    // gateway's ids, without which the payment can be neither voided nor reconciled.
    if (IsProcessed() && !HoldsAuthorization()) return;
    SetIsOnlinePayment(enable && CanProcessPaymentMethod(), {});
}

void Hook::OnIsOnlinePaymentChangedImpl() {
    if (IsECheckMethod()) return;
    if (!GetIsOnlinePayment())
        OnTurnedOffline();
    else if (PaymentFactory::UserHasPaymentService(GetPaymentServiceType()))
        FormObjects(FormWindow()).Show({m_onlineIcon});
    else
        RefuseOnlinePayment();
}

void Hook::RefuseOnlinePayment() {
    SetProcessReceivePmtState(kNotProcessed, {});
    FormObjects(FormWindow()).Refresh({m_processCheckBox});
    if (m_transaction->GetTxnType() == TVIEW_PAYMENT)
        TellRibbon(m_form, RibbonAnchor::kReceivePayments, RibbonText::kProcessChecked, false);
    else if (m_transaction->GetTxnType() == TVIEW_SALES_RECEIPT)
        TellRibbon(m_form, RibbonAnchor::kSalesForm, RibbonText::kCashSaleProcessChecked, false);
    if (!m_initializing) PresentServiceInfo(FormWindow(), GetPaymentServiceType());
}

void Hook::OnTurnedOffline() {
    if (IsProcessed() ? m_voidInProgress : m_transaction->HasWriteLock()) DeletePaymentFields();
    const bool stillOfInterest = !transactionIsSaved() || m_voidInProgress ||
                                 CreditCardPayment::IsProcessedAuthorization(m_transaction) ||
                                 CreditCardPayment::IsSavedUnprocessedAuthorization(m_transaction) ||
                                 CreditCardPayment::IsProcessedCapture(m_transaction);
    FormObjects(FormWindow()).SetVisible({m_onlineIcon}, stillOfInterest);
}

// ---- Layout.

void Hook::InitFormElements() {
    const FormObjects objects(FormWindow());
    const EPaymentStatus status = GetProcessReceivePmtState();
    if (!CreditCardPayment::UserHasPEX() && !CActiveSKU::GetDetails().HasFlag("NUN_AlwaysShowPEXUI")) {
        objects.Hide({m_processedStamp, m_receiptButton});
    } else if (IsProcessedByCardOrCheck()) {
        CompleteSubFormElements(FormWinGetMgrHandle(FormWindow()));
    } else if (status == kToBeSent || status == kBeingSent) {
        objects.Hide({m_processCheckBox});
        objects.Enable({m_processCheckBox});
        objects.Hide({m_processedStamp, m_receiptButton});
        objects.Show({m_onlineIcon});
    } else if (status == kNotProcessed || status == kVoided) {
        if (FAILED(SetIsOnlinePayment(false, {}))) {
            m_paymentStatusListeners.AdviseAll();
            NotifyIsOnlinePaymentListeners();
        }
        objects.Hide({m_processCheckBox, m_processedStamp, m_receiptButton});
        objects.SetVisible({m_onlineIcon}, !transactionIsSaved());
    }
    SetHasUnsavedVoid(false);
}

void Hook::OnOnlineStateChanged() {
    const FormObjects objects(FormWindow());
    objects.Hide({m_processCheckBox});
    objects.SetVisible({m_processedStamp, m_receiptButton}, IsProcessed() && !m_voidInProgress);
}

void Hook::AdjustOnlineUiGivenCustomerCurrency() {
    const bool canProcess = CanProcessGivenCustomerCurrency();
    SetIsOnlinePaymentForZqmsCompany(canProcess);
    EnableOrDisableOnlineCheckbox(canProcess);
    ShowOrHideSwipeControlForZqmsCompany(canProcess);
    ShowOrHideUsdOnlyHelplink(!canProcess);
}

void Hook::EnableOrDisableOnlineCheckbox(bool enable) {
    if (IsProcessedByCardOrCheck()) return;
    if (enable && m_checkBoxLabel > 0) FormObjects(FormWindow()).Hide({m_processCheckBox, m_checkBoxLabel});

    const PrefsTag* prefs = PrefGetPrefHandle();
    if (!prefs || !prefs->GetUseMultiCurrency()) return;
    const TViewType type = m_transaction->GetTxnType();
    TellRibbon(
        m_form, type == TVIEW_PAYMENT ? RibbonAnchor::kReceivePayments : RibbonAnchor::kSalesForm,
        type == TVIEW_SALES_RECEIPT ? RibbonText::kCashSaleProcessEnabled : RibbonText::kProcessEnabled,
        enable);
}

void Hook::ShowOrHideSwipeControlForZqmsCompany(bool show) {
    if (CreditCardPayment::UserHasPEX()) ShowNavBarButton(FormWindow(), kSwipeCommand, show);
}

void Hook::ShowOrHideUsdOnlyHelplink(bool show) {
    if (m_usdOnlyHelpLink > 0) FormObjects(FormWindow()).SetVisible({m_usdOnlyHelpLink}, show);
}

void Hook::InhibitFormElements(FormWinTag* window) {
    FormObjects(window).Hide({m_onlineIcon, m_processedStamp});
}

void Hook::InhibitSubFormElements(FormMgrTag* manager) {
    FormObjects(manager).Hide({m_processedStamp, m_receiptButton, m_onlineIcon});
}

void Hook::RevealSubFormElements(FormMgrTag* manager) {
    FormObjects(manager).Hide({m_processCheckBox, m_processedStamp, m_receiptButton});
    FormObjects(manager).Show({m_onlineIcon});
}

void Hook::CompleteSubFormElements(FormMgrTag* manager) {
    FormObjects(manager).Hide({m_processCheckBox});
    FormObjects(manager).Show({m_processedStamp, m_receiptButton, m_onlineIcon});
}

void Hook::RepositionFormElements(FormWinTag* window, int16_t dx, int16_t dy, int16_t a, int16_t b, int16_t c,
                                  int16_t d, int16_t e, int16_t f) {
    const auto offset = [&](int16_t id) { FMOffsetObjRect(FormWinGetMgrHandle(window), id, dx, dy, false); };
    for (const int16_t id : {a, b, c, d})
        offset(id);
    if (e != 0) offset(e);
    if (f > 0) offset(f);
}

// ---- The card record, and leaving the form.

void Hook::ClearPaymentFields() {
    CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction);
    if (!record) return;
    record->SetCreditCardNumber("");
    record->SetNameOnCard("");
    record->SetCreditCardAddress("");
    record->SetCreditCardPostalCode("");
    record->SetExpirationDate(DateType32::TheNullDate);
}

void Hook::DeletePaymentFields(bool) {
    DeletePaymentFields();
}

void Hook::DeletePaymentFields() {
    CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction);
    if (!record) return;
    const HRESULT hr = record->Reset();
    ZQ_VERIFY(SUCCEEDED(hr));
}

const bool& Hook::GetHasUnsavedVoid() const {
    return m_hasUnsavedVoid;
}
void Hook::SetHasUnsavedVoid(const bool& hasUnsavedVoid) {
    m_hasUnsavedVoid = hasUnsavedVoid;
}

FormQueryCloseActionType Hook::ConfirmOkToEdit(bool, bool, FormQueryCloseActionType action) {
    if (action != FormQueryCloseActionType::kProceed || !GetHasUnsavedVoid()) return action;
    const int answer =
        AskUser(Text::kWarningTitle, Text::kCloseWithUnsavedVoid, Text::kYesButton, Text::kNoButton);
    return answer == kSecondButton ? FormQueryCloseActionType::kStayOpen : action;
}
