/*
 * Acts as the bridge between the host and its pages: texts handed over are recorded in the shared
 * PageBridge, and lists stored there are handed back. Two COM classes, Tool and Client, share the
 * same helpers. Deliver takes texts in, Give returns a list, and Versioned decides which interface
 * ids are answered. The browser instance and feature name are set separately and stamped on each
 * delivery that is kept.
 */
#include "standin/host/PageBridge.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/host/PageBridge.h"
#include "platform/shared/WideText.h"
#include "standin/Faults.h"
#include "standin/World.h"
#include "standin/windows/ComObjects.h"
#include "standin/windows/Loader.h"

namespace standin {
namespace {

std::string Text(BSTR text) {
    return Narrow(text);
}
// VARIANT_TRUE is -1, so a set flag is recorded as "-1". The overloads let Deliver convert texts
// and flags alike.
std::string Text(VARIANT_BOOL flag) {
    return std::to_string(flag);
}

// The main text is a parameter of its own, so a delivery has at least one text and it comes first;
// Received relies on that. A fault returns before anything is changed.
template <class... Arguments>
HRESULT Deliver(const char* method, BSTR text, Arguments... arguments) {
    if (Fails(method)) return E_FAIL;
    PageBridge& bridge = The<PageBridge>();
    // Counts UTF-16 units, not the bytes of the narrow text, and gives 0 for a null string.
    bridge.lastTextLength = SysStringLen(text);
    if (!bridge.keepsDeliveries) return S_OK;
    // Instance and feature are copied, so changing them later does not alter earlier entries.
    bridge.deliveries.push_back(
        {method, {Text(text), Text(arguments)...}, bridge.browserInstance, bridge.featureName});
    return S_OK;
}

// The member pointer picks the list. The output is cleared first, so it is null after a failure;
// on success the caller frees the string.
HRESULT Give(const char* method, std::string PageBridge::*list, BSTR* out) {
    *out = nullptr;
    if (Fails(method)) return E_FAIL;
    *out = SysAllocString(Widen(The<PageBridge>().*list).c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
}

// An object whose one interface answers to several ids.
template <class Interface, const auto& kLaterVersions>
class Versioned : public ComObject<Interface> {
public:
    HRESULT QueryInterface(const IID& iid, void** object) override {
        *object = nullptr;
        // Missing versions are refused before the mapping below, since afterwards a later id can
        // no longer be told from the base id.
        if (Lists(The<PageBridge>().missingVersions, iid)) return E_NOINTERFACE;
        // A later version's id is replaced by the base id, so the caller gets the same interface
        // for each. Other ids go through unchanged.
        return ComObject<Interface>::QueryInterface(Lists(kLaterVersions, iid) ? Interface::kIid : iid,
                                                    object);
    }

private:
    static bool Lists(std::span<const IID> ids, const IID& iid) {
        return std::find(ids.begin(), ids.end(), iid) != ids.end();
    }
};

// These arrays are template arguments by reference, so they need static storage. The base id is
// not listed because it needs no mapping.
constexpr std::array kToolVersions = {IPageBridgeTool::kWithCheckScanning, IPageBridgeTool::kWithBatches,
                                      IPageBridgeTool::kWithCustomerList, IPageBridgeTool::kWithItemList,
                                      IPageBridgeTool::kWithCustomerData};
constexpr std::array kClientVersions = {IPageBridgeClient::kWithItemList};

// The preprocessor joins the names into one literal, such as "IPageBridgeTool::SetItemListData".
// It serves as both the fault name and the recorded method, so renaming a method changes both.
#define RECEIVES_TEXT(Interface, Method)               \
    HRESULT Method(BSTR text) override {               \
        return Deliver(#Interface "::" #Method, text); \
    }
#define GIVES_LIST(Method, list)                                          \
    HRESULT Method(BSTR* out) override {                                  \
        return Give("IPageBridgeTool::" #Method, &PageBridge::list, out); \
    }

class Tool : public Versioned<IPageBridgeTool, kToolVersions> {
public:
    RECEIVES_TEXT(IPageBridgeTool, put_ReconFeeData)
    RECEIVES_TEXT(IPageBridgeTool, SetCheckListResult)
    RECEIVES_TEXT(IPageBridgeTool, put_ReconBatchData)
    RECEIVES_TEXT(IPageBridgeTool, SetExportableID)
    RECEIVES_TEXT(IPageBridgeTool, SetTransactionInfo)
    RECEIVES_TEXT(IPageBridgeTool, SetEInvoicedTransactions)
    RECEIVES_TEXT(IPageBridgeTool, SetCustomerListData)
    RECEIVES_TEXT(IPageBridgeTool, SetItemListData)
    RECEIVES_TEXT(IPageBridgeTool, SetCustomerData)
    RECEIVES_TEXT(IPageBridgeTool, SetCustomerSearchResult)
    RECEIVES_TEXT(IPageBridgeTool, SetLineItemsSearchResult)

    GIVES_LIST(GetMasterRecnumList, masterRecnumList)
    GIVES_LIST(GetLineItemDocNumList, lineItemDocNumList)
    GIVES_LIST(GetLineItemAmountList, lineItemAmountList)
    GIVES_LIST(GetCheckListOffsets, checkListOffsets)
    GIVES_LIST(GetCheckListValues, checkListValues)

    HRESULT SetReconPaymentDataAndParams(BSTR xml, BSTR date, VARIANT_BOOL flag) override {
        // Recorded as three texts, for example the XML, the date and "0". Received would return
        // only the XML.
        return Deliver("IPageBridgeTool::SetReconPaymentDataAndParams", xml, date, flag);
    }
    HRESULT NotifyScannedCheckPaymentChanged(BSTR recNum, BSTR parentListId, BSTR name, BSTR appliedLines,
                                             BSTR amount) override {
        return Deliver("IPageBridgeTool::NotifyScannedCheckPaymentChanged", recNum, parentListId, name,
                       appliedLines, amount);
    }
};

// Receives much the same texts as Tool but gives no lists back. Its deliveries carry their own
// prefix, so the two can be told apart in the record.
class Client : public Versioned<IPageBridgeClient, kClientVersions> {
public:
    RECEIVES_TEXT(IPageBridgeClient, SetReconFeeData)
    RECEIVES_TEXT(IPageBridgeClient, SetReconBatchData)
    RECEIVES_TEXT(IPageBridgeClient, SetTransactionInfo)
    RECEIVES_TEXT(IPageBridgeClient, SetEInvoicedTransactions)
    RECEIVES_TEXT(IPageBridgeClient, SetCustomerListData)
    RECEIVES_TEXT(IPageBridgeClient, SetItemListData)
    RECEIVES_TEXT(IPageBridgeClient, SetCustomerData)
    RECEIVES_TEXT(IPageBridgeClient, SetCustomerSearchResult)
    RECEIVES_TEXT(IPageBridgeClient, SetLineItemsSearchResult)

    HRESULT NotifyTransactionChanged(BSTR xml) override {
        // Asked before Deliver, so without a listening page neither the fault switch nor the last
        // length is touched. S_FALSE still passes a SUCCEEDED test.
        if (!The<PageBridge>().pageIsListening) return S_FALSE;
        return Deliver("IPageBridgeClient::NotifyTransactionChanged", xml);
    }
    HRESULT SetReconPaymentDataAndParams(BSTR xml, BSTR date, VARIANT_BOOL flag) override {
        return Deliver("IPageBridgeClient::SetReconPaymentDataAndParams", xml, date, flag);
    }
    HRESULT SetFeatureName(BSTR name) override {
        if (Fails("IPageBridgeClient::SetFeatureName")) return E_FAIL;
        // Affects only deliveries made from now on, and is not recorded as one itself.
        The<PageBridge>().featureName = Text(name);
        return S_OK;
    }
};

void SetBrowserInstance(BSTR id) {
    // There is no result to report a fault with; the previous instance simply stays.
    if (!Fails(kSetBrowserInstanceExport)) The<PageBridge>().browserInstance = Text(id);
}

const ComClass kToolClass(CLSID_PageBridgeTool, "PageBridgeTool", ComClass::Make<Tool>);
const ComClass kClientClass(CLSID_PageBridgeClient, "PageBridgeClient", ComClass::Make<Client>);
const LibraryExport kExport(kPageBridgeLibrary, kSetBrowserInstanceExport, SetBrowserInstance);

}  // namespace

// The name must match in full, interface prefix included. An unknown method gives an empty list.
std::vector<std::string> PageBridge::Received(std::string_view method) const {
    std::vector<std::string> texts;
    for (const Delivery& delivery : deliveries)
        if (delivery.method == method) texts.push_back(delivery.texts.front());
    return texts;
}

}  // namespace standin
