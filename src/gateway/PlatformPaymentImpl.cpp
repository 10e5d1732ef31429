#include "src/gateway/PlatformPaymentImpl.h"

#include <initializer_list>
#include <utility>

#include "src/payments/CreditCardPayment.h"
#include "src/support/Components.h"
#include "src/support/Log.h"

namespace {

using Properties = IGatewayProperties;

HRESULT WriteAmount(Properties& object, const BalType& amount) {
    if (!std::in_range<int32_t>(amount.GetDollars())) return E_INVALIDARG;
    const HRESULT result = object.put_AmountDollars(static_cast<int32_t>(amount.GetDollars()));
    return FAILED(result) ? result : object.put_AmountCents(amount.GetCents());
}

}  // namespace

// One step of a request. The card record's two steps are among them, in their place.
enum class PlatformPaymentImpl::RequestStep : uint8_t {
    kClearResult,          // the card record's result code
    kEarlierId,            // the authorisation captured or the transaction voided
    kType,                 // PEXTxType
    kAmount,               // dollars, then cents
    kCardNumber,           // as the user gave it
    kNumberOnTransaction,  // the masked number that the transaction holds
    kConsent,              // consent to keep the card, then its source
    kTrack2,
    kExpiry,  // day, month, year
    kNameOnCard,
    kBillingAddress,  // street, then postal code
    kZanquillID,
    kMemo,
    kChipData,    // chip request data, reader's key serial number, swipe mode
    kRefundedId,  // the charge that a card refund gives back
    kEntryMode,   // the card record's transaction mode
    kSalesTax,
    kCommercialCode,
};

// Each operation's request, in the order in which the host's object takes it.
std::span<const PlatformPaymentImpl::RequestStep> PlatformPaymentImpl::RequestOf(PEXTxType type) {
    using enum RequestStep;
    static constexpr RequestStep kCharge[] = {kType,      kAmount,     kCardNumber,     kConsent,    kTrack2,
                                              kExpiry,    kNameOnCard, kBillingAddress, kZanquillID, kMemo,
                                              kEntryMode, kSalesTax,   kCommercialCode};
    static constexpr RequestStep kCapture[] = {kClearResult,         kEarlierId, kType,   kAmount,
                                               kNumberOnTransaction, kConsent,   kExpiry, kNameOnCard,
                                               kZanquillID,          kMemo};
    static constexpr RequestStep kCredit[] = {kType,       kAmount,   kCardNumber,    kConsent,
                                              kTrack2,     kExpiry,   kNameOnCard,    kBillingAddress,
                                              kZanquillID, kMemo,     kChipData,      kRefundedId,
                                              kEntryMode,  kSalesTax, kCommercialCode};
    // The void's number, memo and client id follow from Void.
    static constexpr RequestStep kVoid[] = {kType, kEarlierId};
    switch (type) {
        case PEXTxType::kCharge:
        case PEXTxType::kAuthorize: return kCharge;
        case PEXTxType::kCapture: return kCapture;
        case PEXTxType::kCredit: return kCredit;
        case PEXTxType::kVoid: return kVoid;
    }
    return {};
}

// These say what money moves, and from which card. The object would go with its defaults or with an earlier
// operation's values in their place, so nothing may be sent unless all of them were written.
bool PlatformPaymentImpl::IsEssential(RequestStep step) {
    using enum RequestStep;
    return step == kType || step == kEarlierId || step == kAmount || step == kCardNumber ||
           step == kNumberOnTransaction || step == kTrack2 || step == kRefundedId;
}

std::unique_ptr<CCPaymentImpl> CreatePaymentImpl(CreditCardPayment* owner) {
    return std::make_unique<PlatformPaymentImpl>(owner);
}

PlatformPaymentImpl::PlatformPaymentImpl(CreditCardPayment* payment) : CCPaymentImpl(payment) {
    Initialize();
}

void PlatformPaymentImpl::Initialize() {
    CNALoader::GetNAInstance(&m_theAdapter);
    m_theTx = CreateComponent<IGatewayTransaction>(CLSID_GatewayTransaction);
}

HRESULT PlatformPaymentImpl::Charge() {
    return DoTransaction(PEXTxType::kCharge);
}

HRESULT PlatformPaymentImpl::Authorize() {
    return DoTransaction(PEXTxType::kAuthorize);
}

HRESULT PlatformPaymentImpl::Capture() {
    return DoTransaction(PEXTxType::kCapture);
}

HRESULT PlatformPaymentImpl::Credit() {
    return DoTransaction(PEXTxType::kCredit);
}

Util::TString PlatformPaymentImpl::GetErrorString(HRESULT code) {
    _bstr_t text;
    int32_t helpId = 0;
    if (m_theAdapter) m_theAdapter->GetErrorText(code, text.Receive(), &helpId);
    return text.Narrow();
}

HRESULT PlatformPaymentImpl::DoTransaction(PEXTxType type) {
    if (!IsConnected() || !m_thePayment->GetTransaction()) return E_FAIL;
    const HRESULT written = WriteRequest(type);
    if (!ZQ_VERIFY_AS(SUCCEEDED(written), "SUCCEEDED(hr)")) return written;

    const HRESULT result = Send();
    if (FAILED(result)) return result;
    ReadCardDataFromTx();
    ReadResultsFromTx(type);
    return result;
}

// Stops at the first essential step that fails, and returns its result.
HRESULT PlatformPaymentImpl::WriteRequest(PEXTxType type) {
    for (const RequestStep step : RequestOf(type)) {
        const HRESULT result = WriteStep(step, type);
        if (FAILED(result) && IsEssential(step)) return result;
    }
    return S_OK;
}

// The result is that of the payment's number.
HRESULT PlatformPaymentImpl::WriteReference() {
    const HRESULT result = WriteStep(RequestStep::kZanquillID, PEXTxType::kVoid);
    WriteStep(RequestStep::kMemo, PEXTxType::kVoid);
    return result;
}

// A step of several writes gives the first failure among them.
HRESULT PlatformPaymentImpl::WriteStep(RequestStep step, PEXTxType type) {
    CreditCardPayment& payment = *m_thePayment;
    Properties& object = *m_theTx;
    const auto all = [](std::initializer_list<HRESULT> results) {
        for (const HRESULT result : results)
            if (FAILED(result)) return result;
        return S_OK;
    };
    switch (step) {
        case RequestStep::kClearResult:
            // The authorisation's approval must not pass for that of its capture.
            return put_StatusCode(ReceivePaymentEnums::kUnknownResult);
        case RequestStep::kEarlierId:
            return WriteProperty(object, &Properties::put_OriginalID, payment.get_TransactionID());
        case RequestStep::kType: return object.put_TransactionType(static_cast<int32_t>(type));
        case RequestStep::kAmount: return WriteAmount(object, payment.get_Amount());
        case RequestStep::kCardNumber:
            return WriteProperty(object, &Properties::put_CCNumber, payment.GetCreditCardNumber());
        case RequestStep::kNumberOnTransaction:
            return WriteProperty(object, &Properties::put_CCNumber,
                                 payment.GetMaskedCreditCardNumberFromTxn());
        case RequestStep::kConsent:
            return all({object.put_StoreCardConsent(payment.GetStoreCardConsent()),
                        object.put_StoreCardConsentSource(payment.GetStoreCardConsentSource())});
        case RequestStep::kTrack2:
            return WriteProperty(object, &Properties::put_Track2Data, payment.GetTrack2Data());
        case RequestStep::kExpiry: WriteExpiry(object, payment.get_ExpDate()); return S_OK;
        case RequestStep::kNameOnCard:
            return WriteProperty(object, &Properties::put_NameOnCard, payment.get_NameOnCard());
        case RequestStep::kBillingAddress:
            return all({WriteProperty(object, &Properties::put_BillingAddress, payment.get_BillingAddress()),
                        WriteProperty(object, &Properties::put_BillingZIP, payment.get_BillingZIP())});
        case RequestStep::kZanquillID:
            return object.put_ZanquillID(static_cast<int32_t>(payment.get_ZanquillID()));
        case RequestStep::kMemo: return WriteProperty(object, &Properties::put_Memo, payment.get_Comment());
        case RequestStep::kChipData:
            return all({WriteProperty(object, &Properties::put_ICCRequestData, payment.GetICCRequestData()),
                        WriteProperty(object, &Properties::put_Ksn, payment.GetKsn()),
                        WriteProperty(object, &Properties::put_SwipeMode, payment.GetSwipeMode())});
        case RequestStep::kRefundedId: {
            const auto* refund = dynamic_cast<const CARCreditCardRefund*>(payment.GetTransaction());
            return refund ? WriteProperty(object, &Properties::put_TransactionID, refund->GetTxnId()) : S_OK;
        }
        case RequestStep::kEntryMode: {
            // Only a credit sends chip data.
            const bool swiped = !payment.GetTrack2Data().IsEmpty() ||
                                (type == PEXTxType::kCredit && !payment.GetICCRequestData().IsEmpty());
            return put_TransactionMode(swiped ? ReceivePaymentEnums::kSwiped : ReceivePaymentEnums::kKeyed);
        }
        case RequestStep::kSalesTax: {
            // Without tax the amounts of an earlier operation stay; the flag says they do not count.
            if (!payment.HaveSalesTax()) return object.put_HasSalesTax(0);
            return all({object.put_SalesTaxDollars(static_cast<int32_t>(payment.GetSalesTaxDollars())),
                        object.put_SalesTaxCents(payment.GetSalesTaxCents()), object.put_HasSalesTax(1)});
        }
        case RequestStep::kCommercialCode:
            return WriteProperty(object, &Properties::put_CommercialCardCustomerCode,
                                 get_CommercialCardCustomerCode());
    }
    return S_OK;
}

HRESULT PlatformPaymentImpl::Send() {
    int32_t type = 0;
    const HRESULT hr = m_theTx->get_TransactionType(&type);
    if (!ZQ_VERIFY(SUCCEEDED(hr))) return hr;
    const bool hasPage = static_cast<uint32_t>(type) <= static_cast<uint32_t>(PEXTxType::kCapture);
    return hasPage ? NewSend(static_cast<PEXTxType>(type)) : OldSend();
}

HRESULT PlatformPaymentImpl::OldSend() {
    ZQ_VERIFY_AS(SUCCEEDED(StartAdapterRequest()), kAdapterRefused);
    const HRESULT result = m_theAdapter->RunRequest();
    m_theAdapter->ClearRequest();
    if (SUCCEEDED(result)) m_theReplyReader = CreateComponent<IGatewayReplyReader>(CLSID_GatewayReplyReader);
    return result;
}

HRESULT PlatformPaymentImpl::StartAdapterRequest() {
    m_theAdapter->ClearRequest();
    int32_t cookie = 0;
    return m_theAdapter->AddNAComponent(m_theTx.Get(), &cookie);
}
