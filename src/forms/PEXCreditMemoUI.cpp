#include "src/forms/PEXCreditMemoUI.h"

#include "platform/host/Messages.h"
#include "src/forms/HostObjectIds.h"
#include "src/forms/PaymentSteps.h"
#include "src/module/FormDefinitions.h"

using Hook = CPEXCreditMemoUI;

namespace {

CCreditMemo& AsCreditMemo(CTransaction* transaction) {
    return *static_cast<CCreditMemo*>(transaction);
}

}  // namespace

Hook::CPEXCreditMemoUI(CTransaction* transaction, CTransactionForm* form, int16_t processCheckBox,
                       int16_t onlineIcon, int16_t processedStamp, int16_t receiptButton,
                       int16_t multipleARPicklist, int numCommitChars)
    : CPEXParentFormUI(transaction, form, processCheckBox, onlineIcon, processedStamp, receiptButton,
                       kNoObject, kNoObject, numCommitChars),
      m_multipleARPicklist(multipleARPicklist) {}

Hook::~CPEXCreditMemoUI() = default;

void Hook::Advise() {
    CPEXParentFormUI::Advise();
    m_transaction->AdviseCustomerChanged({this, &Hook::OnCustomerNameChanged});
}

void Hook::Unadvise() {
    CPEXParentFormUI::Unadvise();
    m_transaction->UnadviseCustomerChanged({this, &Hook::OnCustomerNameChanged});
}

HRESULT Hook::Send(HWND) {
    return E_FAIL;
}

void Hook::OnOnlinePaymentReceipt() {
    DisplayCreditReceipt(false, Text::kNoCreditReceipt);
}

void Hook::OnCustomerNameChanged() {
    if (!GetUserHasSwiped()) ClearPaymentFields();
}

void Hook::PopulateFieldsFromSwipe() {
    CPEXParentFormUI::PopulateFieldsFromSwipe();
    FillAddressFromCardName();
    SetIsOnlinePayment(true, {});
}

// ---- Layout.

void Hook::InitFormElements() {
    const bool wentOnline = m_transaction->GetEditMode() != CTransaction::kNew &&
                            (IsProcessed() || GetProcessReceivePmtState() == ReceivePaymentTypes::kVoided);
    InitFormElementsForCreditMemoWithJournalEntry();
    if (!wentOnline) FormObjects(FormWindow()).Hide({m_processedStamp, m_receiptButton});
}

void Hook::InitFormElementsForCreditMemoWithJournalEntry() {
    const ScopedFlag initializing(m_initializing);
    CPEXParentFormUI::InitFormElements();
    LockIfProcessed();
    CompleteSubFormElements(FormWinGetMgrHandle(FormWindow()));
    FormObjects(FormWindow()).Hide({SalesObject::kCreditMemoOffer});
}

void Hook::OnOnlineStateChanged() {
    CPEXParentFormUI::OnOnlineStateChanged();
    LockIfProcessed();
}

void Hook::LockIfProcessed() {
    const bool processed = IsProcessed();
    FormObjects(FormWindow()).SetEnabled({SalesObject::kCustomer}, !processed);
    AllowLineItemEditing(*m_form, !processed);
    maybeDisableMultipleARPicklist(processed);
}

void Hook::maybeDisableMultipleARPicklist(bool processed) {
    const bool disable = processed &&
                         FormMgrObjIsVisible(FormWinGetMgrHandle(FormWindow()), m_multipleARPicklist) &&
                         CreditCardPayment::UserHasPEX() && AccntTypeHasMult(AccountType::kReceivable);
    const FormObjects objects(FormWindow());
    objects.SetEnabled({m_multipleARPicklist}, !disable);
    objects.Refresh({m_multipleARPicklist});
}

// ---- Journal entries.

void Hook::CreateCreditCardJournalEntry() {
    CreateCreditCardJournalEntryShared(false);
}
void Hook::CreateReversingCreditCardJournalEntry() {
    CreateCreditCardJournalEntryShared(true);
}

void Hook::CreateCreditCardJournalEntryShared(bool reversing) {
    constexpr int32_t kJournalEntryNotice = 2203;
    // A check refund has accounted for the credit already.
    if (!m_transaction || AsCreditMemo(m_transaction).HasCheckRefund()) return;
    OneTimeMessage(GetZQWinInstance(), kJournalEntryNotice);

    PayMethod type = PayMethod::kUnknownCard, methodType = type, grouping = type;
    char name[CreditCardPayment::kMethodNameSize];
    if (SUCCEEDED(CreditCardPayment::GetPaymentMethodDataFromOnlineTransaction(
            m_transaction, &type, &methodType, &grouping, name, sizeof name)))
        CreditCardPayment::MaybeReviseOnlineServerAttributes(m_transaction, type, grouping, name);

    if (reversing)
        AsCreditMemo(m_transaction).CreateReversingCreditCardJournalEntry(type);
    else
        AsCreditMemo(m_transaction).CreateCreditCardJournalEntry(type);
}

// ---- Warnings against refunding a card credit by check as well.

int16_t Hook::ShowDontUseRefundCheckNag(HWND parent) {
    return RunNag(DialogId::kDontUseRefundCheck, DontUseRefundCheckFormProc, parent);
}

int16_t Hook::ShowDontUseRefundCheckNextTimeNag() {
    return RunNag(DialogId::kDontUseRefundCheckNextTime, DontUseRefundCheckNextTimeFormProc,
                  FormWinGetWindow(FormWindow()));
}

HRESULT Hook::PrepareToCreateRefundCheck() {
    const HWND window = FormWinGetWindow(FormWindow());
    switch (ShowDontUseRefundCheckNag(window)) {
        case FormButton::kOk: return Send(window);
        case FormButton::kCancel: return E_FAIL;
        default: return S_OK;
    }
}

FormQueryCloseActionType Hook::OnQueryCloseEx(int16_t, bool, FormQueryCloseActionType action,
                                              int* actionOut) {
    if (action != FormQueryCloseActionType::kSave || !GetIsOnlinePayment() ||
        !AsCreditMemo(m_transaction).HasCheckRefund())
        return action;
    const int16_t button = ShowDontUseRefundCheckNextTimeNag();
    *actionOut = static_cast<int>(action);
    return button == FormButton::kCancel ? FormQueryCloseActionType::kStayOpen : action;
}
