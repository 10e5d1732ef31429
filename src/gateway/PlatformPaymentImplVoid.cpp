// The two roads of a void: the host's network adapter, and the bridge library's REST call.
#include <iterator>

#include "platform/host/Configuration.h"
#include "platform/host/HostBridge.h"
#include "src/commands/CreditCardPaymentCommands.h"
#include "src/gateway/PlatformPaymentImpl.h"
#include "src/gateway/VoidReply.h"
#include "src/payments/CreditCardPayment.h"
#include "src/services/PageAccess.h"
#include "src/support/Format.h"
#include "src/support/Json.h"
#include "src/support/LoadedLibrary.h"
#include "src/support/Log.h"
#include "src/support/ProcessState.h"

namespace {

using Enums = ReceivePaymentEnums;

// A new GUID without its braces.
Util::TString NewRequestId() {
    GUID guid;
    ThrowIfFailed(CoCreateGuid(&guid));
    WCHAR text[40];
    if (StringFromGUID2(guid, text, std::size(text)) == 0) throw _com_error(E_FAIL);
    Util::TString id = Util::TString::TStringFromWide(text);
    id.TStringRemoveChar('{', Util::kMatchCase);
    id.TStringRemoveChar('}', Util::kMatchCase);
    return id;
}

// Loaded by the first void that needs it and never freed, so that it stays loaded for the process. A load
// that fails is tried again by the next void. At the detach the handle is forgotten, not freed: no library
// may be freed from within the loader's detach call. User-interface thread only.
HMODULE BridgeLibrary() {
    static ProcessState<HMODULE> library;
    if (!*library) *library = LoadLibraryA(HostBridge::kLibrary);
    return *library;
}

std::string RestHeaders(const Util::TString& authId) {
    const Util::TString id = NewRequestId();
    return Format(
               "Content-Type: application/json;charset=utf-8\r\ncompany-id: %s\r\nRequest-ID: %s\r\n"
               "corvex_requestid: %s\r\ncorvex_tid: %s",
               authId.c_str(), id.c_str(), id.c_str(), id.c_str())
        .str();
}

}  // namespace

HRESULT PlatformPaymentImpl::Void() {
    if (!IsConnected() || !m_thePayment->GetTransaction()) return E_FAIL;
    const HRESULT hr = WriteRequest(PEXTxType::kVoid);
    if (!ZQ_VERIFY(SUCCEEDED(hr))) return hr;
    const HRESULT numbered = WriteReference();
    WriteProperty(*m_theTx, &IGatewayProperties::put_ClientTxnID, m_thePayment->get_ClientTxnID());

    // The adapter's reply is known by the payment's number, and without it would never be found.
    if (!KillSwitchHelper::getInstance().IsFeatureEnabled("PaymentsCEFConfig", "isV2EnabledForVoid"))
        return FAILED(numbered) ? numbered : VoidThroughAdapter();
    const BalType amount = m_thePayment->get_Amount();
    return VoidV2RestAPICall(Format("%d.%02d", static_cast<int32_t>(amount.GetDollars()), amount.GetCents()));
}

HRESULT PlatformPaymentImpl::VoidThroughAdapter() {
    const HRESULT sent = Send();
    if (FAILED(sent)) return sent;

    VoidReplyRecord reply;
    const bool readable = SUCCEEDED(ReadVoidReply("CCExecuteVoidRs", reply)) && reply.statusCode;
    const EPEXPaymentErrors code =
        readable ? Platform2PaymentError(*reply.statusCode) : Enums::kReplyUnreadable;
    const HRESULT stored = put_StatusCode(static_cast<int16_t>(code));
    if (readable) put_StatusMessage(reply.statusMessage.c_str());
    // Until the refusal is stored the record holds the payment's approval, which would pass for the void's.
    if (code != Enums::kApproved) return FAILED(stored) ? stored : sent;

    put_OriginalID(m_thePayment->get_TransactionID());
    put_TransactionID(reply.transactionId.c_str());
    return sent;
}

// Takes the reply that bears this payment's number, and leaves those of other payments waiting.
HRESULT PlatformPaymentImpl::ReadVoidReply(const char* replyName, VoidReplyRecord& reply) {
    if (!m_theReplyReader) return E_FAIL;
    const _bstr_t name(replyName);
    _bstr_t ids;
    m_theReplyReader->GetReplyIds(name.Get(), ids.Receive());
    for (const int32_t id : ParseIdList(ids.Narrow())) {
        _bstr_t xml;
        m_theReplyReader->GetReplyXml(name.Get(), id, xml.Receive());
        if (FAILED(ParseVoidReplyXml(xml.Narrow(), replyName, reply))) continue;
        if (reply.clientId == static_cast<int32_t>(m_thePayment->get_ZanquillID())) {
            m_theReplyReader->RemoveReply(name.Get(), id);
            return S_OK;
        }
    }
    return E_FAIL;
}

HRESULT PlatformPaymentImpl::VoidV2RestAPICall(const Util::TString& amount) {
    HRESULT result = E_FAIL;
    try {
        std::string answer, status;
        JsonTree tree;
        if (FAILED(CallVoidPayment(amount, answer))) return E_FAIL;
        if (FAILED(ParseJsonText(tree, answer))) {
            ZQ_LOG_ERROR("PlatformPaymentImpl::VoidV2RestAPICall Failed to parse response json");
            return E_FAIL;
        }
        if (!GetJsonPathValue(tree, "status", status)) return E_FAIL;
        if (Platform2PaymentErrorV2(status) != Enums::kApproved) {
            put_StatusCode(Enums::kReplyUnreadable);
            return E_FAIL;
        }

        // The payment is void from here on, whatever becomes of the record.
        result = S_OK;
        put_StatusCode(Enums::kApproved);
        put_StatusMessage(status.c_str());
        put_OriginalID(m_thePayment->get_TransactionID());
        if (std::string id; GetJsonPathValue(tree, "id", id)) put_TransactionID(id.c_str());
    } catch (...) {
        ZQ_LOG_ERROR("PlatformPaymentImpl::VoidV2RestAPICall Encountered Exception");
    }
    return result;
}

HRESULT PlatformPaymentImpl::CallVoidPayment(const Util::TString& amount, std::string& answer) {
    if (!SignInForPage(" in Void")) return E_FAIL;
    const HMODULE bridge = BridgeLibrary();
    if (!bridge) {
        ZQ_LOG_ERROR("PlatformPaymentImpl::VoidV2RestAPICall Failed to load HostBridge");
        return E_FAIL;
    }
    const Util::TString authId = CCreditCardPaymentCommands::GetCompanyFileAuthId();
    if (authId.IsEmpty()) {
        ZQ_LOG_ERROR("PlatformPaymentImpl::VoidV2RestAPICall: Could not get AuthId from DB");
        return E_FAIL;
    }
    const auto voidPayment = FindExport<HostBridge::voidPayment>(bridge, "voidPayment");
    if (!voidPayment) {
        ZQ_LOG_ERROR(
            "PlatformPaymentImpl::VoidV2RestAPICall Failed to load function voidPayment from HostBridge");
        return E_FAIL;
    }

    std::string error;
    const std::string body = R"({"amount": ")" + amount.str() + R"("})";
    if (voidPayment(body, RestHeaders(authId), m_thePayment->get_TransactionID(), &answer, &error) != 0) {
        put_StatusCode(static_cast<int16_t>(Platform2PaymentErrorV2(error)));
        ZQ_LOG_ERROR("PlatformPaymentImpl::VoidV2RestAPICall Failed with error code ,%s", error.c_str());
        return E_FAIL;
    }
    ZQ_LOG_INFO("PlatformPaymentImpl::VoidV2RestAPICall result : %s ", answer.c_str());
    return S_OK;
}
