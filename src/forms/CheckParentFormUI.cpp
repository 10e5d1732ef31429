#include "src/forms/CheckParentFormUI.h"

#include "src/forms/FormObjects.h"
#include "src/forms/PaymentSteps.h"
#include "src/payments/CreditCardPayment.h"
#include "src/support/Guarded.h"
#include "src/support/Log.h"
#include "src/support/UserMessages.h"

namespace {

// PET_NONE unless the service has given the check an id.
template <class Payment>
KWSPaymentEntryType ProcessedAs(const Payment& payment) {
    return payment.GetEPaymentTxnID().IsEmpty() ? PET_NONE : payment.GetPaymentEntryType();
}

KWSPaymentEntryType ProcessedAs(TargType* target) {
    return ZQ_VERIFY_AS(target, "pTarg != NULL") ? ProcessedAs(*target) : PET_NONE;
}

KWSPaymentEntryType ProcessedAs(CTransaction* transaction) {
    return ZQ_VERIFY_AS(transaction, "pTrans != NULL") ? ProcessedAs(*transaction) : PET_NONE;
}

bool IsCheck(KWSPaymentEntryType type) {
    return type == PET_SCANNED || type == PET_KEY_ENTER;
}

}  // namespace

CCheckParentFormUI::CCheckParentFormUI(COnlinePaymentParentFormUI* owner, CTransaction* transaction,
                                       CTransactionForm* form)
    : m_owner(owner), m_pTrans(transaction), m_form(form) {}

CCheckParentFormUI::~CCheckParentFormUI() = default;

bool CCheckParentFormUI::IsProcessedCheck(TargType* target) {
    return IsCheck(ProcessedAs(target));
}
bool CCheckParentFormUI::IsProcessedCheck(CTransaction* transaction) {
    return IsCheck(ProcessedAs(transaction));
}
bool CCheckParentFormUI::IsProcessedECheck(TargType* target) {
    return ProcessedAs(target) == PET_KEY_ENTER;
}
bool CCheckParentFormUI::IsProcessedECheck(CTransaction* transaction) {
    return ProcessedAs(transaction) == PET_KEY_ENTER;
}
bool CCheckParentFormUI::IsProcessedScannedCheck(TargType* target) {
    return ProcessedAs(target) == PET_SCANNED;
}
bool CCheckParentFormUI::IsProcessedScannedCheck(CTransaction* transaction) {
    return ProcessedAs(transaction) == PET_SCANNED;
}

bool CCheckParentFormUI::IsScannedCheck() const {
    return ZQ_VERIFY_AS(m_pTrans, "m_pTrans != NULL") && m_pTrans->GetPaymentEntryType() == PET_SCANNED;
}

ReceivePaymentTypes::EPaymentType CCheckParentFormUI::GetPaymentServiceType() const {
    if (m_pTrans->GetPaymentMethod().GetType() == PayMethod::kECheck)
        return ReceivePaymentTypes::kECheckService;
    return IsScannedCheck() ? ReceivePaymentTypes::kScannedCheckService : ReceivePaymentTypes::kNoService;
}

bool CCheckParentFormUI::SendRequired() {
    return m_online && m_pTrans->GetEPaymentTxnID().IsEmpty();
}
bool CCheckParentFormUI::SendInProgress() {
    return m_sendInProgress;
}
bool CCheckParentFormUI::GetIsOnlinePayment() const {
    return m_online;
}

HRESULT CCheckParentFormUI::SetIsOnlinePayment(const bool& online) {
    m_online = online;
    m_owner->NotifyIsOnlinePaymentListeners();
    return S_OK;
}

void CCheckParentFormUI::OnIsOnlinePaymentChanged() {
    const bool refused = m_online && !CreditCardPayment::UserHasKeyEnterCheckService();
    if (refused) m_online = false;
    FormObjects(m_form->GetFormWin()).Refresh({m_owner->GetProcessCheckBoxID()});
    if (refused) m_owner->PresentServiceInfo(m_form->GetFormWin(), GetPaymentServiceType());
}

void CCheckParentFormUI::PresentServiceInfo(FormWinTag* window) {
    m_owner->PresentServiceInfo(window, ReceivePaymentTypes::kECheckService);
}

HRESULT CCheckParentFormUI::Send(ReceivePayment* payment) {
    PaymentPtr owned(payment);
    bool voidNow = false;
    const HRESULT result = Guarded("CCheckParentFormUI::Send", [&] {
        const ScopedFlag sending(m_sendInProgress);
        return payment->Send(nullptr, &voidNow);
    });
    if (SUCCEEDED(result) && voidNow && FAILED(Void(owned.release())))
        ZQ_LOG_WARNING("Void of transaction with associated echeck payment failed.");
    return result;
}

bool CCheckParentFormUI::MayVoid() {
    constexpr int16_t kHostQuestions = 4900, kVoidTitle = 287, kVoidQuestion = 288;
    if (MessageContextContainer(ZQ_HERE).YesNoMsgO(GetZQWinInstance(), kHostQuestions, kVoidTitle,
                                                   kVoidQuestion) != MessageContextContainer::kYes)
        return false;
    if (!IsVoidAllowed(*m_pTrans)) return false;
    // Without the lock the books could not be told of a void that the service has made.
    LockReturnInfoType holder;
    return m_pTrans->HasWriteLock() || SUCCEEDED(m_pTrans->AcquireWriteLock(&holder));
}

HRESULT CCheckParentFormUI::Void(ReceivePayment* payment) {
    const PaymentPtr owned(payment);
    if (!MayVoid()) return E_FAIL;
    const HRESULT result = Guarded("CCheckParentFormUI::Void", [&] {
        const ScopedFlag sending(m_sendInProgress);
        return payment->Void();
    });
    if (FAILED(result)) return result;

    m_pTrans->SetEPaymentTxnID("");
    m_pTrans->SetPaymentEntryType(PET_NONE);
    m_owner->InitFormElements();
    SetIsOnlinePayment(false);
    return result;
}

void CCheckParentFormUI::OnOnlinePaymentReceipt() {
    const PayMethod method = m_pTrans->GetPaymentMethod().GetType();
    const Util::TString id = m_pTrans->GetEPaymentTxnID();
    if (!ZQ_VERIFY_AS((method == PayMethod::kECheck || method == PayMethod::kCheck) && !id.IsEmpty(),
                      "((PAYMETHTYPE_E_CHECK == paymentMethod.GetType()) || (PAYMETHTYPE_CHECK == "
                      "paymentMethod.GetType())) && (transIdPtr != NULL) && ((*transIdPtr).GetLength() > 0)"))
        return;

    PaymentPtr payment;
    if (FAILED(MakePayment(*m_pTrans, payment)) || !payment) return;
    bool voidNow = false;
    const HRESULT shown = Guarded("CCheckParentFormUI::OnOnlinePaymentReceipt",
                                  [&] { return payment->GetReceipt(id, &voidNow); });
    if (SUCCEEDED(shown) && voidNow) Void(payment.release());
}

bool CCheckParentFormUI::OKToVoidProcessedScannedCheck() {
    return AskUser(Text::kProcessedTransactionTitle, Text::kDoNotVoidScannedCheck, Text::kVoidAnywayButton,
                   Text::kCancelButton) == kFirstButton;
}
