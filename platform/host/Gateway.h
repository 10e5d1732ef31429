// The host's components that carry a card or e-check transaction to the payment service.
#pragma once

#include "platform/windows/Automation.h"
#include "platform/windows/Com.h"

// The operation that the service is asked for.
enum class PEXTxType : int32_t { kCharge = 0, kCredit = 2, kAuthorize = 3, kCapture = 4, kVoid = 5 };

inline constexpr CLSID CLSID_GatewayTransaction = MakeGuid("{B10BFAC3-EFF1-40D9-ADA0-BEBE037C24CA}");
inline constexpr CLSID CLSID_AuthIdProvider = MakeGuid("{9D9B61F2-9E2B-492A-81B3-AA5A1CCFBC3A}");
inline constexpr CLSID CLSID_GatewayReplyReader = MakeGuid("{4844F3F7-2161-4AC4-B219-B3B4311782AA}");

// The request of one transaction and, once a page has submitted it, the service's reply. A text that
// the object does not provide reads as a null BSTR, an optional number as kNotProvided.
struct IGatewayProperties : IUnknown {
    static constexpr int32_t kNotProvided = -1;

    virtual HRESULT get_CCNumber(BSTR* value) = 0;
    virtual HRESULT put_CCNumber(BSTR value) = 0;
    virtual HRESULT get_NameOnCard(BSTR* value) = 0;
    virtual HRESULT put_NameOnCard(BSTR value) = 0;
    virtual HRESULT put_ExpirationDay(int32_t value) = 0;
    virtual HRESULT get_ExpirationMonth(int32_t* value) = 0;
    virtual HRESULT put_ExpirationMonth(int32_t value) = 0;
    virtual HRESULT get_ExpirationYear(int32_t* value) = 0;
    virtual HRESULT put_ExpirationYear(int32_t value) = 0;
    virtual HRESULT get_AmountDollars(int32_t* value) = 0;
    virtual HRESULT put_AmountDollars(int32_t value) = 0;
    virtual HRESULT get_AmountCents(int32_t* value) = 0;
    virtual HRESULT put_AmountCents(int32_t value) = 0;
    virtual HRESULT get_BillingAddress(BSTR* value) = 0;
    virtual HRESULT put_BillingAddress(BSTR value) = 0;
    virtual HRESULT get_BillingZIP(BSTR* value) = 0;
    virtual HRESULT put_BillingZIP(BSTR value) = 0;
    // The service's id of the authorisation to capture or the transaction to void.
    virtual HRESULT put_OriginalID(BSTR value) = 0;
    // A PEXTxType.
    virtual HRESULT get_TransactionType(int32_t* value) = 0;
    virtual HRESULT put_TransactionType(int32_t value) = 0;
    virtual HRESULT put_Memo(BSTR value) = 0;
    virtual HRESULT put_ZanquillID(int32_t value) = 0;

    // Names the object that the service's pages and every progress view work on from now on.
    virtual HRESULT put_PageTransaction(IUnknown* transaction) = 0;
    virtual HRESULT put_ResultSuccess(int32_t value) = 0;
    virtual HRESULT get_ResultReady(int32_t* value) = 0;
    virtual HRESULT put_ResultReady(int32_t value) = 0;
    // Tells that the exchange went through. A decline does; StatusCode has the verdict.
    virtual HRESULT get_ResultSuccess(int32_t* value) = 0;

    virtual HRESULT put_Track2Data(BSTR value) = 0;
    virtual HRESULT get_StatusCode(BSTR* value) = 0;
    virtual HRESULT get_StatusMessage(BSTR* value) = 0;
    // In a refund's request, the id of the refunded transaction.
    virtual HRESULT get_TransactionID(BSTR* value) = 0;
    virtual HRESULT put_TransactionID(BSTR value) = 0;
    virtual HRESULT get_AuthorizationNumber(BSTR* value) = 0;
    virtual HRESULT get_AVSStreet(BSTR* value) = 0;
    virtual HRESULT get_AVSZIP(BSTR* value) = 0;
    virtual HRESULT get_MerchantNumber(BSTR* value) = 0;
    virtual HRESULT get_TransactionMode(BSTR* value) = 0;
    virtual HRESULT put_SalesTaxDollars(int32_t value) = 0;
    virtual HRESULT put_SalesTaxCents(int32_t value) = 0;
    virtual HRESULT put_HasSalesTax(int32_t value) = 0;
    virtual HRESULT get_CommercialCardCustomerCode(BSTR* value) = 0;
    virtual HRESULT put_CommercialCardCustomerCode(BSTR value) = 0;
    virtual HRESULT put_Submitting(int32_t value) = 0;
    virtual HRESULT get_ReconBatchID(BSTR* value) = 0;
    virtual HRESULT get_ReconGatewayTimestamp(int32_t* value) = 0;
    virtual HRESULT get_ReconPaymentType(int32_t* value) = 0;
    virtual HRESULT get_ClientTxnID(BSTR* value) = 0;
    virtual HRESULT put_ClientTxnID(BSTR value) = 0;
    virtual HRESULT get_CardSecurityCodeMatchResult(BSTR* value) = 0;
    virtual HRESULT put_L3JSON(BSTR value) = 0;
    virtual HRESULT put_ICCRequestData(BSTR value) = 0;
    virtual HRESULT put_Ksn(BSTR value) = 0;
    virtual HRESULT put_SwipeMode(BSTR value) = 0;
    virtual HRESULT get_EmvTxnAid(BSTR* value) = 0;
    virtual HRESULT get_EmvTxnTerminalId(BSTR* value) = 0;
    virtual HRESULT get_EmvTxnAppLabel(BSTR* value) = 0;
    virtual HRESULT get_EmvTxnCvm(int32_t* value) = 0;
    virtual HRESULT get_EmvTxnEntryMode(int32_t* value) = 0;
    virtual HRESULT get_EmvMerchantAddress1(BSTR* value) = 0;
    virtual HRESULT get_EmvMerchantAddress2(BSTR* value) = 0;
    virtual HRESULT get_EmvMerchantAddress3(BSTR* value) = 0;
    virtual HRESULT get_EmvMerchantAddress4(BSTR* value) = 0;
    virtual HRESULT get_StoreCardConsent(int32_t* value) = 0;
    virtual HRESULT put_StoreCardConsent(int32_t value) = 0;
    virtual HRESULT get_StoreCardConsentSource(int32_t* value) = 0;
    virtual HRESULT put_StoreCardConsentSource(int32_t value) = 0;
};

// The three interfaces of CLSID_GatewayTransaction.
struct IGatewayTransaction : IGatewayProperties {
    static constexpr IID kIid = MakeGuid("{4D93FD95-4BC9-4077-A146-F2056C85F515}");
};

struct IECheckTransaction : IGatewayProperties {
    static constexpr IID kIid = MakeGuid("{090ED9A1-0268-421C-A550-2CBE17CFD104}");
};

// A view of the page transaction, whichever object it was asked of.
struct IGatewayTransactionProgress : IUnknown {
    static constexpr IID kIid = MakeGuid("{D8A5A560-91F5-11D6-A56F-0050DA0A536C}");

    virtual HRESULT get_ResultReady(int32_t* value) = 0;
    virtual HRESULT put_Submitting(int32_t value) = 0;
    virtual HRESULT get_Submitting(int32_t* value) = 0;
};

struct IAuthIdProvider : IUnknown {
    static constexpr IID kIid = MakeGuid("{EC7F9876-A925-11D4-A3A5-005004269401}");

    // The company's authorisation id.
    virtual HRESULT GetAuthId(BSTR* authId) = 0;
};

// Sends transactions without a page. The host owns the one instance.
class INetworkAdapter2 {
public:
    // Sends what was added. The replies then wait for an IGatewayReplyReader.
    virtual HRESULT RunRequest() = 0;
    virtual HRESULT AddNAComponent(IUnknown* component, int32_t* cookie) = 0;
    // Forgets what was added.
    virtual void ClearRequest() = 0;
    virtual HRESULT GetErrorText(HRESULT code, BSTR* text, int32_t* helpId) = 0;

protected:
    ~INetworkAdapter2() = default;
};

struct CNALoader {
    static HRESULT GetNAInstance(INetworkAdapter2** adapter);
};

// The XML replies that the adapter has received. Several of one name may wait, each under its own id.
struct IGatewayReplyReader : IUnknown {
    static constexpr IID kIid = MakeGuid("{143C46C1-B584-11D2-BA5C-00105AAAFF94}");

    virtual HRESULT RemoveReply(BSTR name, int32_t id) = 0;
    virtual HRESULT GetReplyXml(BSTR name, int32_t id, BSTR* xml) = 0;
    // In decimal, separated by commas.
    virtual HRESULT GetReplyIds(BSTR name, BSTR* ids) = 0;
};
