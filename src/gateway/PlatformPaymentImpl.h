// The card payment's strategy for the payment service. User-interface thread only.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/host/Browser.h"
#include "src/gateway/CCPaymentImpl.h"
#include "src/gateway/GatewayObject.h"

struct VoidReplyRecord;

// An operation writes its request into the host's gateway transaction object, has it sent, and copies the
// reply into the card record. A void is sent by the host's network adapter or the bridge library;
// everything else by one of the service's own pages, which is shown modally.
//
// Without the adapter or the object, every operation gives E_FAIL and changes nothing.
class ZQ_EXPORT PlatformPaymentImpl final : public CCPaymentImpl {
public:
    using EPEXPaymentErrors = ReceivePaymentEnums::EPEXPaymentErrors;

    explicit PlatformPaymentImpl(CreditCardPayment* payment);

    HRESULT Charge() override;
    HRESULT Credit() override;
    // Through the adapter a refusal shows in the result code alone; through the bridge it is also E_FAIL.
    HRESULT Void() override;
    // Stores the customer's card with the service and leaves only its mask in the company file.
    HRESULT SendCustomerPaymentData() override;
    HRESULT Authorize() override;
    HRESULT Capture() override;
    Util::TString GetErrorString(HRESULT code) override;

    // From the gateway's numeric codes, and from the status and error texts of the REST void.
    static EPEXPaymentErrors Platform2PaymentError(int gatewayCode);
    static EPEXPaymentErrors Platform2PaymentErrorV2(const std::string& status);

    // When the open page began to submit, in seconds since 1970; 0 while it has not.
    int64_t GetSubmitTime() const { return m_submitTime; }
    void SetSubmitTime(int64_t time) { m_submitTime = time; }

private:
    void Initialize();
    bool IsConnected() const { return m_theAdapter && m_theTx; }

    // ---- Requests (PlatformPaymentImpl.cpp).
    enum class RequestStep : uint8_t;
    static std::span<const RequestStep> RequestOf(PEXTxType type);
    static bool IsEssential(RequestStep step);
    HRESULT DoTransaction(PEXTxType type);
    // Writes the operation's request into the object; fails when one of its essential steps did.
    HRESULT WriteRequest(PEXTxType type);
    // The payment's number and memo; the result is the number's.
    HRESULT WriteReference();
    HRESULT WriteStep(RequestStep step, PEXTxType type);
    HRESULT Send();
    HRESULT OldSend();
    // Puts the object into a new request of the adapter. The transports assert the result in their own
    // names, with the text kAdapterRefused, so that support staff can tell which one it was.
    HRESULT StartAdapterRequest();
    static constexpr const char* kAdapterRefused =
        "SUCCEEDED(m_theAdapter->AddNAComponent(reinterpret_cast<IUnknown*>(m_theTx), &lCookie))";

    // ---- The service's pages (PlatformPaymentImplPages.cpp).
    HRESULT NewSend(PEXTxType type);
    Util::TString EntryPageOptions() const;
    void AppendRefundArguments(Util::TString& address) const;
    HRESULT WriteCustomerCard(CName& customer);
    HRESULT SendCustomerPaymentDataViaBrowser();
    std::unique_ptr<ZQWebBrowser> MakeBrowser(uint32_t style, BrowserCallback callback);

    // ---- Replies (PlatformPaymentImplReplies.cpp).
    using TextWriter = HRESULT (CCPaymentImpl::*)(const char*);
    using NumberWriter = HRESULT (CCPaymentImpl::*)(int32_t);
    void CopyIfProvided(GatewayTextGetter get, TextWriter put);
    void CopyIfProvided(GatewayNumberGetter get, NumberWriter put);
    void ReadConsentFromTx();
    void ReadCardDataFromTx();
    void ReadResultsFromTx(PEXTxType type);
    // Whether the customer was saved.
    bool SaveCardToCustomer(HRESULT pageResult);
    static Util::TString MaskTxnCardNumber(const Util::TString& number);

    // ---- Voids (PlatformPaymentImplVoid.cpp).
    HRESULT VoidThroughAdapter();
    HRESULT ReadVoidReply(const char* replyName, VoidReplyRecord& reply);
    HRESULT VoidV2RestAPICall(const Util::TString& amount);
    HRESULT CallVoidPayment(const Util::TString& amount, std::string& answer);

    INetworkAdapter2* m_theAdapter = nullptr;  // The host's.
    ComPtr<IGatewayTransaction> m_theTx;       // Serves all the operations of this payment.
    ComPtr<IGatewayReplyReader> m_theReplyReader;
    int64_t m_submitTime = 0;
};
