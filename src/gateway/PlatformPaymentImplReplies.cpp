// From the gateway transaction object back into the card record, the payment and the customer.
#include "platform/host/Preferences.h"
#include "platform/shared/Numbers.h"
#include "src/gateway/PlatformPaymentImpl.h"
#include "src/payments/CreditCardPayment.h"
#include "src/payments/Results.h"
#include "src/support/PexUtils.h"
#include "src/support/WriteLock.h"

namespace {

using Enums = ReceivePaymentEnums;
using Properties = IGatewayProperties;

// A card names no day; records keep the middle of the month.
std::optional<DateType32> ReadExpiry(Properties& object) {
    constexpr int kExpiryDay = 15;
    const std::optional<int32_t> month = ReadProperty(object, &Properties::get_ExpirationMonth);
    const std::optional<int32_t> year = ReadProperty(object, &Properties::get_ExpirationYear);
    // A missing part, a month outside 1 to 12 or a year of 0 or less gives no date.
    // ReadCardDataFromTx and SaveCardToCustomer then skip the field, so the expiry already on the
    // record or the customer stays.
    if (!month || !year || *month < 1 || *month > 12 || *year <= 0) return std::nullopt;
    return DateType32(*month, kExpiryDay, *year);
}

// Only an explicit 0 approves: a status that is absent or no number is unknown.
Enums::EPEXPaymentErrors ReadResultCode(Properties& object) {
    const std::optional<int32_t> status =
        ParseInt(ReadProperty(object, &Properties::get_StatusCode).value_or(""));
    // A number still has to pass through the code table: 5004 comes back as payment error 2, and a
    // code the table lacks ends as kUnknownResult too.
    return status ? PlatformPaymentImpl::Platform2PaymentError(*status) : Enums::kUnknownResult;
}

// The separator follows each of the first three parts, even when nothing comes after it.
std::string ReadMerchantAddress(Properties& object) {
    std::string address;
    for (const auto get : {&Properties::get_EmvMerchantAddress1, &Properties::get_EmvMerchantAddress2,
                           &Properties::get_EmvMerchantAddress3}) {
        const std::string part = ReadProperty(object, get).value_or("");
        // Empty parts are skipped, so "A", "", "B" with a fourth part "C" gives "A, B, C", and
        // without the fourth "A, B, ". The result is empty only when all four parts are, which is
        // what ReadResultsFromTx tests before it writes.
        if (!part.empty()) address += part + ", ";
    }
    return address + ReadProperty(object, &Properties::get_EmvMerchantAddress4).value_or("");
}

}  // namespace

Enums::EPEXPaymentErrors PlatformPaymentImpl::Platform2PaymentError(int gatewayCode) {
    // The refusals are two runs, numbered alike on both sides; kUnauthorized lies between them on ours.
    if (gatewayCode == 0) return Enums::kApproved;
    // This code must be tested by itself, since it lies below both runs. 5003 and anything above
    // 5016 belong to neither and fall through to kUnknownResult.
    if (gatewayCode == 5002) return Enums::kUnauthorized;
    // The first run lands on 2 to 7: 5004 - 5002 = 2 and 5009 - 5002 = 7.
    if (gatewayCode >= 5004 && gatewayCode <= 5009) return static_cast<EPEXPaymentErrors>(gatewayCode - 5002);
    // The offset is one smaller here, so 5010 becomes 9 and 5016 becomes 15, and 8 is left out.
    // The casts rely on the numeric values of the enum, so renumbering it would silently change
    // the meaning of the results.
    if (gatewayCode >= 5010 && gatewayCode <= 5016) return static_cast<EPEXPaymentErrors>(gatewayCode - 5001);
    return Enums::kUnknownResult;
}

// The REST reply reports words instead of numbers. The comparison is exact, case included, and a
// word not listed here counts as kVoidFailed, so an unfamiliar status cannot pass for an approval.
Enums::EPEXPaymentErrors PlatformPaymentImpl::Platform2PaymentErrorV2(const std::string& status) {
    if (status == "ISSUED" || status == "VOIDED") return Enums::kApproved;
    return status == "UNAUTHORIZED" ? Enums::kUnauthorized : Enums::kVoidFailed;
}

// The payment and the customer both get their masks through this one call, so the two have the
// same form.
Util::TString PlatformPaymentImpl::MaskTxnCardNumber(const Util::TString& number) {
    return CARCreditCardPmtData::GetMaskedCreditCardNumber(number);
}

// Moves one text from the transaction to the record through a pair of member pointers. A text that
// cannot be read leaves the record's field as it was, and the writer's own result is not passed
// on.
void PlatformPaymentImpl::CopyIfProvided(GatewayTextGetter get, TextWriter put) {
    if (const auto text = ReadProperty(*m_theTx, get)) (this->*put)(text->c_str());
}

void PlatformPaymentImpl::CopyIfProvided(GatewayNumberGetter get, NumberWriter put) {
    // An unreadable number is turned into the gateway's own marker for "not provided", so a single
    // test skips both cases and the marker itself never reaches the record.
    const int32_t number = ReadProperty(*m_theTx, get).value_or(Properties::kNotProvided);
    if (number != Properties::kNotProvided) (this->*put)(number);
}

void PlatformPaymentImpl::ReadConsentFromTx() {
    // These values stand when the consent feature is off: consent is given, with source 0.
    bool consent = true;
    int32_t source = 0;
    if (IsStoreCardConsentFeatureEnabled()) {
        // An answer that cannot be read is no consent.
        consent = ReadProperty(*m_theTx, &Properties::get_StoreCardConsent) == 1;
        source = ReadProperty(*m_theTx, &Properties::get_StoreCardConsentSource).value_or(0);
    }
    // This comes after the read because it has the last word: with transaction-based refunds on, a
    // card refund stores no consent, whatever the page answered. The source that was read is still
    // kept.
    if (IsTxnBasedRefundFeatureEnabled() &&
        SUCCEEDED(m_thePayment->GetTransaction()->IsKindOf(CTransaction::kCardRefundKind)))
        consent = false;
    m_thePayment->SetStoreCardConsent(consent);
    m_thePayment->SetStoreCardConsentSource(source);
}

// The user may have changed any of this on the page.
void PlatformPaymentImpl::ReadCardDataFromTx() {
    using Self = PlatformPaymentImpl;
    ReadConsentFromTx();
    // Without a readable number, neither the record nor the payment is touched. The preference
    // governs only the payment's copy, which is the mask when it is set and the number as read
    // otherwise.
    if (const auto number = ReadProperty(*m_theTx, &Properties::get_CCNumber)) {
        put_CCNumber(number->c_str());
        const bool keepsOnlyMasks = GetPDynPrefs()->GetCompanyWillBypassPABP();
        m_thePayment->SetCreditCardNumber(keepsOnlyMasks ? MaskTxnCardNumber(*number)
                                                         : Util::TString(*number));
    }
    if (const auto expiry = ReadExpiry(*m_theTx)) put_ExpirationDate(*expiry);
    CopyIfProvided(&Properties::get_NameOnCard, &Self::put_NameOnCard);
    CopyIfProvided(&Properties::get_BillingAddress, &Self::put_BillingAddress);
    CopyIfProvided(&Properties::get_BillingZIP, &Self::put_BillingZIP);
    CopyIfProvided(&Properties::get_CommercialCardCustomerCode, &Self::put_CommercialCardCustomerCode);
}

void PlatformPaymentImpl::ReadResultsFromTx(PEXTxType type) {
    using Self = PlatformPaymentImpl;
    // The code is written on each call, unknown results included. Otherwise the approval of an
    // earlier operation would remain on the record and pass for the result of this one.
    const EPEXPaymentErrors code = ReadResultCode(*m_theTx);
    put_StatusCode(static_cast<int16_t>(code));
    // The recorded type moves on only with an approval, so a refused operation leaves the record
    // describing the last one that went through.
    if (code == Enums::kApproved) put_TransactionType(CreditCardPayment::MapTransactionType(type));
    CopyIfProvided(&Properties::get_StatusMessage, &Self::put_StatusMessage);
    CopyIfProvided(&Properties::get_TransactionID, &Self::put_TransactionID);
    CopyIfProvided(&Properties::get_AuthorizationNumber, &Self::put_AuthorizationNumber);

    // Later operations leave the checks of the charge or the authorisation standing.
    if (type == PEXTxType::kCharge || type == PEXTxType::kAuthorize) {
        CopyIfProvided(&Properties::get_AVSStreet, &Self::put_AVSStreet);
        CopyIfProvided(&Properties::get_AVSZIP, &Self::put_AVSZIP);
        CopyIfProvided(&Properties::get_CardSecurityCodeMatchResult, &Self::put_CardSecurityCodeMatchResult);
    }

    CopyIfProvided(&Properties::get_EmvTxnAid, &Self::put_EmvTxnAid);
    CopyIfProvided(&Properties::get_EmvTxnTerminalId, &Self::put_EmvTxnTerminalId);
    CopyIfProvided(&Properties::get_EmvTxnAppLabel, &Self::put_EmvTxnAppLabel);
    CopyIfProvided(&Properties::get_EmvTxnCvm, &Self::put_EmvTxnCvm);
    CopyIfProvided(&Properties::get_EmvTxnEntryMode, &Self::put_EmvTxnEntryMode);
    // The address is put together from four properties, so CopyIfProvided cannot carry it. The
    // test keeps the same rule by hand: a transaction without address parts does not blank the
    // recorded one.
    if (const std::string address = ReadMerchantAddress(*m_theTx); !address.empty())
        put_EmvTxnMerchantAddress(address.c_str());

    CopyIfProvided(&Properties::get_MerchantNumber, &Self::put_MerchantNumber);
    // The gateway gives the mode as text while the record holds a 16-bit number, so the number at
    // the start of the text is taken.
    if (const auto mode = ReadProperty(*m_theTx, &Properties::get_TransactionMode))
        put_TransactionMode(static_cast<int16_t>(LeadingInt(*mode)));
    CopyIfProvided(&Properties::get_ReconBatchID, &Self::put_ReconBatchID);
    CopyIfProvided(&Properties::get_ReconGatewayTimestamp, &Self::put_ReconGatewayTimestamp);
    CopyIfProvided(&Properties::get_ReconPaymentType, &Self::put_ReconPaymentType);
    CopyIfProvided(&Properties::get_ClientTxnID, &Self::put_ClientTxnID);
}

// Changes the customer in memory first, then checks, locks and saves. True means that the save
// succeeded; after false the new values are still in the customer object, though not saved.
bool PlatformPaymentImpl::SaveCardToCustomer(HRESULT pageResult) {
    // The payment must already have a customer, because the pointer is used without a test.
    CName& customer = *m_thePayment->GetCustomer();
    // A mask is of use only while the service has the card behind it.
    if (pageResult == kCardNotStored)
        customer.SetEncryptedCreditCardNumber("");
    else if (const auto number = ReadProperty(*m_theTx, &Properties::get_CCNumber))
        customer.SetEncryptedCreditCardNumber(MaskTxnCardNumber(*number));
    // The expiry, name and address are carried over even when the card was not stored and the
    // number has just been cleared.
    if (const auto expiry = ReadExpiry(*m_theTx)) customer.SetExpirationDate(*expiry);
    if (const auto name = ReadProperty(*m_theTx, &Properties::get_NameOnCard)) customer.SetNameOnCard(*name);
    if (const auto street = ReadProperty(*m_theTx, &Properties::get_BillingAddress))
        customer.SetCreditCardAddress(*street);
    if (const auto postalCode = ReadProperty(*m_theTx, &Properties::get_BillingZIP))
        customer.SetCreditCardZip(*postalCode);

    if (!customer.IsValid()) return false;
    // The lock is held until the function returns, so it covers the save. If it was not obtained,
    // Save is not called and the result is false.
    const WriteLock lock(customer);
    return lock && customer.Save() != 0;
}
