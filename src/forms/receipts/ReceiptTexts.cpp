#include "src/forms/receipts/ReceiptTexts.h"

#include "src/payments/CreditCardPayment.h"

namespace ReceiptText {

Util::TString Amount(const CTransaction& transaction, uint32_t flags) {
    char text[kMoneyTextSize];
    Money2Str(text, transaction.GetAmount(), flags);
    return text;
}

Util::TString Date(CTransaction& transaction) {
    return DateToString(CreditCardPayment::GetTransactionTime(transaction), kFourDigitYear);
}

Util::TString EntryMode(ReceivePaymentEnums::EPEXCardEntryMode mode) {
    char text[CreditCardPayment::kEmvEntryModeTextSize];
    CreditCardPayment::GetEmvEntryModeStringToDisplay(mode, text);
    return text;
}

Util::TString ChipLabel(const CARCreditCardPmtData& record) {
    return record.GetEmvTxnEntryMode() == ReceivePaymentEnums::kEntryChip ? record.GetEmvTxnAppLabel() : "";
}

Util::TString OrDash(const Util::TString& text) {
    return text.IsEmpty() ? "-" : text;
}

CardKind KindOfCard(CTransaction& transaction) {
    CardKind kind;
    PayMethod grouping = PayMethod::kUnknownCard;
    char name[CreditCardPayment::kMethodNameSize] = {};
    CreditCardPayment::GetPaymentMethodDataFromOnlineTransaction(&transaction, &kind.type, &kind.methodType,
                                                                 &grouping, name, sizeof name);
    kind.name = name;
    return kind;
}

const PaymentKind& KindOfPayment(CTransaction& transaction) {
    using namespace Text;
    static constexpr PaymentKind kOfSale{kPrintedSale, kPaymentReceiptTitle, kPaymentApproved, kPaymentIds};
    static constexpr PaymentKind kOfAuthorization{kPrintedAuthorization, kAuthorizationReceiptTitle,
                                                  kFundsAuthorized, kAuthorizationIds};
    static constexpr PaymentKind kOfCapture{kPrintedCapture, kCaptureReceiptTitle, kFundsCaptured,
                                            kPaymentIds};

    if (CreditCardPayment::IsNewAuthorization(&transaction) ||
        CreditCardPayment::IsProcessedAuthorization(&transaction))
        return kOfAuthorization;
    return CreditCardPayment::IsProcessedCapture(&transaction) ? kOfCapture : kOfSale;
}

}  // namespace ReceiptText
