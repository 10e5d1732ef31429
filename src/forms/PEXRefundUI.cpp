#include "src/forms/PEXRefundUI.h"

#include "src/forms/HostObjectIds.h"
#include "src/forms/PaymentSteps.h"
#include "src/forms/swipe/CreditCardReaderForm.h"
#include "src/payments/PaymentFactory.h"
#include "src/payments/Results.h"
#include "src/support/Guarded.h"
#include "src/support/Log.h"
#include "src/support/PexUtils.h"
#include "src/support/Transactions.h"

using Hook = CPEXRefundUI;
using Util::TString;

namespace {

// Where the host's refund record says that the card comes from.
enum RefundMode { kCardOfCharge = 1, kCardOnForm = 2, kCardOfChargeWithoutId = 3 };

// Null unless the refund goes back to the card of a known charge.
const CARCreditCardRefund* RefundOfKnownCharge(CTransaction* transaction) {
    const auto* refund =
        IsTxnBasedRefundFeatureEnabled() ? dynamic_cast<CARCreditCardRefund*>(transaction) : nullptr;
    return refund && !refund->GetTxnCCNumber().IsEmpty() && !refund->GetTxnId().IsEmpty() ? refund : nullptr;
}

}  // namespace

Hook::CPEXRefundUI(CTransaction* transaction, FormWinTag* window, FormMgrTag* subForm,
                   RefundFormObjIDsTag* ids, int numCommitChars)
    : CPEXParentFormUI(transaction, nullptr, ids->processCheckBox, ids->onlineIcon, ids->processedStamp,
                       ids->receiptButton, kNoObject, ids->usdOnlyHelpLink, numCommitChars),
      m_subForm(subForm),
      m_receiptWithoutVoid(ids->receiptWithoutVoid) {
    SetFormWin(window);
}

Hook::~CPEXRefundUI() = default;

void Hook::Advise() {
    CPEXParentFormUI::Advise();
    m_transaction->AdviseCustomerChanged({this, &Hook::OnCustomerNameChanged});
}

void Hook::Unadvise() {
    CPEXParentFormUI::Unadvise();
    m_transaction->UnadviseCustomerChanged({this, &Hook::OnCustomerNameChanged});
}

// ---- The sub-form.

void Hook::InitSubFormElements() {
    const ScopedFlag initializing(m_initializing);
    ResetCardEntry();
    // A refund is new until it is saved, yet one that was credited must not be marked for sending again.
    if (m_transaction->GetEditMode() != CTransaction::kNew || IsProcessed()) {
        if (IsProcessed())
            CompleteSubFormElements(m_subForm);
        else
            InhibitSubFormElements(m_subForm);
        AdjustOnlineUiGivenCustomerCurrency();
        return;
    }
    RevealSubFormElements(m_subForm);
    if (PaymentFactory::UserHasPaymentService(GetPaymentServiceType()))
        SetProcessReceivePmtState(kToBeSent, {});
    OnIsOnlinePaymentChanged();
    OnCustomerNameChanged();
}

void Hook::OnOnlineStateChanged() {}

void Hook::OnIsOnlinePaymentChanged() {
    if (!GetIsOnlinePayment()) return DeletePaymentFields();
    if (PaymentFactory::UserHasPaymentService(GetPaymentServiceType())) return;
    SetProcessReceivePmtState(ReceivePaymentTypes::kNotProcessed, {});
    if (!m_initializing) PresentServiceInfo(GetHFormWin(), GetPaymentServiceType());
}

void Hook::DeletePaymentFields() {
    CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction);
    if (!record) return;
    const TString number = record->GetCreditCardNumber();
    const DateType32 expiry = record->GetExpirationDate();
    record->Reset();
    if (number.IsEmpty()) return;
    SetCreditCardNumber(number, {});
    SetExpirationDate(expiry, {});
}

void Hook::OnCustomerNameChanged() {
    if (GetUserHasSwiped()) return;
    const CName& customer = m_transaction->GetNameElement();
    const CARCreditCardRefund* refund = RefundOfKnownCharge(m_transaction);
    const FormObjects subForm(m_subForm);
    ClearPaymentFields();
    if (refund)
        SetCreditCardNumber(refund->GetTxnCCNumber(), {});
    else if (MaySeeCardNumbers())
        SetCreditCardNumber(StoredCardNumber(customer).value_or(""), {});
    subForm.Refresh({RefundObject::kCardNumber});

    if (refund) {
        SetExpirationDate(refund->GetTxnCCExpirationDate(), {});
        SetNameOnCard(refund->GetTxnCCNameOnCard(), {});
    } else {
        SetExpirationDate(customer.GetExpirationDate(), {});
    }
    subForm.Refresh({RefundObject::kExpiryMonth, RefundObject::kExpiryYear});
    AdjustOnlineUiGivenCustomerCurrency();

    if (const CPayMeth method = CreditCardPayment::FindPaymentMethod(customer); method.IsValid())
        m_transaction->SetPaymentMethod(method);
}

void Hook::EnableOrDisableOnlineCheckbox(bool enable) {
    using namespace RefundObject;
    if (IsProcessed()) return;
    const FormObjects objects(m_subForm);
    objects.SetEnabled({kProcessCheckBox}, enable);
    if (enable) objects.Show({kProcessCheckBox});
    objects.SetVisible({kUsdOnlyHelpLink}, enable);

    const int dx = objects.RectOf(enable ? kLeftAnchor : kRightAnchor).x - objects.RectOf(kProcessIcon).x;
    objects.Move({kProcessIcon, kProcessCheckBox, kProcessLabel}, dx, 0);
}

void Hook::ShowOrHideUsdOnlyHelplink(bool show) {
    FormObjects(m_subForm).SetVisible({RefundObject::kUsdOnlyHelpLink},
                                      show && m_transaction->GetEditMode() == CTransaction::kNew);
}

// ---- Swiping.

bool Hook::OnBeforeKey(KeyEvenInfoTag* key, int16_t objectId) {
    return SwallowSwipeKey(key, objectId, {this, &Hook::DivertSwipeFromSubForm});
}

void Hook::DivertSwipeFromSubForm() {
    CCreditCardReaderErrorForm(m_transaction, nullptr, this)
        .Create(FormWinGetWindow(GetHFormWin()), CCreditCardReaderErrorForm::kUseSwipeButton);
    FormMgrUndoObj(m_subForm, FormMgrGetCurObj(m_subForm));
}

void Hook::PopulateFieldsFromSwipe() {
    CPEXParentFormUI::PopulateFieldsFromSwipe();
    FillAddressFromCardName();
    SetIsOnlinePayment(true, {});
}

// ---- Crediting the card.

void Hook::OnOnlinePaymentReceipt() {
    DisplayCreditReceipt(m_receiptWithoutVoid, Text::kNoRefundReceipt);
}

HRESULT Hook::Send(HWND window) {
    return EndSend(Guarded("CPEXRefundUI::Send", [&] { return SendRefund(window); }));
}

HRESULT Hook::SendRefund(HWND window) {
    PaymentPtr made;
    const HRESULT created = MakePayment(*m_transaction, made);
    ZQ_LOG_INFO("PCCP: Refund: Send: Initiated. result = 0x%X, Is pARCreditCardPmtData NOT NULL = %d.",
                created, m_transaction->GetARCreditCardPmtData() != nullptr);
    if (FAILED(created)) return created;
    CreditCardPayment* payment = AsCardPayment(made.get());
    if (!payment) return E_FAIL;

    const HRESULT prefilled = Prefill(*payment);
    return FAILED(prefilled) ? prefilled : Credit(*payment, window);
}

HRESULT Hook::Prefill(CreditCardPayment& payment) {
    HRESULT result;
    bool numbersMatch = true;
    if (IsTxnBasedRefundFeatureEnabled()) {
        result = PrefillByRefundMode(payment);
    } else {
        ZQ_LOG_INFO("PCCP: Refund: Send: Initiated. Non txn-based-refund flow.");
        result = PrefillTransactionWithoutUI(m_transaction, &payment);
        ZQ_LOG_INFO("PCCP: Refund: Send: Initiated. Non txn-based-refund flow. prefillResult=0x%X", result);
        const TString number = payment.GetCreditCardNumber();
        numbersMatch = FAILED(result) || number.IsEmpty() || IsNumberOnRecord(number);
    }
    ZQ_LOG_INFO("PCCP: Refund: Send: Next step. prefillResult=0x%X, CCNumberMatch=%d.", result, numbersMatch);
    if (SUCCEEDED(result) && numbersMatch) return result;

    ZQ_LOG(kInfo, kRefund, "PCCP: Refund: Send: Error cannot proceed. prefillResult=0x%X, CCNumberMatch=%d.",
           result, numbersMatch);
    return result == kCardNumberMismatch || !numbersMatch ? AskForCardNumberAgain(RefundObject::kCardNumber)
                                                          : result;
}

HRESULT Hook::PrefillByRefundMode(CreditCardPayment& payment) {
    const auto* refund = dynamic_cast<CARCreditCardRefund*>(m_transaction);
    ZQ_LOG_INFO("PCCP: Refund: Send: Initiated. TxnBasedRefund is ON. Is pRefundTx NOT NULL = %d.",
                refund != nullptr);
    if (!refund) return E_FAIL;

    const int32_t mode = refund->GetRefundMode();
    const bool lacksId = refund->GetTxnId().IsEmpty();
    ZQ_LOG_INFO("PCCP: Refund: Send: Initiated. Refund is valid. TxnId is empty = %d, Refund mode = %d",
                lacksId, mode);
    if ((mode == kCardOfCharge && !lacksId) || mode == kCardOfChargeWithoutId)
        return PrefillTransactionWithoutUITxnBased(m_transaction, &payment, refund);
    return mode == kCardOnForm ? PrefillTransactionWithoutUI(m_transaction, &payment) : E_FAIL;
}

HRESULT Hook::Credit(CreditCardPayment& payment, HWND window) {
    if (ReaderHoldsCardOnRecord()) {
        const CFormCreditCardReader& reader = *GetCreditCardReader();
        payment.SetTrack2Data(reader.GetTrack2Data());
        payment.SetICCRequestData(reader.GetICCRequestData());
        payment.SetKsn(reader.GetKsn());
        payment.SetSwipeMode(reader.GetSwipeMode());
    }
    const HRESULT exchange = payment.Credit();
    ZQ_LOG_INFO("PCCP: Refund: Send: Credit called. Result=0x%X", exchange);
    if (SUCCEEDED(exchange)) AuditCardUse(GetCreditCardNumber());
    if (const HRESULT result = JudgeExchange(exchange, &payment); FAILED(result)) return result;
    return ConcludeAfterReceipt(ShowCreditReceipt(window, false), window, exchange);
}
