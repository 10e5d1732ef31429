#include "standin/host/Gateway.h"

#include "platform/host/Store.h"
#include "platform/shared/WideText.h"
#include "standin/Faults.h"
#include "standin/Journal.h"
#include "standin/Texts.h"
#include "standin/World.h"
#include "standin/service/Voids.h"
#include "standin/windows/ComObjects.h"

namespace standin {
namespace {

HRESULT Get(const char* call, int32_t field, int32_t* value) {
    if (Fails(call)) return E_FAIL;
    *value = field;
    return S_OK;
}

HRESULT Get(const char* call, const GatewayFields::Text& field, BSTR* value) {
    if (Fails(call)) return E_FAIL;
    *value = field ? SysAllocString(Widen(*field).c_str()) : nullptr;
    return field && !*value ? E_OUTOFMEMORY : S_OK;
}

// Journals a write of the component's, which a host's object may act on as it comes.
void Written(const char* name) {
    The<Journal>().Add({Journal::kGateway, name});
}

HRESULT Put(const char* name, int32_t& field, int32_t value) {
    if (Fails(std::string("IGatewayTransaction::put_") + name)) return E_FAIL;
    field = value;
    Written(name);
    return S_OK;
}

HRESULT Put(const char* name, GatewayFields::Text& field, BSTR value) {
    if (Fails(std::string("IGatewayTransaction::put_") + name)) return E_FAIL;
    field = value ? GatewayFields::Text(Narrow(value)) : std::nullopt;
    Written(name);
    return S_OK;
}

#define READ_ONLY(Name, Type)                                               \
    HRESULT get_##Name(Type* value) override {                              \
        return Get("IGatewayTransaction::get_" #Name, fields->Name, value); \
    }                                                                       \
    static_assert(true)
#define WRITE_ONLY(Name, Type)                  \
    HRESULT put_##Name(Type value) override {   \
        return Put(#Name, fields->Name, value); \
    }                                           \
    static_assert(true)
#define READ_WRITE(Name, Type) \
    READ_ONLY(Name, Type);     \
    WRITE_ONLY(Name, Type)

class ProgressView final : public ComObject<IGatewayTransactionProgress> {
public:
    explicit ProgressView(std::shared_ptr<GatewayFields> viewed) : fields(std::move(viewed)) {}

    READ_ONLY(ResultReady, int32_t);
    READ_WRITE(Submitting, int32_t);

    const std::shared_ptr<GatewayFields> fields;
};

class Transaction final : public ComObject<IGatewayTransaction, IECheckTransaction> {
public:
    // Null for any other object.
    static std::shared_ptr<GatewayFields> FieldsOf(IUnknown* object) {
        const auto transaction = ComPtr<IUnknown>(object).As<IGatewayTransaction>();
        return transaction ? static_cast<Transaction&>(*transaction).fields : nullptr;
    }

    HRESULT QueryInterface(const IID& iid, void** object) override {
        if (iid != IGatewayTransactionProgress::kIid) return ComObject::QueryInterface(iid, object);
        const auto& page = The<Gateway>().pageTransaction;
        return MakeCom<ProgressView>(page ? page : fields)->QueryInterface(iid, object);
    }

    HRESULT put_PageTransaction(IUnknown* transaction) override {
        if (Fails("IGatewayTransaction::put_PageTransaction")) return E_FAIL;
        The<Gateway>().pageTransaction = FieldsOf(transaction);
        Written("PageTransaction");
        return S_OK;
    }

    READ_WRITE(CCNumber, BSTR);
    READ_WRITE(NameOnCard, BSTR);
    READ_WRITE(ExpirationMonth, int32_t);
    READ_WRITE(ExpirationYear, int32_t);
    READ_WRITE(AmountDollars, int32_t);
    READ_WRITE(AmountCents, int32_t);
    READ_WRITE(BillingAddress, BSTR);
    READ_WRITE(BillingZIP, BSTR);
    READ_WRITE(TransactionType, int32_t);
    READ_WRITE(ResultSuccess, int32_t);
    READ_WRITE(ResultReady, int32_t);
    READ_WRITE(TransactionID, BSTR);
    READ_WRITE(CommercialCardCustomerCode, BSTR);
    READ_WRITE(ClientTxnID, BSTR);
    READ_WRITE(StoreCardConsent, int32_t);
    READ_WRITE(StoreCardConsentSource, int32_t);

    WRITE_ONLY(ExpirationDay, int32_t);
    WRITE_ONLY(OriginalID, BSTR);
    WRITE_ONLY(Memo, BSTR);
    WRITE_ONLY(ZanquillID, int32_t);
    WRITE_ONLY(Track2Data, BSTR);
    WRITE_ONLY(SalesTaxDollars, int32_t);
    WRITE_ONLY(SalesTaxCents, int32_t);
    WRITE_ONLY(HasSalesTax, int32_t);
    WRITE_ONLY(Submitting, int32_t);
    WRITE_ONLY(L3JSON, BSTR);
    WRITE_ONLY(ICCRequestData, BSTR);
    WRITE_ONLY(Ksn, BSTR);
    WRITE_ONLY(SwipeMode, BSTR);

    READ_ONLY(StatusCode, BSTR);
    READ_ONLY(StatusMessage, BSTR);
    READ_ONLY(AuthorizationNumber, BSTR);
    READ_ONLY(AVSStreet, BSTR);
    READ_ONLY(AVSZIP, BSTR);
    READ_ONLY(MerchantNumber, BSTR);
    READ_ONLY(TransactionMode, BSTR);
    READ_ONLY(ReconBatchID, BSTR);
    READ_ONLY(ReconGatewayTimestamp, int32_t);
    READ_ONLY(ReconPaymentType, int32_t);
    READ_ONLY(CardSecurityCodeMatchResult, BSTR);
    READ_ONLY(EmvTxnAid, BSTR);
    READ_ONLY(EmvTxnTerminalId, BSTR);
    READ_ONLY(EmvTxnAppLabel, BSTR);
    READ_ONLY(EmvTxnCvm, int32_t);
    READ_ONLY(EmvTxnEntryMode, int32_t);
    READ_ONLY(EmvMerchantAddress1, BSTR);
    READ_ONLY(EmvMerchantAddress2, BSTR);
    READ_ONLY(EmvMerchantAddress3, BSTR);
    READ_ONLY(EmvMerchantAddress4, BSTR);

    const std::shared_ptr<GatewayFields> fields = std::make_shared<GatewayFields>();
};

class AuthIdProvider final : public ComObject<IAuthIdProvider> {
public:
    HRESULT GetAuthId(BSTR* authId) override {
        DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
        Util::TString id;
        if (!file || file->GetAuthId(id).Failed()) return E_FAIL;
        return Get("IAuthIdProvider::GetAuthId", id.str(), authId);
    }
};

class NetworkAdapter final : public INetworkAdapter2 {
public:
    HRESULT RunRequest() override {
        if (Fails("INetworkAdapter2::RunRequest")) return E_FAIL;
        Gateway& gateway = The<Gateway>();
        for (const auto& request : gateway.request) {
            if (request->TransactionType != static_cast<int32_t>(PEXTxType::kVoid)) return E_INVALIDARG;
            gateway.Deliver(AnswerAdapterVoid(*request));
        }
        return S_OK;
    }
    HRESULT AddNAComponent(IUnknown* component, int32_t* cookie) override {
        const auto fields = Transaction::FieldsOf(component);
        if (Fails("INetworkAdapter2::AddNAComponent") || !fields) return E_FAIL;
        The<Gateway>().request.push_back(fields);
        *cookie = static_cast<int32_t>(The<Gateway>().request.size());
        return S_OK;
    }
    void ClearRequest() override { The<Gateway>().request.clear(); }
    HRESULT GetErrorText(HRESULT code, BSTR* text, int32_t* /*helpId*/) override {
        return Get("INetworkAdapter2::GetErrorText",
                   Printf("The payment service could not complete the request (0x%08X).",
                          static_cast<uint32_t>(code)),
                   text);
    }
};

// Only voids are sent through the adapter, so all the replies have one name.
class ReplyReader final : public ComObject<IGatewayReplyReader> {
public:
    HRESULT RemoveReply(BSTR /*name*/, int32_t id) override {
        if (Fails("IGatewayReplyReader::RemoveReply")) return E_FAIL;
        return The<Gateway>().replies.erase(id) > 0 ? S_OK : E_INVALIDARG;
    }
    HRESULT GetReplyXml(BSTR /*name*/, int32_t id, BSTR* xml) override {
        const auto& replies = The<Gateway>().replies;
        return replies.contains(id) ? Get("IGatewayReplyReader::GetReplyXml", replies.at(id), xml)
                                    : E_INVALIDARG;
    }
    HRESULT GetReplyIds(BSTR /*name*/, BSTR* ids) override {
        std::string list;
        for (const auto& reply : The<Gateway>().replies)
            list += (list.empty() ? "" : ",") + std::to_string(reply.first);
        return Get("IGatewayReplyReader::GetReplyIds", list, ids);
    }
};

const ComClass kTransactionClass(CLSID_GatewayTransaction, "GatewayTransaction", ComClass::Make<Transaction>);
const ComClass kAuthIdClass(CLSID_AuthIdProvider, "AuthIdProvider", ComClass::Make<AuthIdProvider>);
const ComClass kReplyReaderClass(CLSID_GatewayReplyReader, "GatewayReplyReader", ComClass::Make<ReplyReader>);

}  // namespace
}  // namespace standin

HRESULT CNALoader::GetNAInstance(INetworkAdapter2** adapter) {
    if (standin::Fails("CNALoader::GetNAInstance")) return E_FAIL;
    *adapter = &standin::The<standin::NetworkAdapter>();
    return S_OK;
}
