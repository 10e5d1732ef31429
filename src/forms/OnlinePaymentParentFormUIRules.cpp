// The base hook's rules about payment methods, void memos and deleting.
#include "platform/host/Resources.h"
#include "src/forms/CheckParentFormUI.h"
#include "src/forms/OnlinePaymentParentFormUI.h"
#include "src/forms/PaymentSteps.h"
#include "src/payments/CreditCardPayment.h"
#include "src/payments/PaymentMethods.h"
#include "src/support/Log.h"
#include "src/support/Transactions.h"
#include "src/support/UserMessages.h"

using Hook = COnlinePaymentParentFormUI;
using Util::TString;

namespace {

// Whether the name needs no more room than the label was laid out for.
bool FitsLabel(FormWinTag* form, std::string_view name) {
    constexpr std::string_view kWidestName = "Other credit card";
    // The length test comes first and takes no device context. A name of 18 characters is refused
    // however narrow its letters; one of 17 or fewer is measured.
    if (name.size() > kWidestName.size()) return false;

    const HWND window = FormWinGetWindow(form);
    // Both texts are measured in this one context, so only their relation counts. There must be no
    // return before the release below.
    const HDC context = GetDC(window);
    const auto width = [context](std::string_view text) {
        SIZE size;
        GetTextExtentPoint32A(context, text.data(), static_cast<int>(text.size()), &size);
        return size.cx;
    };
    const bool fits = width(name) <= width(kWidestName);
    ReleaseDC(window, context);
    return fits;
}

// Nothing when the label is to do without a name.
std::optional<TString> NameForLabel(FormWinTag* form, const CPayMeth& method) {
    const PayMethod type = method.GetType();
    // An e-check of a payment network is left out here, so the label does without its name.
    const bool isECheck = EffectiveType(method) == PayMethod::kECheck && !IsPaymentNetworkMethod(method);
    if (!Hook::IsCreditCardPaymentMethod(method) && !isECheck) return std::nullopt;
    if (FitsLabel(form, method.GetName())) return method.GetName();
    // This looks at the stored type, not the effective one. A method of type kOther that counts as
    // a card by its name has no canonical name to fall back on.
    if (type == PayMethod::kOther || type == PayMethod::kUnknownCard) return std::nullopt;

    char name[CreditCardPayment::kMethodNameSize];
    // An empty string still counts as a value, so after a failure the caller does not put in its
    // own substitute.
    return SUCCEEDED(CreditCardPayment::GetCanonicalPaymentMethodName(type, name, sizeof name)) ? name : "";
}

TString LabelPrefix(Hook::ProcessPaymentDisplayType displayType) {
    switch (displayType) {
        case Hook::kDisplayDefault: return LoadText(Text::kProcessPrefix);
        case Hook::kDisplayAuthorize: return LoadText(Text::kAuthorizePrefix);
        case Hook::kDisplayCapture: return LoadText(Text::kCapturePrefix);
    }
    // Reached only with a value outside the enumeration; the label then has no prefix.
    ZQ_VERIFY(FALSE);
    return {};
}

// For a transaction or its source target.
template <class Payment>
HRESULT ConfirmDelete(Payment* payment) {
    const CARCreditCardPmtData* record = payment->GetARCreditCardPmtData();
    // Without a card record the payment counts as not processed by card, and only the check tests
    // can raise the question.
    const bool processedByCard = record && record->GetPaymentStatus() == ReceivePaymentTypes::kProcessed;
    return Hook::Delete(processedByCard || CCheckParentFormUI::IsProcessedECheck(payment),
                        CCheckParentFormUI::IsProcessedScannedCheck(payment));
}

}  // namespace

bool Hook::IsCreditCardPaymentMethod(const CPayMeth& method) {
    return IsCreditCardType(EffectiveType(method));
}
bool Hook::IsDefiniteCreditCardPaymentMethod(const CPayMeth& method) {
    return IsCreditCardType(method.GetType());
}
bool Hook::IsDefiniteCreditCardPaymentType(PayMethod type) {
    return IsCreditCardType(type);
}

// Not the plain opposite of IsCreditCardPaymentMethod: with an empty name both can be false.
bool Hook::IsNonCreditCardPaymentMethod(const CPayMeth& method) {
    return *method.GetName() != '\0' && !IsCreditCardPaymentMethod(method);
}

bool Hook::IsNonCreditCardPayment(const CPayMeth& method, CTransaction* transaction) {
    if (!IsNonCreditCardPaymentMethod(method)) return false;
    // Without a record no brand can have been named, so the method alone decides.
    const CARCreditCardPmtData* record = ZQ_CARD_RECORD(transaction);
    return !record || record->GetPaymentGroupingCode() == 0;
}

void Hook::ModifyProcessPaymentLabel(FormWinTag* window, int16_t objectId, const CPayMeth& method,
                                     ProcessPaymentDisplayType displayType) {
    const bool authorizes = displayType == kDisplayAuthorize;
    TString label = LabelPrefix(displayType);
    // The parts are joined without separators, so the texts must bring their own spaces. When
    // there is no name, an authorisation speaks of funds instead, and the other two kinds add
    // nothing.
    label += NameForLabel(window, method).value_or(authorizes ? LoadText(Text::kFunds) : "");
    label += LoadText(authorizes ? Text::kWhenSaving : Text::kPaymentWhenSaving);
    FormWinSetObjTitle(window, objectId, label.c_str());
}

void Hook::AddTransIDToMemo() {
    constexpr size_t kVoidMarkLength = 5;
    const std::string_view old = m_transaction->GetMemo();
    // With the memo "VOID:June rent", the mark is "VOID:" and the rest "June rent"; the result is
    // the mark, a space, the text, the id and " - June rent". A memo shorter than five characters
    // is all mark and gets neither space nor dash.
    const std::string_view mark = old.substr(0, kVoidMarkLength);
    const std::string_view rest = old.substr(mark.size());

    TString memo = mark;
    if (mark.size() == kVoidMarkLength) memo += " ";
    memo += LoadText(Text::kMemoTransId);
    if (const CARCreditCardPmtData* record = ZQ_CARD_RECORD(m_transaction))
        memo += record->GetCreditCardTransID();
    if (!rest.empty()) memo += TString(" - ") + rest;
    m_transaction->SetMemo(memo);
}

bool Hook::IsMemoForOnlineVoid(TString memo) {
    constexpr TextId kHostVoidPrefix{600, 3};
    TString start;
    start.LoadStringA(GetZQWinInstance(), kHostVoidPrefix.table, kHostVoidPrefix.id);
    start += LoadText(Text::kMemoTransId);
    // The match must lie at the very start; the same words further on in the memo do not count.
    // The text looked for shares kMemoTransId with AddTransIDToMemo, so the two must change
    // together.
    return !memo.IsEmpty() &&
           Util::FindString(memo.c_str(), start.c_str(), 0, Util::kIgnoreCase) == memo.c_str();
}

HRESULT Hook::Delete(TargType* sourceTarget) {
    return ZQ_VERIFY_AS(sourceTarget, "NULL != pSrcTarg") ? ConfirmDelete(sourceTarget) : S_OK;
}

// No money has moved for an authorisation.
HRESULT Hook::Delete(CTransaction* transaction) {
    // Null is tested first, and both cases let the host go on without a question.
    return !transaction || CreditCardPayment::IsProcessedAuthorization(transaction)
               ? S_OK
               : ConfirmDelete(transaction);
}

HRESULT Hook::Delete(bool processed, bool scannedCheck) {
    if (!processed && !scannedCheck) return S_OK;
    // When both flags are set, the scanned check's warning wins.
    const TextId warning = scannedCheck ? Text::kDoNotDeleteScannedCheck : Text::kDoNotDeleteProcessed;
    const int answer =
        AskUser(Text::kProcessedTransactionTitle, warning, Text::kDeleteAnywayButton, Text::kCancelButton);
    // The first button is the one that deletes anyway; any other answer keeps the transaction.
    return answer == kFirstButton ? S_OK : E_FAIL;
}
