// The card hook's fields and layout.
#include "src/forms/PEXParentFormUI.h"

#include "platform/host/Messages.h"
#include "platform/shared/Numbers.h"
#include "src/forms/FormObjects.h"
#include "src/module/FormDefinitions.h"
#include "src/module/Module.h"
#include "src/support/Format.h"
#include "src/support/ProcessState.h"
#include "src/support/Transactions.h"

using Hook = CPEXParentFormUI;
using Util::TString;

namespace {

// An empty text passes; any other must be all digits and in range.
HRESULT ValidateExpiryField(const TString& text, bool inRange) {
    constexpr int32_t kInvalidDateWarning = 1222;

    const bool allDigits = text.view().find_first_not_of("0123456789") == std::string_view::npos;
    if (text.IsEmpty() || (allDigits && inRange)) return S_OK;
    ZQWarnMsgO(ZQ_HERE, GetZQWinInstance(), kInvalidDateWarning);
    return kInvalidFieldValue;
}

}  // namespace

Hook::CPEXParentFormUI(CTransaction* transaction, CTransactionForm* form, int16_t processCheckBox,
                       int16_t onlineIcon, int16_t processedStamp, int16_t receiptButton,
                       int16_t checkBoxLabel, int16_t usdOnlyHelpLink, int numCommitChars)
    : COnlinePaymentParentFormUI(transaction, form, processCheckBox, onlineIcon, processedStamp,
                                 receiptButton, checkBoxLabel, usdOnlyHelpLink),
      m_cardReader(numCommitChars, form) {}

Hook::~CPEXParentFormUI() = default;

Hook::EPaymentType Hook::GetPaymentServiceType() {
    return ReceivePaymentTypes::kCardService;
}
FormWinTag* Hook::AnyFormWindow() const {
    return m_form ? FormWindow() : m_formWin;
}

void Hook::InitFormElements() {
    COnlinePaymentParentFormUI::InitFormElements();
    ShowNavBarButton(FormWindow(), kSwipeCommand, CreditCardPayment::UserHasPEX());
    ResetCardEntry();
}

void Hook::ClearOverlayWindowLayout() {
    if (gOverlayXCoOrdinates <= 0 || gOverlayYCoOrdinates <= 0 || !m_form) return;
    if (m_transaction->GetTxnType() == TVIEW_PAYMENT)
        static_cast<CReceivePaymentsForm*>(m_form)->ClearOverlayWndEffect();
    else if (m_transaction->GetTxnType() == TVIEW_SALES_RECEIPT)
        static_cast<CCashSaleUI*>(m_form)->ClearOverlayWndEffect();
}

// ---- One card at a time. Nothing that is known of one card may go out with another.

void Hook::ResetCardEntry() {
    m_cardReader.Reset();
    m_cardReader.ClearFields();
    m_fullCardNumber.TStringRelease();
    SetUserHasSwiped(false);
}

void Hook::ClearPaymentFields() {
    COnlinePaymentParentFormUI::ClearPaymentFields();
    m_cardReader.ClearFields();
    m_fullCardNumber.TStringRelease();
}

bool Hook::IsNumberOnRecord(const TString& number) const {
    const CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction);
    return record && CARCreditCardPmtData::GetMaskedCreditCardNumber(number) == record->GetCreditCardNumber();
}

bool Hook::ReaderHoldsCardOnRecord() const {
    return IsNumberOnRecord(m_cardReader.GetCreditCardNumber());
}

bool Hook::ReplacesAnotherCard(const TString& number, const CARCreditCardPmtData& record) const {
    if (record.GetCreditCardNumber().IsEmpty()) return false;
    // Two cards can have one mask.
    const bool bothKnown =
        !m_fullCardNumber.IsEmpty() && !CARCreditCardPmtData::IsMaskedCreditCardNumber(number);
    return bothKnown ? number != m_fullCardNumber : !IsNumberOnRecord(number);
}

// ---- The card fields.

const TString& Hook::GetCreditCardNumber() {
    const CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction);
    m_cardNumberText = record ? record->GetCreditCardNumber() : TString();
    return m_cardNumberText;
}

HRESULT Hook::SetCreditCardNumber(const TString& number, CBFunctor0) {
    CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction);
    if (!record) return E_FAIL;

    const bool masked = CARCreditCardPmtData::IsMaskedCreditCardNumber(number);
    if (!masked && number != m_cardReader.GetCreditCardNumber()) m_cardReader.ClearFields();
    if (ReplacesAnotherCard(number, *record)) record->SetNameOnCard("");
    m_fullCardNumber = masked ? TString() : number;
    return record->SetCreditCardNumber(CARCreditCardPmtData::GetMaskedCreditCardNumber(number));
}

HRESULT Hook::ValidateCreditCardNumber(const TString&) {
    return S_OK;
}

const DateType32& Hook::GetExpirationDate() {
    static ProcessState<DateType32> lastRead;
    if (const CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction))
        *lastRead = record->GetExpirationDate();
    return *lastRead;
}

HRESULT Hook::SetExpirationDate(const DateType32& date, CBFunctor0) {
    CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction);
    return record ? record->SetExpirationDate(date) : E_FAIL;
}

TString Hook::GetExpirationMon() {
    const CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction);
    return record && record->GetExpirationMonth() > 0 ? Format("%02d", record->GetExpirationMonth())
                                                      : TString();
}

HRESULT Hook::SetExpirationMon(const TString& month, CBFunctor0) {
    CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction);
    if (!record) return E_FAIL;
    return record->SetExpirationMonth(month.IsEmpty() ? GetSystemDate().GetMonth() : LeadingInt(month));
}

HRESULT Hook::ValidateExpirationMon(const TString& month) {
    const int32_t number = LeadingInt(month);
    return ValidateExpiryField(month, number >= 1 && number <= 12);
}

TString Hook::GetExpirationYear() {
    const CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction);
    return record && record->GetExpirationYear() > 0 ? Format("%d", record->GetExpirationYear()) : TString();
}

HRESULT Hook::SetExpirationYear(const TString& year, CBFunctor0) {
    CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction);
    if (!record) return S_OK;
    return record->SetExpirationYear(year.IsEmpty() ? GetSystemDate().GetYear() : LeadingInt(year));
}

HRESULT Hook::ValidateExpirationYear(const TString& year) {
    constexpr int32_t kFirstYear = 1990;
    constexpr int32_t kLastYear = 2037;
    int32_t number = LeadingInt(year);
    if (number < 100) number += 2000;
    return ValidateExpiryField(year, number >= kFirstYear && number <= kLastYear);
}

HRESULT Hook::SetNameOnCard(const TString& name, CBFunctor0) {
    CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction);
    return record ? record->SetNameOnCard(name) : S_OK;
}

Hook::CardNumberBinder* Hook::CreditCardNumberBinder() {
    return new CardNumberBinder({this, &Hook::SetCreditCardNumber}, {this, &Hook::GetCreditCardNumber},
                                {this, &Hook::ValidateCreditCardNumber});
}

FOBinder<TString>* Hook::ExpirationMonBinder() {
    return new FOBinder<TString>({this, &Hook::SetExpirationMon}, {this, &Hook::GetExpirationMon},
                                 {this, &Hook::ValidateExpirationMon});
}

FOBinder<TString>* Hook::ExpirationYearBinder() {
    return new FOBinder<TString>({this, &Hook::SetExpirationYear}, {this, &Hook::GetExpirationYear},
                                 {this, &Hook::ValidateExpirationYear});
}

// ---- The question about the deposit account.

intptr_t Hook::UseUndepositedFundsFormProc(FormWinTag*, FormEvent event, FormObjTag*, int16_t, intptr_t,
                                           intptr_t) {
    return event == FormEvent::kQueryCloseButton ? FormButton::kCancel : 0;
}

int16_t Hook::RunNag(int16_t formId, FormProc procedure, HWND parent) {
    int16_t button = FormButton::kCancel;
    FormWinCreate({GetPEXInstance(), formId, procedure, this, parent}, button);
    return button;
}

FormQueryCloseActionType Hook::ShowUseUndepositedFundsNag() {
    const int16_t button =
        RunNag(DialogId::kUseUndepositedFunds, UseUndepositedFundsFormProc, FormWinGetWindow(FormWindow()));
    return button == FormButton::kCancel ? FormQueryCloseActionType::kStayOpen
                                         : FormQueryCloseActionType::kSave;
}

FormQueryCloseActionType Hook::CheckDepositAccount(FormQueryCloseActionType action) {
    const bool mustAsk =
        action == FormQueryCloseActionType::kSave && CreditCardPayment::UserHasPEX() &&
        GetIsOnlinePayment() &&
        !m_transaction->GetDepositToAccount().IsSpecial(SpecialAccountTypeType::kUndepositedFunds);
    return mustAsk ? ShowUseUndepositedFundsNag() : action;
}
