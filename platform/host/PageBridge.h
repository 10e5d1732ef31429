// The page bridge: the sibling COM library through which the payment pages and the component exchange
// texts. The tool serves pages in the embedded browser, the client those in the Chromium-based one.
#pragma once

#include "platform/windows/Automation.h"
#include "platform/windows/Com.h"

inline constexpr const char* kPageBridgeLibrary = "PageBridgeTool.dll";
// The library's one plain export: it names the browser to which the texts that follow belong.
inline constexpr const char* kSetBrowserInstanceExport = "SetBrowserInstance";
using SetBrowserInstanceFunction = void(BSTR browserInstance);

inline constexpr CLSID CLSID_PageBridgeTool = MakeGuid("{F8A9E1FD-7DCD-4BE8-B510-7CBB849364AB}");
inline constexpr CLSID CLSID_PageBridgeClient = MakeGuid("{00A0CCCE-89E6-4779-AACD-E774651CB5AD}");

// Each version of the interface has an id of its own and adds the methods that follow the id. Ask for the
// version that carries the methods you call: an older bridge does not know the later ones.
struct IPageBridgeTool : IUnknown {
    static constexpr IID kIid = MakeGuid("{37EA6035-A1FB-4837-8D1C-ABF8018C3BC8}");
    virtual HRESULT put_ReconFeeData(BSTR xml) = 0;
    virtual HRESULT SetReconPaymentDataAndParams(BSTR xml, BSTR oldestUnclearedDate,
                                                 VARIANT_BOOL useUndepositedFunds) = 0;

    static constexpr IID kWithCheckScanning = MakeGuid("{542E79D2-A5D1-40C3-A154-AEEB53F42D9F}");
    virtual HRESULT NotifyScannedCheckPaymentChanged(BSTR recNum, BSTR parentListId, BSTR name,
                                                     BSTR appliedLines, BSTR amount) = 0;
    virtual HRESULT GetMasterRecnumList(BSTR* list) = 0;
    virtual HRESULT GetLineItemDocNumList(BSTR* list) = 0;
    virtual HRESULT GetLineItemAmountList(BSTR* list) = 0;
    virtual HRESULT SetCheckListResult(BSTR offsets) = 0;
    virtual HRESULT GetCheckListOffsets(BSTR* list) = 0;
    virtual HRESULT GetCheckListValues(BSTR* list) = 0;

    static constexpr IID kWithBatches = MakeGuid("{5A2C076A-82B8-4645-9D95-91043519B268}");
    virtual HRESULT put_ReconBatchData(BSTR xml) = 0;
    virtual HRESULT SetExportableID(BSTR id) = 0;
    virtual HRESULT SetTransactionInfo(BSTR xml) = 0;

    static constexpr IID kWithCustomerList = MakeGuid("{8273681E-24EA-4710-86BC-AF86AFD594FB}");
    virtual HRESULT SetEInvoicedTransactions(BSTR xml) = 0;
    virtual HRESULT SetCustomerListData(BSTR xml) = 0;

    static constexpr IID kWithItemList = MakeGuid("{FA44B963-D4FF-4A51-B19D-1F58CA87DAF5}");
    virtual HRESULT SetItemListData(BSTR xml) = 0;

    static constexpr IID kWithCustomerData = MakeGuid("{F979AD55-E3E4-4136-A8DA-0D3D906D50DA}");
    virtual HRESULT SetCustomerData(BSTR xml) = 0;
    virtual HRESULT SetCustomerSearchResult(BSTR json) = 0;
    virtual HRESULT SetLineItemsSearchResult(BSTR json) = 0;
};

struct IPageBridgeClient : IUnknown {
    static constexpr IID kIid = MakeGuid("{A4224828-4E89-4ADA-867B-B9E9CE936944}");
    // Another version of the interface, with the same methods.
    static constexpr IID kWithItemList = MakeGuid("{3E264B32-2350-4234-9BC2-7844790E2102}");

    // S_OK only when a page took the text.
    virtual HRESULT NotifyTransactionChanged(BSTR xml) = 0;
    virtual HRESULT SetReconFeeData(BSTR xml) = 0;
    virtual HRESULT SetReconBatchData(BSTR xml) = 0;
    virtual HRESULT SetReconPaymentDataAndParams(BSTR xml, BSTR oldestUnclearedDate,
                                                 VARIANT_BOOL useUndepositedFunds) = 0;
    virtual HRESULT SetTransactionInfo(BSTR xml) = 0;
    virtual HRESULT SetEInvoicedTransactions(BSTR xml) = 0;
    virtual HRESULT SetCustomerListData(BSTR xml) = 0;
    virtual HRESULT SetItemListData(BSTR xml) = 0;
    virtual HRESULT SetCustomerData(BSTR xml) = 0;
    virtual HRESULT SetFeatureName(BSTR name) = 0;
    virtual HRESULT SetCustomerSearchResult(BSTR json) = 0;
    virtual HRESULT SetLineItemsSearchResult(BSTR json) = 0;
};
