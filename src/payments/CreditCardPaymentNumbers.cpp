// Card numbers: their brand, and their masks.
#include "src/payments/CreditCardPayment.h"

#include <algorithm>
#include <vector>

#include "platform/shared/Numbers.h"
#include "src/support/Transactions.h"

const int CreditCardPayment::MASTERCARDCCNUM_RANGE_LENGTH = 4;
const int CreditCardPayment::MASTERCARDCCNUM_STARTING_RANGE = 2221;
const int CreditCardPayment::MASTERCARDCCNUM_ENDING_RANGE = 2720;

CreditCardPayment::ECreditCardType CreditCardPayment::GetCreditCardType(const Util::TString& number) {
    const std::string_view digits = number;
    if (digits.starts_with("34") || digits.starts_with("37")) return kAmericanExpress;
    if (digits.starts_with('4')) return kVisa;
    if (digits.starts_with('5')) return kMasterCard;
    if (digits.starts_with('6')) return kDiscover;
    const int32_t prefix = LeadingInt(digits.substr(0, MASTERCARDCCNUM_RANGE_LENGTH));
    return prefix >= MASTERCARDCCNUM_STARTING_RANGE && prefix <= MASTERCARDCCNUM_ENDING_RANGE ? kMasterCard
                                                                                              : kUnknownCard;
}

Util::TString CreditCardPayment::GetMaskedCreditCardNumber(const Util::TString& number) {
    constexpr size_t kVisibleCharacters = 4;

    std::vector<Util::TString> groups;
    number.SplitTString(" ", groups);
    std::string joined;
    for (Util::TString& group : groups) {
        group.TStringTrimLeft();
        group.TStringTrimRight();
        joined += group.view();
    }
    if (joined.size() > kVisibleCharacters) std::fill(joined.begin(), joined.end() - kVisibleCharacters, 'x');
    return joined;
}

Util::TString CreditCardPayment::GetCreditCardNumberFromTxn() const {
    const auto* record = ZQ_CARD_RECORD(GetTransaction());
    return record ? record->GetCreditCardNumber() : Util::TString();
}

Util::TString CreditCardPayment::GetCreditCardNumberEx() const {
    return m_entered.number.IsEmpty() ? GetCreditCardNumberFromTxn() : m_entered.number;
}

Util::TString CreditCardPayment::GetMaskedCreditCardNumberFromTxn() const {
    return CARCreditCardPmtData::GetMaskedCreditCardNumber(GetCreditCardNumberFromTxn());
}

Util::TString CreditCardPayment::GetMaskedCreditCardNumberEx() const {
    return CARCreditCardPmtData::GetMaskedCreditCardNumber(GetCreditCardNumberEx());
}
