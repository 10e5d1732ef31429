#include "src/pagedata/TransactionChanges.h"

#include <memory>
#include <utility>

#include "src/pagedata/PageText.h"
#include "src/pagedata/TransactionInfo.h"
#include "src/support/Log.h"
#include "src/support/PageBridgeObjects.h"
#include "src/support/ProcessState.h"

using Util::TString;

namespace {

class ZQReconNotifyTransChangeHandler final : public CNotify<CNotifyDataTransChanged> {
public:
    void SetBrowserInstance(const TString& id) { m_browserInstance = id; }
    void OnNotify(const CNotifyDataTransChanged* change) override;

private:
    bool Send(const CNotifyDataTransChanged& change) const;

    TString m_browserInstance;
};

// Null while no page is subscribed. A delivery under way shares it, as the subscription may end meanwhile.
ProcessState<std::shared_ptr<ZQReconNotifyTransChangeHandler>> gReconTxnChangeHandler;

bool ConcernsPage(const CNotifyDataTransChanged& change) {
    return change.change == CNotifyDataTransChanged::kSaveFinished && change.edit &&
           (change.view == TVIEW_DEPOSIT || change.view == TVIEW_INVOICE ||
            change.view == TVIEW_SALES_RECEIPT || change.view == TVIEW_PAYMENT);
}

// The page is told of the funding once: a later change of the same record carries no id.
TString TakeFundedTxnId(const TEditRecord& edit) {
    return edit.onlinePayment ? std::exchange(edit.onlinePayment->fundedTxnId, {}) : TString();
}

void ZQReconNotifyTransChangeHandler::OnNotify(const CNotifyDataTransChanged* change) {
    const auto subscriber = *gReconTxnChangeHandler;
    if (subscriber.get() != this || !ConcernsPage(*change)) return;
    try {
        if (Send(*change)) return;
    } catch (...) {
        ZQ_LOG_INFO("Failed to notify the transaction changed event \n");
    }
    ZQ_LOG_INFO("UnSubscribing from the transaction change notifications  \n");
    EndTransactionSubscription();
}

bool ZQReconNotifyTransChangeHandler::Send(const CNotifyDataTransChanged& change) const {
    const CTransaction& transaction = *change.edit->transaction;
    const TString message = ModifiedTxnXml(transaction, *change.edit->tag,
                                           {.view = XmlEscaped(ViewName(change.view)),
                                            .docNum = XmlEscaped(transaction.GetDocNum()),
                                            .fundedTxnId = XmlEscaped(TakeFundedTxnId(*change.edit))});
    ZQ_LOG_INFO("Executing OnNotify - strMessage:%s", message.c_str());

    const ComPtr<IPageBridgeClient> client = CreatePageBridgeClient();
    if (!client) return false;
    ThrowIfFailed(client->SetFeatureName(_bstr_t(kDefaultFeatureName).Get()));
    AddressBrowser("ZQReconNotifyTransChangeHandler", m_browserInstance,
                   "OnNotify : Setting BrowserInstance to PageBridgeTool");
    const HRESULT result = client->NotifyTransactionChanged(_bstr_t(message.view()).Get());
    ThrowIfFailed(result);
    return result == S_OK;
}

}  // namespace

void EndTransactionSubscription() {
    gReconTxnChangeHandler->reset();
}

CSubscribeToTransactionNotifications::CSubscribeToTransactionNotifications()
    : DataCommand(WebOnly{"zqw:subscribe_to_transaction_notifications"}) {
    EndTransactionSubscription();
}

CSubscribeToTransactionNotifications::~CSubscribeToTransactionNotifications() {
    EndTransactionSubscription();
}

HRESULT CSubscribeToTransactionNotifications::Run(const CArguments& arguments) const {
    if (!TextArgument(arguments, "Subscribe").Equals("Y", Util::kIgnoreCase)) {
        EndTransactionSubscription();
        return S_OK;
    }
    auto& handler = *gReconTxnChangeHandler;
    if (!handler) handler = std::make_shared<ZQReconNotifyTransChangeHandler>();
    handler->SetBrowserInstance(TextArgument(arguments, "BrowserInstance"));
    return S_OK;
}
