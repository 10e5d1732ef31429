#include "src/pagedata/xml/ListCommands.h"

#include "platform/host/Configuration.h"
#include "src/pagedata/json/Searches.h"
#include "src/pagedata/xml/XmlReplies.h"
#include "src/support/Log.h"

using Util::TString;

namespace {

// Where a picker's reply goes, and how the log names it when the tool or the client refuses it.
struct Destination {
    PageChannel::ToolMethod toTool;
    PageChannel::ClientMethod toClient;
    const char* nameForTool;
    const char* nameForClient;
};

// The client gets the reply only when the tool has taken it. Gives the tool's result and the client's.
struct Handover {
    HRESULT tool = S_OK;
    HRESULT client = S_OK;
};

Handover HandOver(const PageChannel& channel, const Destination& to, const TString& reply) {
    const _bstr_t text(reply.view());
    if (const HRESULT result = (channel.Tool().*to.toTool)(text.Get()); FAILED(result)) {
        ZQ_LOG_INFO("Unable to set %s - hr = 0x%X", to.nameForTool, result);
        return {.tool = result};
    }
    const HRESULT result = (channel.Client().*to.toClient)(text.Get());
    if (SUCCEEDED(result)) return {};
    ZQ_LOG_INFO("Unable to pass the %s to the client - hr = 0x%X", to.nameForClient, result);
    return {.client = result};
}

// For a list, a refusal by the client is a COM error as well.
HRESULT DeliverList(const PageChannel& channel, const Destination& to, const TString& reply) {
    const Handover handover = HandOver(channel, to, reply);
    ThrowIfFailed(handover.client);
    return handover.tool;
}

HRESULT DeliverSearch(const PageChannel& channel, const Destination& to, const TString& reply) {
    channel.PassBrowserInstance();
    const Handover handover = HandOver(channel, to, reply);
    return FAILED(handover.tool) ? handover.tool : handover.client;
}

PageRequest ReadPageRequest(const CArguments& arguments, const char* loggedAs) {
    PageRequest page;
    if (!arguments.GetInt("StartPosition", page.start))
        ZQ_LOG_INFO("StartPosition is not passed. default is -1. %s::Execute \n", loggedAs);
    if (!arguments.GetInt("BatchSize", page.count))
        ZQ_LOG_INFO("BatchSize is not passed. default is full list. %s::Execute \n", loggedAs);
    return page;
}

struct SearchRequest {
    TString query;
    int32_t limit = 0;
};

SearchRequest ReadSearchRequest(const CArguments& arguments, const char* noLimitNote) {
    SearchRequest search;
    if (!arguments.GetInt("limit", search.limit)) ZQ_LOG_INFO("%s", noLimitNote);
    if (!arguments.GetString("query", search.query)) ZQ_LOG_INFO("%s", kEmptyQueryNote);
    return search;
}

constexpr PageChannel::Setup CustomerListSetup(const char* command) {
    return {.command = command,
            .toolVersion = IPageBridgeTool::kWithCustomerList,
            .failure = "Unable to set SetCustomerListData interface - hr"};
}

constexpr Destination CustomerListDestination(const char* name) {
    return {&IPageBridgeTool::SetCustomerListData, &IPageBridgeClient::SetCustomerListData, name, name};
}

}  // namespace

HRESULT CGetCustomerNamesCommand::Run(const CArguments& arguments) const {
    constexpr PageChannel::Setup kSetup = CustomerListSetup("CGetCustomerNamesCommand");
    return PageChannel::Open(kSetup, arguments, [&](const PageChannel& channel) {
        channel.PassFeatureName();
        ZQ_LOG_INFO("Executing CGetCustomerNamesCommand");
        channel.PassBrowserInstance();
        return DeliverList(channel, CustomerListDestination("Customer Name"),
                           BuildCustomerNamesXml(ReadPageRequest(arguments, "CGetCustomerNamesCommand")));
    });
}

HRESULT CGetCustomerListCommand::Run(const CArguments& arguments) const {
    constexpr PageChannel::Setup kSetup = CustomerListSetup("CGetCustomerListCommand");
    return PageChannel::Open(kSetup, arguments, [&](const PageChannel& channel) {
        channel.PassFeatureName();
        ZQ_LOG_INFO("Executing CGetCustomerListCommand");
        ZQ_LOG_INFO("PaymentsIE2CEF Executing CGetCustomerListCommand %s", PageChannel::kBrowserNote);
        channel.PassBrowserInstance(/*note=*/nullptr);
        // Support staff know these log lines under the name of the e-invoice command.
        const PageRequest page = ReadPageRequest(arguments, "CGetEInvoicedTransactionsForRecon");
        return DeliverList(channel, CustomerListDestination("Customer List Data"),
                           BuildCustomerListXml(page));
    });
}

HRESULT CGetItemListCommand::Run(const CArguments& arguments) const {
    static constexpr PageChannel::Setup kSetup = {.command = "CGetItemListCommand",
                                                  .toolVersion = IPageBridgeTool::kWithItemList,
                                                  .clientVersion = IPageBridgeClient::kWithItemList,
                                                  .failure = "Unable to set SetItemListData interface - hr"};
    static constexpr Destination kTo = {&IPageBridgeTool::SetItemListData,
                                        &IPageBridgeClient::SetItemListData, "Item List Data",
                                        "Item List Data"};
    return PageChannel::Open(kSetup, arguments, [&](const PageChannel& channel) {
        const PageRequest page = ReadPageRequest(arguments, kSetup.command);
        channel.PassFeatureName();
        ZQ_LOG_INFO("Executing CGetItemListCommand");
        return DeliverList(channel, kTo, BuildItemListXml(page));
    });
}

HRESULT CGetCustomerDataCommand::Run(const CArguments& arguments) const {
    static constexpr PageChannel::Setup kSetup = {.command = "CGetCustomerDataCommand",
                                                  .toolVersion = IPageBridgeTool::kWithCustomerData,
                                                  .failure = "Unable to set SetCustomerData interface - hr"};
    static constexpr Destination kTo = {&IPageBridgeTool::SetCustomerData,
                                        &IPageBridgeClient::SetCustomerData, "customer Data",
                                        "Customer Data"};
    return PageChannel::Open(kSetup, arguments, [&](const PageChannel& channel) {
        TString name;
        if (!ZQ_VERIFY_AS(arguments.GetString("CustomerName", name), "bVal")) return E_INVALIDARG;
        channel.PassFeatureName();
        channel.PassBrowserInstance();
        TString reply = BuildCustomerDataXml(name);
        if (KillSwitchHelper::getInstance().IsFeatureKeyExistAndEnabled("PaymentsCEFConfig",
                                                                        "IsTaldorFixEnabled"))
            reply.TStringReplaceAll("\"", "&quot;", Util::kMatchCase);
        return DeliverList(channel, kTo, reply);
    });
}

HRESULT CSearchCustomerNameCommand::Run(const CArguments& arguments) const {
    static constexpr PageChannel::Setup kSetup = {
        .command = "CSearchCustomerNameCommand",
        .toolVersion = IPageBridgeTool::kWithCustomerData,
        .failure = "Unable to set SetCustomerSearchResult interface - hr"};
    static constexpr Destination kTo = {&IPageBridgeTool::SetCustomerSearchResult,
                                        &IPageBridgeClient::SetCustomerSearchResult,
                                        "search customer name result ", "search Customer name result"};
    return PageChannel::Open(kSetup, arguments, [&](const PageChannel& channel) {
        const SearchRequest search = ReadSearchRequest(arguments, kNoCustomerLimitNote);
        bool includeJobs = false;
        if (!arguments.GetBool("isjobsupported", includeJobs))
            ZQ_LOG_INFO("isJobSupported is not passed. default is false\n");
        channel.PassFeatureName();
        return DeliverSearch(channel, kTo, GetCustomerSearchResult(search.query, search.limit, includeJobs));
    });
}

HRESULT CSearchLineItemCommand::Run(const CArguments& arguments) const {
    static constexpr PageChannel::Setup kSetup = {
        .command = "CSearchLineItemCommand",
        .toolVersion = IPageBridgeTool::kWithCustomerData,
        .failure = "Unable to set SetLineItemsSearchResult interface - hr"};
    static constexpr Destination kTo = {&IPageBridgeTool::SetLineItemsSearchResult,
                                        &IPageBridgeClient::SetLineItemsSearchResult,
                                        "search line items result ", "search line items result"};
    return PageChannel::Open(kSetup, arguments, [&](const PageChannel& channel) {
        const SearchRequest search = ReadSearchRequest(arguments, kNoItemLimitNote);
        channel.PassFeatureName();
        return DeliverSearch(channel, kTo, GetLineItemsSearchResult(search.query, search.limit));
    });
}
