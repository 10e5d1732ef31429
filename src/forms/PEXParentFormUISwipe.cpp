// The card hook's side of a swipe and of a chip read.
#include <chrono>

#include "platform/shared/Numbers.h"
#include "src/forms/PEXParentFormUI.h"
#include "src/forms/swipe/CreditCardReaderForm.h"
#include "src/support/Guarded.h"
#include "src/support/Transactions.h"
#include "src/support/UsageTracking.h"
#include "src/support/UserMessages.h"

using Hook = CPEXParentFormUI;
using Util::TString;

namespace {

// From YYMM or YYMMDD. Without a day, it is the last of the month.
DateType32 ChipExpiry(std::string_view text) {
    const auto field = [text](size_t at) { return at < text.size() ? LeadingInt(text.substr(at, 2)) : 0; };
    const int year = field(0);
    const int month = field(2);
    if (const int day = field(4); day != 0) return {month, day, year};

    const auto last =
        std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) / std::chrono::last;
    return {month, last.ok() ? static_cast<int>(static_cast<unsigned>(last.day())) : 28, year};
}

}  // namespace

CFormCreditCardReader* Hook::GetCreditCardReader() {
    return &m_cardReader;
}
void Hook::SetCreditCardReaderFormMgr(FormMgrTag* manager) {
    m_cardReader.SetFormMgr(manager);
}
void Hook::SetUserHasSwiped(bool swiped) {
    m_userHasSwiped = swiped;
}
bool Hook::GetUserHasSwiped() const {
    return m_userHasSwiped;
}

void Hook::TrackZqpexEventManually(int32_t category, int32_t event) {
    Guarded("CPEXParentFormUI::TrackZqpexEventManually", [&] {
        IUsageTracker* tracker = GetUsageTracker();
        if (tracker && event != -1) tracker->TrackManualEvent(category, event, 0);
    });
}

// ---- A swipe into the form itself.

bool Hook::OnBeforeKey(KeyEvenInfoTag* key, int16_t objectId) {
    return SwallowSwipeKey(key, objectId, {this, &Hook::DivertSwipe});
}

bool Hook::SwallowSwipeKey(const KeyEvenInfoTag* key, int16_t objectId, CBFunctor0 divert) {
    if (objectId != kFormItself) return false;
    const auto state = m_cardReader.HandleCharacter(static_cast<int8_t>(key->keyCode));
    if (state == CCardReader::kAtCommit) {
        m_cardReader.SetCancelled(true);
        divert();
        return true;
    }
    return state == CCardReader::kAfterCommit || state == CCardReader::kComplete;
}

void Hook::DivertSwipe() {
    FormWinTag* window = AnyFormWindow();
    CCreditCardReaderErrorForm(m_transaction, m_form, this).Create(FormWinGetWindow(window));
    FormWinUndoObj(window, FormMgrGetCurObj(FormWinGetMgrHandle(window)));
}

// ---- A swipe that the user asked for.

void Hook::ShowSwipeWindow(HWND parent) {
    if (CreditCardPayment::IsProcessedAuthorization(m_transaction))
        return TellUser(MessageIcon::kInformation, Text::kNoticeTitle, Text::kCannotSwipeAuthorized);
    if (IsProcessed())
        return TellUser(MessageIcon::kInformation, Text::kNoticeTitle, Text::kCannotSwipeProcessed);

    do {
        if (m_form && !m_form->CommitCurrentField(false)) return;
        CCreditCardReaderForm dialog(m_transaction, m_form, this);
        dialog.Create(parent);
        if (dialog.GetErrorReadingCard()) continue;
        if (dialog.GetCancelled()) CCreditCardReaderCancelForm(GetCreditCardReader()).Create(parent);
        return;
    } while (OfferAnotherSwipe());
}

bool Hook::OfferAnotherSwipe() {
    constexpr int32_t kReadErrorMessage = 15065;
    constexpr int kTryAgainAnswer = 1;
    constexpr int32_t kErrorCategory = 1, kReadErrorEvent = 10;
    constexpr int32_t kChoiceCategory = 3, kTryAgainEvent = 32, kGiveUpEvent = 33;

    TrackZqpexEventManually(kErrorCategory, kReadErrorEvent);
    const bool again = ShowHostActionMessage(kReadErrorMessage) == kTryAgainAnswer;
    TrackZqpexEventManually(kChoiceCategory, again ? kTryAgainEvent : kGiveUpEvent);
    return again;
}

// ---- From the reader to the transaction.

void Hook::PopulateFieldsFromSwipe() {
    TakeCardFromReader(m_cardReader.GetCreditCardNumber(), m_cardReader.GetExpirationDate());
}

void Hook::PopulateEMVFields(TString cardNumber, TString expiry, TString iccRequestData, TString ksn,
                             TString track2Data, TString swipeMode) {
    m_cardReader.ClearFields();
    m_cardReader.SetCreditCardNumber(cardNumber);
    m_cardReader.SetExpirationDate(expiry.view().substr(0, CCreditCardReader::kEXPIRATION_DATE_FIELD_LENGTH));
    m_cardReader.SetICCRequestData(iccRequestData);
    m_cardReader.SetKsn(ksn);
    m_cardReader.SetSwipeMode(swipeMode);
    m_cardReader.SetTrack2Data(track2Data);
    TakeCardFromReader(cardNumber, ChipExpiry(expiry));
}

void Hook::TakeCardFromReader(const TString& number, const DateType32& expiry) {
    SetCreditCardNumber(number, {});
    SetExpirationDate(expiry, {});
    SetNameOnCard(m_cardReader.GetFormattedNameOnCard(), {});
    SelectPaymentMethodFor(number);
}

void Hook::SelectPaymentMethodFor(const TString& number) {
    const TViewType type = m_transaction->GetTxnType();
    if (type != TVIEW_SALES_RECEIPT && type != TVIEW_PAYMENT && type != TVIEW_CARD_REFUND) return;

    const CreditCardPayment::ECreditCardType brand = CreditCardPayment::GetCreditCardType(number);
    CPayMeth method = GetCanonicallyNamedActivePaymentMethod(brand);
    if (method.GetRecNum() == 0) method = GetActivePaymentMethodOfMisspelledName(brand);
    if (method.GetRecNum() == 0) method = CreditCardPayment::GetFirstPaymentMethodOfType(brand);
    if (method.GetRecNum() != 0) m_transaction->SetPaymentMethod(method);
}

CPayMeth Hook::GetCanonicallyNamedActivePaymentMethod(CreditCardPayment::ECreditCardType brand) {
    char name[CreditCardPayment::kMethodNameSize];
    if (FAILED(CreditCardPayment::GetCanonicalPaymentMethodName(brand, name, sizeof name))) return CPayMeth();
    return CreditCardPayment::GetActivePaymentMethodOfName(name);
}

CPayMeth Hook::GetActivePaymentMethodOfMisspelledName(CreditCardPayment::ECreditCardType brand) {
    if (brand != CreditCardPayment::kVisa && brand != CreditCardPayment::kMasterCard) return CPayMeth();
    const TextId name =
        brand == CreditCardPayment::kVisa ? Text::kVisaInCapitals : Text::kMasterCardInTwoWords;
    return CreditCardPayment::GetActivePaymentMethodOfName(LoadText(name).c_str());
}

void Hook::FillAddressFromCardName() {
    if (*m_transaction->GetAddressLine(0) != '\0') return;
    const std::string name = m_cardReader.GetFormattedNameOnCard().str();
    m_transaction->SetAddressLine(0, name.substr(0, CTransaction::kAddressLineSize - 1).c_str());
}
