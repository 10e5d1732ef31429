// The values that the receipt window and the printed receipt word alike.
#pragma once

#include "platform/host/Ledger.h"
#include "src/module/Strings.h"

namespace ReceiptText {

// `flags` are those of Money2Str.
Util::TString Amount(const CTransaction& transaction, uint32_t flags);
Util::TString Date(CTransaction& transaction);
Util::TString EntryMode(ReceivePaymentEnums::EPEXCardEntryMode mode);
// What the chip calls the card; empty for a card that was not read by its chip.
Util::TString ChipLabel(const CARCreditCardPmtData& record);
Util::TString OrDash(const Util::TString& text);

// What the payment service, or else the transaction's payment method, says the card is.
struct CardKind {
    PayMethod type = PayMethod::kUnknownCard;
    PayMethod methodType = PayMethod::kUnknownCard;
    Util::TString name;
};
CardKind KindOfCard(CTransaction& transaction);

// The wording for a sale, an authorisation or a capture.
struct PaymentKind {
    TextId printedName;
    TextId windowTitle;
    TextId heading;
    TextId idsCaption;
};
const PaymentKind& KindOfPayment(CTransaction& transaction);

}  // namespace ReceiptText
