// The card hook's sending and voiding, with their receipts and messages.
#include "src/forms/CheckParentFormUI.h"
#include "src/forms/HostObjectIds.h"
#include "src/forms/PEXCreditMemoUI.h"
#include "src/forms/PEXParentFormUI.h"
#include "src/forms/PaymentSteps.h"
#include "src/forms/receipts/CreditCardPaymentReceiptForm.h"
#include "src/gateway/CCPaymentImpl.h"
#include "src/payments/Results.h"
#include "src/support/Guarded.h"
#include "src/support/Log.h"
#include "src/support/ScopeExit.h"
#include "src/support/Transactions.h"
#include "src/support/UserMessages.h"

using Hook = CPEXParentFormUI;
using Types = ReceivePaymentTypes;
using Util::TString;

namespace {

constexpr int32_t kAccountProblemMessage = 15044;
constexpr int kManageAccountAnswer = 33;
constexpr int32_t kBatchClosedMessage = 15211;

struct Refusal {
    int32_t code;
    TextId text;
};

// The service has two codes for a lack of funds, and two for a plain decline.
constexpr Refusal kRefusals[] = {
    {2, Text::kInsufficientFunds},
    {5, Text::kInsufficientFunds},
    {6, Text::kDeclined},
    {7, Text::kDeclined},
    {Types::kInvalidAccountNumber, Text::kInvalidAccountNumber},
    {Types::kInvalidCardNumber, Text::kInvalidCardNumber},
    {Types::kCardTypeNotSupported, Text::kCardTypeNotSupported},
    {Types::kUnknownMerchant, Text::kMerchantNotRecognized},
    {Types::kNeedsVerbalAuthorization, Text::kVoiceAuthorizationPossible},
    {Types::kCreditFailed, Text::kCreditFailed},
    {Types::kVoidFailed, Text::kVoidFailed},
    {Types::kCaptureFailed, Text::kCaptureFailed},
    {Types::kSalesCapExceeded, Text::kSalesCapExceeded},
};

void ReportRefusal(int32_t code) {
    if (code == Types::kReplyUnreadable) {
        if (ShowHostActionMessage(kAccountProblemMessage) == kManageAccountAnswer)
            ExecuteCommand(CCommandAndArgs("zqw:manage_merchant_account"));
        return;
    }
    TextId text = Text::kProcessingFailed;
    for (const Refusal& refusal : kRefusals) {
        if (refusal.code == code) text = refusal.text;
    }
    TellUser(MessageIcon::kError, Text::kProcessingFailureTitle, text);
}

bool IsAuthorization(CTransaction* transaction) {
    return CreditCardPayment::IsNewAuthorization(transaction) ||
           CreditCardPayment::IsProcessedAuthorization(transaction);
}

// Money has moved by the time a receipt is shown, so no trouble with the window may undo the outcome.
template <class Show>
int16_t ShowReceipt(Show show) {
    int16_t button = FormButton::kClose;
    Guarded("CCreditCardTransactionReceiptForm::Show", [&] { button = show(); });
    return button;
}

bool WasProcessedAtPointOfSale(const CTransaction& transaction) {
    if (!CreditCardPayment::UserHasPOSMS()) return false;
    TransTag* tag = transaction.GetTransTag();
    for (int32_t i = 0; tag && i < tag->GetNumTargets(); ++i) {
        const CARCreditCardPmtData* record = tag->GetTargetByIndex(i)->GetARCreditCardPmtData();
        if (record && CARCreditCardPmtData::GetCreditCardTxnOrigin(record->GetReconBatchID()) ==
                          CARCreditCardPmtData::kPointOfSale)
            return true;
    }
    return false;
}

}  // namespace

void Hook::ReportError(HRESULT result, Types::EPEXPaymentErrors code, ReceivePayment* payment) {
    if (SUCCEEDED(result)) return ReportRefusal(code);
    if (!ZQ_VERIFY_AS(payment, "pReceivePayment != NULL")) return;
    MessageContextContainer(ZQ_HERE).ZQMSG_MessageO(MessageIcon::kError, MessageButtons::kOk,
                                                    LoadText(Text::kProcessingFailureTitle).c_str(),
                                                    payment->GetErrorString(result).c_str());
}

HRESULT Hook::JudgeExchange(HRESULT exchange, ReceivePayment* payment) const {
    const auto code =
        FAILED(exchange) ? Types::kApproved
                         : Types::EPEXPaymentErrors{m_transaction->GetARCreditCardPmtData()->GetResultCode()};
    if (SUCCEEDED(exchange) && code == Types::kApproved) return exchange;
    if (payment)
        ReportError(exchange, code, payment);
    else
        ReportRefusal(code);
    return FAILED(exchange) ? exchange : E_FAIL;
}

// ---- Sending.

bool Hook::SendRequired() {
    return GetProcessReceivePmtState() == kToBeSent;
}
bool Hook::SendInProgress() {
    return GetProcessReceivePmtState() == Types::kBeingSent;
}
HRESULT Hook::SetSalesTax(ReceivePayment*) {
    return S_OK;
}

CreditCardPayment* Hook::AsCardPayment(ReceivePayment* payment) const {
    if (!ZQ_VERIFY_AS(m_transaction->GetARCreditCardPmtData(), "pARCreditCardPmtData != NULL"))
        return nullptr;
    return dynamic_cast<CreditCardPayment*>(payment);
}

HRESULT Hook::Send(HWND window) {
    return EndSend(Guarded("CPEXParentFormUI::Send", [&] { return SendCard(window); }));
}

// A payment that was broken off must not pass for one that needs no sending.
HRESULT Hook::EndSend(HRESULT result) {
    if (FAILED(result) && GetProcessReceivePmtState() == Types::kBeingSent)
        SetProcessReceivePmtState(kToBeSent, {});
    return result;
}

HRESULT Hook::SendCard(HWND window) {
    PaymentPtr made;
    if (const HRESULT result = MakePayment(*m_transaction, made); FAILED(result)) return result;
    CreditCardPayment* payment = AsCardPayment(made.get());
    if (!payment) return E_FAIL;

    const bool hasCard = SUCCEEDED(PrefillTransactionWithoutUI(m_transaction, payment)) &&
                         IsNumberOnRecord(payment->GetCreditCardNumber());
    // A capture needs only the id of its authorisation.
    if (!hasCard && !CreditCardPayment::IsProcessedAuthorization(m_transaction))
        return AskForCardNumberAgain(CardObject::kNumber);

    if (ReaderHoldsCardOnRecord()) payment->SetTrack2Data(m_cardReader.GetTrack2Data());
    SetSalesTax(payment);
    const HRESULT exchange = Charge(*payment);
    if (FAILED(exchange)) ClearOverlayWindowLayout();
    if (const HRESULT result = JudgeExchange(exchange, payment); FAILED(result)) return result;

    AuditCardUse(payment->GetCreditCardNumber());
    return ConcludeAfterReceipt(ShowPaymentReceipt(m_transaction, window), window, exchange);
}

HRESULT Hook::Charge(ReceivePayment& payment) {
    const ScopedFlag charging(m_chargeInProgress);
    bool voided = false;
    return payment.Send(nullptr, &voided);
}

HRESULT Hook::PrefillTransactionWithoutUI(CTransaction* transaction, ReceivePayment* payment) {
    auto* card = dynamic_cast<CreditCardPayment*>(payment);
    if (!card) return E_FAIL;
    return card->PrefillPaymentRecord(transaction->GetCustomerForUpdate(), *transaction, m_fullCardNumber);
}

HRESULT Hook::PrefillTransactionWithoutUITxnBased(CTransaction* transaction, ReceivePayment* payment,
                                                  const CARCreditCardRefund* refund) {
    if (!transaction || !payment || !refund) return E_FAIL;
    auto* card = dynamic_cast<CreditCardPayment*>(payment);
    CARCreditCardPmtData* record = transaction->GetARCreditCardPmtData();
    if (!card || !record) return S_OK;

    card->SetCreditCardNumber(refund->GetTxnCCNumber());
    if (const CName& customer = transaction->GetNameElement(); customer.IsValid()) {
        card->SetStoreCardConsent(customer.GetCreditCardConsent());
        card->SetStoreCardConsentSource(customer.GetCreditCardConsentSource());
    }
    record->SetCreditCardNumber(CARCreditCardPmtData::GetMaskedCreditCardNumber(refund->GetTxnCCNumber()));
    record->SetExpirationDate(refund->GetTxnCCExpirationDate());
    record->SetNameOnCard(refund->GetTxnCCNameOnCard());
    return record->SetCreditCardPostalCode(refund->GetTxnCCZipCode());
}

HRESULT Hook::AskForCardNumberAgain(int16_t cardNumberField) {
    TellUser(MessageIcon::kWarning, Text::kCardNumberTitle, Text::kReenterCardNumber);
    FormWinSelectObj(AnyFormWindow(), cardNumberField, FormFocus::kSelectAll);
    return kCardNumberMismatch;
}

void Hook::AuditCardUse(const TString& number) {
    AuditTrailSave_TransactionCreditCardNumber(
        m_transaction->GetNameElement().GetName(),
        CARCreditCardPmtData::GetMaskedCreditCardNumber(number).c_str());
}

HRESULT Hook::ConcludeAfterReceipt(int16_t button, HWND window, HRESULT sent) {
    if (button != ReceiptObject::kVoid) {
        SetProcessReceivePmtState(Types::kProcessed, {});
        return sent;
    }
    m_lastVoidResult = E_FAIL;
    Void(window, false);
    return SUCCEEDED(m_lastVoidResult) ? E_FAIL : S_OK;
}

// ---- Receipts.

int16_t Hook::ShowPaymentReceipt(CTransaction* transaction, HWND parent) {
    CCreditCardPaymentReceiptForm receipt(transaction, this);
    return ShowReceipt([&] { return receipt.SaveReceiptAndShow(m_form, parent); });
}

int16_t Hook::ShowCreditReceipt(HWND parent, bool hideVoid) {
    CCreditCardCreditReceiptForm receipt(m_transaction, this);
    receipt.SetHideVoid(hideVoid);
    return ShowReceipt([&] { return receipt.Show(m_form, parent, false); });
}

void Hook::OnOnlinePaymentReceipt() {
    if (!CCheckParentFormUI::IsProcessedCheck(m_transaction)) DisplayOnlinePaymentReceipt(m_transaction);
}

void Hook::DisplayOnlinePaymentReceipt(CTransaction* transaction) {
    if (GetProcessReceivePmtStateS(transaction) == Types::kProcessed ||
        CreditCardPayment::IsProcessedAuthorization(transaction)) {
        const HWND window = FormWinGetWindow(AnyFormWindow());
        if (ShowPaymentReceipt(transaction, window) == ReceiptObject::kVoid) Void(window, false);
    } else if (CreditCardPayment::IsNewAuthorization(transaction) ||
               CreditCardPayment::IsSavedUnprocessedAuthorization(transaction)) {
        InformUser(Text::kNoAuthorizationReceipt);
    } else {
        InformUser(WasProcessedAtPointOfSale(*transaction) ? Text::kReceiptIsInPointOfSale
                                                           : Text::kNoPaymentReceipt);
    }
}

void Hook::DisplayCreditReceipt(bool hideVoid, TextId noReceipt) {
    if (!IsProcessed()) return InformUser(noReceipt);
    const HWND window = FormWinGetWindow(AnyFormWindow());
    if (ShowCreditReceipt(window, hideVoid) == ReceiptObject::kVoid) Void(window, false);
}

// ---- Voiding.

HRESULT Hook::Void(HWND window, bool askFirst) {
    m_lastVoidResult = Guarded("CPEXParentFormUI::Void", [&] { return VoidAtService(askFirst); });
    if (FAILED(m_lastVoidResult)) return m_lastVoidResult;

    ShowReceipt([&] { return CCreditCardVoidReceiptForm(m_transaction, this).Show(m_form, window, false); });
    SetHasUnsavedVoid(true);
    VoidHostTransaction();
    return m_lastVoidResult;
}

HRESULT Hook::VoidAtService(bool askFirst) {
    if (!IsVoidAllowed(*m_transaction)) return E_FAIL;
    CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction);
    if (!record) return E_FAIL;

    // An authorisation is in no batch, so it can be voided on any day.
    const bool authorization = IsAuthorization(m_transaction);
    if (!authorization && !CCPaymentImpl::AbleToVoidTransactionOnline(m_transaction)) {
        ShowHostActionMessage(kBatchClosedMessage);
        return E_FAIL;
    }

    // A capture that the user has asked for is set aside, and is asked for again if the void falls through.
    const bool setAside = authorization && m_form && m_form->CommitCurrentField(false);
    ScopeExit restoreStatus([record, setAside, earlier = record->GetPaymentStatus()] {
        if (setAside) record->SetPaymentStatus(earlier);
    });
    if (setAside) record->SetPaymentStatus(Types::kProcessed);

    if ((askFirst || authorization) &&
        AskYesOrNo(Text::kGoOnlineTitle, Text::kVoidNeedsGoingOnline) != kFirstButton)
        return E_FAIL;
    if (!FormWinIsEditable(AnyFormWindow())) return E_FAIL;

    const HRESULT result = RequestVoid();
    if (SUCCEEDED(result)) restoreStatus.Dismiss();
    return result;
}

HRESULT Hook::RequestVoid() {
    {
        CSessionAnim animation(CSessionAnim::kPayment);
        m_runningAnimation = &animation;
        const ScopeExit forget([this] { m_runningAnimation = nullptr; });
        animation.DoAnimation({this, &Hook::VoidCallback});
    }
    PaymentPtr forMessages;
    MakePayment(*m_transaction, forMessages);
    return JudgeExchange(m_animatedResult, dynamic_cast<CreditCardPayment*>(forMessages.get()));
}

void Hook::VoidCallback() {
    PaymentPtr made;
    m_animatedResult = MakePayment(*m_transaction, made);
    if (FAILED(m_animatedResult)) return;
    CreditCardPayment* payment = AsCardPayment(made.get());
    if (!payment) {
        m_animatedResult = E_FAIL;
        return;
    }
    m_runningAnimation->OnUploadingData();
    m_runningAnimation->SetStatusText(LoadText(Text::kVoidingStatus).c_str());
    m_animatedResult = payment->Void();
}

void Hook::VoidHostTransaction() {
    // A cast, because a new virtual function here would shift the slots that the host calls.
    auto* creditMemo = dynamic_cast<CPEXCreditMemoUI*>(this);
    if (creditMemo && transactionIsSaved()) creditMemo->CreateReversingCreditCardJournalEntry();

    if (!TxnDoMenuCommand(TxnMenuCommand::kVoid, AnyFormWindow(), m_transaction, m_transaction->GetAccount()))
        return;
    AddTransIDToMemo();
    const ScopedFlag voiding(m_voidInProgress);
    SetIsOnlinePayment(false, {});
}
