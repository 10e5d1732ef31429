// Card data on its way from the customer to a payment, and back.
#include "src/payments/CreditCardPayment.h"

#include <optional>

#include "platform/host/Preferences.h"
#include "src/payments/PaymentAttributes.h"
#include "src/payments/Results.h"
#include "src/support/PexUtils.h"
#include "src/support/ScopeExit.h"
#include "src/support/Transactions.h"
#include "src/support/WriteLock.h"

using Util::TString;

namespace {

// The only source of consent that is passed on to the customer's record.
constexpr int32_t kConsentGivenWithPayment = 3;

bool Same(const TString& a, const TString& b) {
    return a.Equals(b.c_str(), Util::kIgnoreCase);
}

TString MaskOf(const TString& number) {
    return CARCreditCardPmtData::GetMaskedCreditCardNumber(number);
}

bool IsMask(const TString& number) {
    return CARCreditCardPmtData::IsMaskedCreditCardNumber(number);
}

// Nothing when it cannot be decrypted.
std::optional<TString> StoredNumber(const CName& customer) {
    TString number;
    if (customer.GetDecryptedCreditCardNumber(number, CName::kCardReadForPayment).Failed())
        return std::nullopt;
    return number;
}

TString ViewableNumber(const CName& customer) {
    return customer.GetViewableCreditCardNumberWithPabpEventCode(CName::kCardReadForPayment);
}

// The entered number holds over the customer's. His is used only if the record shows that card, or none.
HRESULT PrefillNumber(CreditCardPayment& payment, CARCreditCardPmtData& record, const CName& customer,
                      const TString& entered) {
    const TString shown = record.GetCreditCardNumber();
    if (!entered.IsEmpty()) {
        if (shown.IsEmpty()) record.SetCreditCardNumber(MaskOf(entered));
        payment.SetCreditCardNumber(entered);
    } else if (!shown.IsEmpty()) {
        const TString stored = StoredNumber(customer).value_or(TString());
        if (stored.IsEmpty()) return S_OK;
        if (!Same(shown, MaskOf(stored))) return kCardNumberMismatch;
        payment.SetCreditCardNumber(stored);
    } else if (const TString viewable = ViewableNumber(customer); !viewable.IsEmpty()) {
        record.SetCreditCardNumber(MaskOf(viewable));
        if (const std::optional<TString> stored = StoredNumber(customer))
            payment.SetCreditCardNumber(*stored);
    }
    return S_OK;
}

void PrefillFromStoredCard(CARCreditCardPmtData& record, const CName& customer) {
    if (record.GetExpirationDate() == DateType32::TheNullDate)
        record.SetExpirationDate(customer.GetExpirationDate());
    if (record.GetNameOnCard().IsEmpty()) record.SetNameOnCard(customer.GetNameOnCard());
    record.SetCreditCardAddress(customer.GetCreditCardAddress());
    record.SetCreditCardPostalCode(customer.GetCreditCardZip());
    record.SetCommercialCardCode(customer.GetCommercialCardCustomerCode());
}

HRESULT PrefillFromBillingAddress(CARCreditCardPmtData& record, const CName& customer) {
    if (record.GetNameOnCard().IsEmpty()) record.SetNameOnCard(customer.GetBillingAddressLine(0));
    record.SetCreditCardAddress(customer.GetBillingAddressLine(1));
    return record.SetCreditCardPostalCode(customer.GetBillingPostalCode());
}

// Sets only those fields of a customer that differ, so that an unchanged customer is not written.
class CustomerCardUpdate {
public:
    explicit CustomerCardUpdate(CName& customer) : m_customer(customer) {}

    bool Changed() const { return m_changed; }
    // False when the customer now holds parts of two cards, or a card that cannot be charged.
    bool IsSound() const { return m_sound; }

    void Text(const char* (CName::*get)() const, HRESULT (CName::*set)(const TString&, CBFunctor0),
              const TString& text) {
        if (!Same((m_customer.*get)(), text)) Note((m_customer.*set)(text, {}));
    }

    void Expiry(DateType32 expiry) {
        if (m_customer.GetExpirationDate() != expiry) Note(m_customer.SetExpirationDate(expiry));
    }

    // A capture knows no number, or only the mask that the service sent back. Neither may replace a full
    // number, unless the company has given up keeping full numbers.
    void Number(const TString& number) {
        if (number.IsEmpty()) return;
        const std::optional<TString> stored = StoredNumber(m_customer);
        if (stored && Same(*stored, number)) return;
        const bool keepsFullNumbers = !GetPDynPrefs()->GetCompanyWillBypassPABP();
        if (keepsFullNumbers && Same(number, MaskOf(stored ? *stored : ViewableNumber(m_customer)))) return;
        if (keepsFullNumbers && IsMask(number) && stored && !stored->IsEmpty() && !IsMask(*stored))
            m_sound = false;
        else
            Note(m_customer.SetEncryptedCreditCardNumber(number));
    }

    void Consent(bool consent, int32_t source) {
        if (m_customer.GetCreditCardConsent() != consent || m_customer.GetCreditCardConsentSource() != source)
            Note(m_customer.SetCreditCardConsentInfo(consent, static_cast<int16_t>(source)));
    }

    void PreferredMethod(const CPayMeth& method) {
        if (m_customer.GetPreferredPaymentMethod() != method)
            Note(m_customer.SetPreferredPaymentMethod(method));
    }

private:
    void Note(HRESULT change) {
        m_changed = true;
        m_sound = m_sound && SUCCEEDED(change);
    }

    CName& m_customer;
    bool m_changed = false;
    bool m_sound = true;
};

bool HasOwnPaymentMethod(const CTransaction& transaction) {
    return SUCCEEDED(transaction.IsKindOf(CTransaction::kPaymentKind)) ||
           SUCCEEDED(transaction.IsKindOf(CTransaction::kSalesReceiptKind)) ||
           SUCCEEDED(transaction.IsKindOf(CTransaction::kCardRefundKind));
}

// Left in the object, they would make the next attempt find nothing to write.
HRESULT DropChanges(CName& customer) {
    customer.ClearNeedsToBeWritten();
    return E_FAIL;
}

HRESULT WriteCustomer(CName& customer, CTransaction& transaction) {
    transaction.SetIsUpdatingCustomer(true);
    const ScopeExit endUpdate([&] { transaction.SetIsUpdatingCustomer(false); });
    return SUCCEEDED(customer.WriteToDisk(CName::kWriteChangesQuietly)) ? S_OK : DropChanges(customer);
}

}  // namespace

HRESULT CreditCardPayment::PrefillPaymentRecord(CName& customer, CTransaction& transaction,
                                                const TString& number) {
    auto* record = ZQ_CARD_RECORD(&transaction);
    if (!record) return S_OK;

    const HRESULT result = PrefillNumber(*this, *record, customer, number);
    SetStoreCardConsent(customer.GetCreditCardConsent());
    SetStoreCardConsentSource(customer.GetCreditCardConsentSource());
    if (!HasAttribute(*customer.GetAttributeContainer(), AttributeName::kCardNumber))
        return PrefillFromBillingAddress(*record, customer);
    PrefillFromStoredCard(*record, customer);
    return result;
}

HRESULT CreditCardPayment::MakeDefaultPayment(CTransaction& transaction, CName& customer) {
    if (!GetStoreCardConsent()) return S_OK;
    const auto* record = ZQ_CARD_RECORD(&transaction);
    if (!record || !customer.IsValid()) return E_FAIL;
    const WriteLock lock(customer);
    if (!lock) return E_FAIL;

    CustomerCardUpdate update(customer);
    update.Expiry(record->GetExpirationDate());
    update.Text(&CName::GetCreditCardAddress, &CName::SetCreditCardAddress, record->GetCreditCardAddress());
    update.Text(&CName::GetCreditCardZip, &CName::SetCreditCardZip, record->GetCreditCardPostalCode());
    update.Text(&CName::GetNameOnCard, &CName::SetNameOnCard, record->GetNameOnCard());
    update.Number(GetCreditCardNumber());
    if (IsStoreCardConsentFeatureEnabled() && GetStoreCardConsentSource() == kConsentGivenWithPayment)
        update.Consent(GetStoreCardConsent(), GetStoreCardConsentSource());
    update.Text(&CName::GetCommercialCardCustomerCode, &CName::SetCommercialCardCustomerCode,
                record->GetCommercialCardCode());
    if (HasOwnPaymentMethod(transaction)) update.PreferredMethod(transaction.GetPaymentMethod());

    if (!update.IsSound()) return DropChanges(customer);
    return update.Changed() ? WriteCustomer(customer, transaction) : S_OK;
}
