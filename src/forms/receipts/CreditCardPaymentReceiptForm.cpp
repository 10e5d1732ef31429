#include "src/forms/receipts/CreditCardPaymentReceiptForm.h"

#include <utility>

#include "platform/host/Configuration.h"
#include "platform/host/EntryForms.h"
#include "platform/host/Permissions.h"
#include "src/forms/receipts/ReceiptPrinters.h"
#include "src/forms/receipts/ReceiptTexts.h"
#include "src/gateway/CCPaymentImpl.h"
#include "src/module/Module.h"
#include "src/module/Notifications.h"
#include "src/support/Format.h"
#include "src/support/Log.h"
#include "src/support/ProcessState.h"

using namespace ReceiptObject;

namespace {

constexpr SIZE kUsualWindowSize{608, 530};
constexpr int kFraudGroupHeight = 150;
constexpr uint32_t kSuccessGreen = 0x1B7F3B;
constexpr size_t kLongestBrandCaption = 99;

// ---- The card-entry overlay

// Of the one receipt window that can be open.
ProcessState<WNDPROC> s_previousWndProc;

bool IsOverlayShown() {
    return gOverlayXCoOrdinates != 0 && gOverlayYCoOrdinates != 0;
}

LRESULT NoMoveWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSCOMMAND && (wParam & SC_MOVE) == SC_MOVE) return 0;
    return CallWindowProcA(*s_previousWndProc, window, message, wParam, lParam);
}

void PinToOverlay(HWND window) {
    SIZE size = kUsualWindowSize;
    if (RECT now; GetWindowRect(window, &now)) size = {now.right - now.left, now.bottom - now.top};
    RECT place{gOverlayXCoOrdinates, gOverlayYCoOrdinates, gOverlayXCoOrdinates + size.cx,
               gOverlayYCoOrdinates + size.cy};
    ClipOrCenterRectToMonitor(&place, 0);
    SetWindowPos(window, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    *s_previousWndProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<intptr_t>(NoMoveWndProc)));
}

// ---- The payments identity

// The host's setup window has to wait until the receipt, and the save that it belongs to, are over.
class PaymentsIdentitySetupSequencedAppMsg final : public SequencedAppMsg {
public:
    explicit PaymentsIdentitySetupSequencedAppMsg(Util::TString text) : m_text(std::move(text)) {}

    void Run() override { CNotifyPaymentsIdentitySetup(m_text).NotifyAll(); }

private:
    Util::TString m_text;
};

// Only for a payment that has just been taken and still stands.
void OfferPaymentsIdentity(const CTransaction& transaction) {
    const CARCreditCardPmtData* record = transaction.GetARCreditCardPmtData();
    if (!record || record->GetRecordNumber() != 0 ||
        record->GetPaymentStatus() == ReceivePaymentEnums::kVoided)
        return;

    const auto offer = [](const char* operation, const char* text) {
        ZQ_LOG_INFO("Morvane: PCCP %s Successful. Trying to launch  Payments Login setup window", operation);
        new PaymentsIdentitySetupSequencedAppMsg(text);  // The host's from here on.
    };
    const CARCreditCardPmtData::CreditCardTransactionType type = record->GetCreditCardTransactionType();
    if (type == CARCreditCardPmtData::kCharge) offer("Charge", CNotifyPaymentsIdentitySetup::kCardCharge);
    if (type == CARCreditCardPmtData::kAuthorization)
        offer("Auth", CNotifyPaymentsIdentitySetup::kCardAuthorization);
}

// ---- Wording

struct CheckResult {
    TextId sentence;
    TextId verdict;
};

// Indexed by EAVSStatus: failed, passed, not available. The street picks the row, the postal code the column.
constexpr CheckResult kAddressResults[3][3] = {
    {{Text::kAvsNeitherMatches, Text::kNoMatch},
     {Text::kAvsStreetFailsZipMatches, Text::kNoMatch},
     {Text::kAvsStreetFailsZipUnavailable, Text::kNoMatch}},
    {{Text::kAvsStreetMatchesZipFails, Text::kNoMatch},
     {Text::kAvsBothMatch, Text::kMatch},
     {Text::kAvsStreetMatchesZipUnavailable, Text::kMatch}},
    {{Text::kAvsStreetUnavailableZipFails, Text::kNoMatch},
     {Text::kAvsStreetUnavailableZipMatches, Text::kMatch},
     {Text::kAvsUnavailable, Text::kUnavailable}},
};

constexpr CheckResult kSecurityCodeResults[3] = {
    {Text::kCscFails, Text::kNoMatch},
    {Text::kCscMatches, Text::kMatch},
    {Text::kCscUnavailable, Text::kUnavailable},
};

// A stored number can be anything.
size_t IndexOf(ReceivePaymentEnums::EAVSStatus status) {
    const bool known = status == ReceivePaymentEnums::kAVSFail || status == ReceivePaymentEnums::kAVSPass;
    return known ? status : ReceivePaymentEnums::kAVSNotAvailable;
}

TextId NameOf(CARCreditCardPmtData::CreditCardTransactionType type) {
    switch (type) {
        case CARCreditCardPmtData::kCredit: return Text::kCredit;
        case CARCreditCardPmtData::kAuthorization: return Text::kAuthorization;
        case CARCreditCardPmtData::kCapture: return Text::kCapture;
        case CARCreditCardPmtData::kVoid: return Text::kVoid;
        default: return Text::kSale;
    }
}

// Empty for anything but the four brands.
Util::TString BrandName(PayMethod type) {
    switch (type) {
        case PayMethod::kAmericanExpress: return LoadText(Text::kAmericanExpress);
        case PayMethod::kDiscover: return LoadText(Text::kDiscover);
        case PayMethod::kMasterCard: return LoadText(Text::kMasterCard);
        case PayMethod::kVisa: return LoadText(Text::kVisa);
        default: return {};
    }
}

Util::TString InCapitals(std::string_view text) {
    std::string capitals(text);
    for (char& character : capitals) {
        if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
    }
    return capitals;
}

bool HasNextDayFunding() {
    Util::TString value;
    return FileSystem::Quorl::GetValue("NextDayFunding", value) && value == "1";
}

// ---- The window

template <class Printer>
void PrintIfAllowed(CTransaction* transaction, int32_t feature) {
    if (FeaturePermissionAvailable(feature, UserAction::kPrint, true))
        Printer(transaction).Print(Printer::kBothCopies);
}

intptr_t CreditCardPaymentReceiptFormProc(FormWinTag* window, FormEvent event, FormObjTag*, int16_t objectId,
                                          intptr_t first, intptr_t second) {
    auto& receipt = *static_cast<CCreditCardTransactionReceiptForm*>(FormWinGetRefCon(window));
    switch (event) {
        case FormEvent::kCreated:
            receipt.LoadFields(window);
            if (IsOverlayShown()) PinToOverlay(FormWinGetWindow(window));
            return 0;
        case FormEvent::kDismissed:
        case FormEvent::kClosing: OfferPaymentsIdentity(*receipt.GetTransaction()); return 0;
        case FormEvent::kButton: return receipt.OnButtonClick(objectId);
        case FormEvent::kQueryActivate: return 1;
        case FormEvent::kQueryAction: return !second;
        case FormEvent::kHelpTopic: return receipt.GetHelpTopic(*reinterpret_cast<Util::TString*>(first));
        default: return 0;
    }
}

}  // namespace

// ---- CCreditCardTransactionReceiptForm

int16_t CCreditCardTransactionReceiptForm::Show(CTransactionForm* form, HWND parent, bool useOverlayForm) {
    if (!m_transaction->GetARCreditCardPmtData()) return 0;
    m_form = form;
    const Util::TString nameOnCard = Record().GetNameOnCard();
    const int16_t formId =
        useOverlayForm && IsOverlayShown() ? DialogId::kOverlayReceipt : DialogId::kReceipt;
    int16_t button = 0;
    FormWinCreate({GetPEXInstance(), formId, CreditCardPaymentReceiptFormProc, this, parent}, button,
                  {{.objectId = kName, .text = nameOnCard.c_str()}});
    return button;
}

bool CCreditCardTransactionReceiptForm::LoadFields(FormWinTag* window) {
    m_window = window;
    const CARCreditCardPmtData& record = Record();
    for (const int16_t caption : {kNameCaption, kAmountCaption, kDateCaption, kTransIdCaption, kTypeCaption,
                                  kAuthCodeCaption, kCardNumberCaption, kExpiryCaption})
        SetBold(caption);
    if (FormObjTag* success = FormWinGetObj(window, kSuccess)) FormObjSetColor(success, kSuccessGreen);

    SetText(kAmount,
            ReceiptText::Amount(*m_transaction, IsOverlayShown() ? kMoneyWithSymbol : kMoneyGrouped));
    SetText(kDate, ReceiptText::Date(*m_transaction));
    LoadEmvFields();
    if (record.GetCreditCardTransID().IsEmpty())
        FormWinDisableObj(window, kVoid);
    else
        SetText(kTransId, record.GetCreditCardTransID());
    LoadTransactionType();
    if (!record.GetAuthorizationCode().IsEmpty()) SetText(kAuthCode, record.GetAuthorizationCode());
    LoadCardFields();
    return true;
}

void CCreditCardTransactionReceiptForm::LoadEmvFields() const {
    const CARCreditCardPmtData& record = Record();
    ReceivePaymentEnums::EPEXCardEntryMode mode = record.GetEmvTxnEntryMode();
    if (mode == ReceivePaymentEnums::kEntryNotGiven &&
        record.GetTransactionMode() == ReceivePaymentEnums::kSwiped)
        mode = ReceivePaymentEnums::kEntrySwiped;

    SetBoldText(kEntryModeCaption, Text::kEntryModeCaption);
    SetBoldText(kAidCaption, Text::kAidCaption);
    SetBoldText(kTerminalIdCaption, Text::kTerminalIdCaption);
    SetText(kEntryMode, ReceiptText::EntryMode(mode));
    SetText(kTerminalId, ReceiptText::OrDash(record.GetEmvTxnTerminalId()));
    SetText(kAid, ReceiptText::OrDash(record.GetEmvTxnAid()));
}

void CCreditCardTransactionReceiptForm::LoadTransactionType() const {
    const CARCreditCardPmtData::CreditCardTransactionType type = Record().GetCreditCardTransactionType();
    SetText(kType, LoadText(NameOf(type)));
    if (type == CARCreditCardPmtData::kAuthorization)
        SetText(kFunds, LoadText(Text::kFundsAuthorized));
    else if (HasNextDayFunding())
        SetText(kFunds, "Funds will clear in 1-2 business days.");
}

void CCreditCardTransactionReceiptForm::LoadCardFields() const {
    const CARCreditCardPmtData& record = Record();
    const ReceiptText::CardKind kind = ReceiptText::KindOfCard(*m_transaction);
    Util::TString brand = BrandName(kind.type);
    if (brand.IsEmpty()) brand = BrandName(kind.methodType);
    if (!brand.IsEmpty()) {
        const Util::TString label = ReceiptText::ChipLabel(record);
        SetText(kCardNumberCaption,
                InCapitals((label.IsEmpty() ? brand : label).view().substr(0, kLongestBrandCaption)));
    }

    SetText(kCardNumber, record.GetCreditCardNumber());
    if (record.GetExpirationMonth() != 0 && record.GetExpirationYear() != 0)
        SetText(kExpiry, Format("%02d/%04d", record.GetExpirationMonth(), record.GetExpirationYear()));
}

void CCreditCardTransactionReceiptForm::HideFraudDetectionResults() const {
    for (const int16_t object : {kFraudGroup, kAvsCaption, kAvsResult, kAvsVerdict, kCscCaption, kCscResult,
                                 kCscVerdict, kFraudLink})
        FormWinHideObj(m_window, object);
    if (FormWinGetFormID(m_window) == DialogId::kOverlayReceipt) return;  // It keeps the overlay's size.
    for (const int16_t button : {FormButton::kClose, kVoid, FormButton::kHelp, kPrint})
        FMOffsetObjRect(FormWinGetMgrHandle(m_window), button, 0, -kFraudGroupHeight, true);
}

bool CCreditCardTransactionReceiptForm::GetHelpTopic(Util::TString& topic) const {
    topic = "HAP_NO_HAP_ID";
    return true;
}

intptr_t CCreditCardTransactionReceiptForm::OnButtonClick(int16_t objectId) {
    if (objectId != kVoid) return FormClick::kDefault;
    if (IsOverlayShown()) ClearOverlayEffect();
    return FormClick::kCloseAndSave;
}

void CCreditCardTransactionReceiptForm::ClearOverlayEffect() const {
    if (auto* payments = dynamic_cast<CReceivePaymentsForm*>(m_form)) payments->ClearOverlayWndEffect();
    if (auto* cashSale = dynamic_cast<CCashSaleUI*>(m_form)) cashSale->ClearOverlayWndEffect();
}

const CARCreditCardPmtData& CCreditCardTransactionReceiptForm::Record() const {
    return *m_transaction->GetARCreditCardPmtData();
}

void CCreditCardTransactionReceiptForm::SetHeading(TextId title, TextId heading) const {
    FormWinSetTitle(m_window, LoadText(title).c_str());
    SetText(kHeading, LoadText(heading));
}

void CCreditCardTransactionReceiptForm::SetText(int16_t objectId, const Util::TString& text) const {
    FormWinSetObjTitle(m_window, objectId, text.c_str());
}

void CCreditCardTransactionReceiptForm::SetBold(int16_t objectId) const {
    FormWinSetObjFont(m_window, objectId, FormFont::kBold);
}

void CCreditCardTransactionReceiptForm::SetBoldText(int16_t objectId, TextId text) const {
    SetText(objectId, LoadText(text));
    SetBold(objectId);
}

// ---- CCreditCardPaymentReceiptForm

int16_t CCreditCardPaymentReceiptForm::SaveReceiptAndShow(CTransactionForm* form, HWND parent) {
    PrintCreditCardPaymentReceipt(m_transaction).SaveAsPDF();
    return Show(form, parent, true);
}

bool CCreditCardPaymentReceiptForm::LoadFields(FormWinTag* window) {
    CCreditCardTransactionReceiptForm::LoadFields(window);
    if (Record().GetTransactionMode() == ReceivePaymentEnums::kSwiped) {
        HideFraudDetectionResults();
    } else {
        LoadAVSResultExplanation();
        LoadCardSecurityCodeResultExplanation();
    }

    const ReceiptText::PaymentKind& kind = ReceiptText::KindOfPayment(*m_transaction);
    SetHeading(kind.windowTitle, kind.heading);
    SetText(kIdGroup, LoadText(kind.idsCaption));
    SetText(kVoid, LoadText(Text::kVoidButton));
    return true;
}

void CCreditCardPaymentReceiptForm::LoadAVSResultExplanation() const {
    const CheckResult& result =
        kAddressResults[IndexOf(Record().GetAVSStreetResult())][IndexOf(Record().GetAVSZipResult())];
    SetBoldText(kAvsCaption, Text::kAvsResultCaption);
    SetText(kAvsResult, LoadText(result.sentence));
    SetBoldText(kAvsVerdict, result.verdict);
}

void CCreditCardPaymentReceiptForm::LoadCardSecurityCodeResultExplanation() const {
    const CheckResult& result = kSecurityCodeResults[IndexOf(Record().GetCardSecurityCodeMatchResult())];
    SetBoldText(kCscCaption, Text::kCscResultCaption);
    SetText(kCscResult, LoadText(result.sentence));
    SetBoldText(kCscVerdict, result.verdict);
}

bool CCreditCardPaymentReceiptForm::GetHelpTopic(Util::TString& topic) const {
    topic = "HAP_CCARD_RECEIPT_PROCESSED_PMT";
    return true;
}

intptr_t CCreditCardPaymentReceiptForm::OnButtonClick(int16_t objectId) {
    if (objectId == kPrint) PrintIfAllowed<PrintCreditCardPaymentReceipt>(m_transaction, UserFeature::kSales);
    return CCreditCardTransactionReceiptForm::OnButtonClick(objectId);
}

// ---- CCreditCardCreditReceiptForm

bool CCreditCardCreditReceiptForm::LoadFields(FormWinTag* window) {
    PrintCreditCardCreditReceipt(m_transaction).SaveAsPDF();
    CCreditCardTransactionReceiptForm::LoadFields(window);

    const bool refund = PrintCreditCardCreditReceipt::IsRefund(*m_transaction);
    if (refund)
        SetHeading(Text::kRefundReceiptTitle, Text::kRefundApproved);
    else
        SetHeading(Text::kCreditReceiptTitle, Text::kCreditApproved);

    if (refund && !m_hideVoid) {
        SetText(kVoid, LoadText(Text::kVoidRefundButton));
        if (!CCPaymentImpl::AbleToVoidTransactionOnline(m_transaction)) FormWinDisableObj(window, kVoid);
    } else {
        FormWinHideObj(window, kVoid);
    }
    HideFraudDetectionResults();
    SetText(kAuthCode, ReceiptText::OrDash(Record().GetAuthorizationCode()));
    return true;
}

bool CCreditCardCreditReceiptForm::GetHelpTopic(Util::TString& topic) const {
    topic = "HAP_CCARD_RECEIPT_PROCESSED_REFUND";
    return true;
}

intptr_t CCreditCardCreditReceiptForm::OnButtonClick(int16_t objectId) {
    if (objectId == kPrint)
        PrintIfAllowed<PrintCreditCardCreditReceipt>(m_transaction, UserFeature::kCredits);
    return CCreditCardTransactionReceiptForm::OnButtonClick(objectId);
}

// ---- CCreditCardVoidReceiptForm

bool CCreditCardVoidReceiptForm::LoadFields(FormWinTag* window) {
    CCreditCardTransactionReceiptForm::LoadFields(window);
    SetHeading(Text::kVoidReceiptTitle, Text::kTransactionVoided);
    FormWinDisableObj(window, kVoid);
    HideFraudDetectionResults();

    // The id of what was voided takes the authorisation code's row.
    FormWinHideObj(window, kAuthCodeCaption);
    FormWinHideObj(window, kAuthCode);
    SetBold(kVoidedIdCaption);
    SetText(kVoidedId, Record().GetPreviousCreditCardTransID());
    for (const int16_t object : {kVoidedIdCaption, kVoidedId}) {
        FormWinEnableObj(window, object);
        FormWinShowObj(window, object);
    }
    return true;
}

bool CCreditCardVoidReceiptForm::GetHelpTopic(Util::TString& topic) const {
    topic = "HAP_CCARD_RECEIPT_PROCESSED_VOID";
    return true;
}

intptr_t CCreditCardVoidReceiptForm::OnButtonClick(int16_t objectId) {
    if (objectId == kPrint) {
        const bool creditMemo = m_transaction->GetTxnType() == TVIEW_CREDIT_MEMO;
        PrintIfAllowed<PrintCreditCardVoidReceipt>(m_transaction,
                                                   creditMemo ? UserFeature::kCredits : UserFeature::kSales);
    }
    return CCreditCardTransactionReceiptForm::OnButtonClick(objectId);
}
