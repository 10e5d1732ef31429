#include "src/gateway/PlatformPaymentImpl.h"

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

// Names the earlier transaction that the operation acts on, if there is one.
HRESULT WriteEarlierId(Properties& object, PEXTxType type, const CreditCardPayment& payment) {
    if (type == PEXTxType::kCapture || type == PEXTxType::kVoid)
        return WriteProperty(object, &Properties::put_OriginalID, payment.get_TransactionID());
    const auto* refund = dynamic_cast<const CARCreditCardRefund*>(payment.GetTransaction());
    if (type == PEXTxType::kCredit && refund)
        return WriteProperty(object, &Properties::put_TransactionID, refund->GetTxnId());
    return S_OK;
}

}  // namespace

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
    // The authorisation's approval must not pass for that of its capture.
    if (type == PEXTxType::kCapture) put_StatusCode(ReceivePaymentEnums::kUnknownResult);

    const HRESULT written = WriteEssentials(type);
    if (!ZQ_VERIFY_AS(SUCCEEDED(written), "SUCCEEDED(hr)")) return written;
    WriteCardDetails();
    WriteReference();
    if (type != PEXTxType::kCapture) WriteSaleDetails(type);

    const HRESULT result = Send();
    if (FAILED(result)) return result;
    ReadCardDataFromTx();
    ReadResultsFromTx(type);
    return result;
}

// These say what money moves, and from which card. The object would go with its defaults or with an earlier
// operation's values in their place, so nothing may be sent unless all of them were written.
HRESULT PlatformPaymentImpl::WriteEssentials(PEXTxType type) {
    const CreditCardPayment& payment = *m_thePayment;
    HRESULT result = m_theTx->put_TransactionType(static_cast<int32_t>(type));
    if (SUCCEEDED(result)) result = WriteEarlierId(*m_theTx, type, payment);
    if (FAILED(result) || type == PEXTxType::kVoid) return result;

    result = WriteAmount(*m_theTx, payment.get_Amount());
    if (FAILED(result)) return result;
    if (type == PEXTxType::kCapture)
        return WriteProperty(*m_theTx, &Properties::put_CCNumber, payment.GetMaskedCreditCardNumberFromTxn());
    result = WriteProperty(*m_theTx, &Properties::put_CCNumber, payment.GetCreditCardNumber());
    return FAILED(result) ? result
                          : WriteProperty(*m_theTx, &Properties::put_Track2Data, payment.GetTrack2Data());
}

void PlatformPaymentImpl::WriteCardDetails() {
    m_theTx->put_StoreCardConsent(m_thePayment->GetStoreCardConsent());
    m_theTx->put_StoreCardConsentSource(m_thePayment->GetStoreCardConsentSource());
    WriteExpiry(*m_theTx, m_thePayment->get_ExpDate());
    WriteProperty(*m_theTx, &Properties::put_NameOnCard, m_thePayment->get_NameOnCard());
}

// The result is that of the payment's number.
HRESULT PlatformPaymentImpl::WriteReference() {
    const HRESULT result = m_theTx->put_ZanquillID(static_cast<int32_t>(m_thePayment->get_ZanquillID()));
    WriteProperty(*m_theTx, &Properties::put_Memo, m_thePayment->get_Comment());
    return result;
}

// A capture sends none of this: the service has it from the authorisation.
void PlatformPaymentImpl::WriteSaleDetails(PEXTxType type) {
    const CreditCardPayment& payment = *m_thePayment;
    WriteProperty(*m_theTx, &Properties::put_BillingAddress, payment.get_BillingAddress());
    WriteProperty(*m_theTx, &Properties::put_BillingZIP, payment.get_BillingZIP());

    bool swiped = !payment.GetTrack2Data().IsEmpty();
    if (type == PEXTxType::kCredit) {
        WriteProperty(*m_theTx, &Properties::put_ICCRequestData, payment.GetICCRequestData());
        WriteProperty(*m_theTx, &Properties::put_Ksn, payment.GetKsn());
        WriteProperty(*m_theTx, &Properties::put_SwipeMode, payment.GetSwipeMode());
        swiped = swiped || !payment.GetICCRequestData().IsEmpty();
    }
    put_TransactionMode(swiped ? ReceivePaymentEnums::kSwiped : ReceivePaymentEnums::kKeyed);

    if (payment.HaveSalesTax()) {
        m_theTx->put_SalesTaxDollars(static_cast<int32_t>(payment.GetSalesTaxDollars()));
        m_theTx->put_SalesTaxCents(payment.GetSalesTaxCents());
    }
    m_theTx->put_HasSalesTax(payment.HaveSalesTax());
    WriteProperty(*m_theTx, &Properties::put_CommercialCardCustomerCode, get_CommercialCardCustomerCode());
}

HRESULT PlatformPaymentImpl::Send() {
    int32_t type = 0;
    const HRESULT hr = m_theTx->get_TransactionType(&type);
    if (!ZQ_VERIFY(SUCCEEDED(hr))) return hr;
    const bool hasPage = static_cast<uint32_t>(type) <= static_cast<uint32_t>(PEXTxType::kCapture);
    return hasPage ? NewSend(static_cast<PEXTxType>(type)) : OldSend();
}

HRESULT PlatformPaymentImpl::OldSend() {
    StartAdapterRequest();
    const HRESULT result = m_theAdapter->RunRequest();
    m_theAdapter->ClearRequest();
    if (SUCCEEDED(result)) m_theReplyReader = CreateComponent<IGatewayReplyReader>(CLSID_GatewayReplyReader);
    return result;
}

void PlatformPaymentImpl::StartAdapterRequest() {
    m_theAdapter->ClearRequest();
    int32_t cookie = 0;
    ZQ_VERIFY_AS(SUCCEEDED(m_theAdapter->AddNAComponent(m_theTx.Get(), &cookie)),
                 "SUCCEEDED(m_theAdapter->AddNAComponent(reinterpret_cast<IUnknown*>(m_theTx), &lCookie))");
}
