#include "src/pagedata/DataCommand.h"

#include <new>

#include "src/module/Module.h"
#include "src/payments/CreditCardPayment.h"
#include "src/support/Format.h"
#include "src/support/Guarded.h"
#include "src/support/Log.h"
#include "src/support/PageBridgeObjects.h"
#include "src/support/UsageTracking.h"

using Util::TString;

DataCommand::DataCommand(const char* name) : ZQCommand(GetPEXInstance(), name) {}

HRESULT DataCommand::Execute(const CArguments& arguments, const ZQCommandMap*) const {
    return Guarded(Uri().c_str(), [&] { return Run(arguments); });
}

void AddressBrowser(const char* caller, const TString& browserInstance, const char* note) {
    const TString usage = Format("Feature=PaymentsIE2CEF, Method=%s Message=%s BrowserInstance=%s", caller,
                                 PageChannel::kBrowserNote, browserInstance.c_str());
    TrackUsageEvent(UsageEvent::kPayments, usage.c_str());
    if (note) ZQ_LOG_INFO("%s", note);
    CreditCardPayment::SetBrowserInstance(browserInstance);
}

PageChannel::PageChannel(const Setup& setup, const CArguments& arguments)
    : m_setup(setup), m_arguments(arguments), m_tool(CreatePageBridgeTool(setup.toolVersion)) {
    if (setup.clientVersion) m_client = CreatePageBridgeClient(*setup.clientVersion);
}

HRESULT PageChannel::Open(const Setup& setup, const CArguments& arguments,
                          const std::function<HRESULT(const PageChannel&)>& work) {
    const char* failure = kNoBridge;
    const auto report = [&](HRESULT result) {
        if (setup.asserts)
            ZQ_ASSERT_MESSAGE(false, "%s = 0x%X", setup.failure, result);
        else
            ZQ_LOG_ERROR("%s = 0x%X", failure, result);
        return result;
    };
    try {
        const PageChannel channel(setup, arguments);
        failure = setup.failure;
        return work(channel);
    } catch (const _com_error& error) {
        return report(error.Error());
    } catch (const std::bad_alloc&) {
        return report(E_OUTOFMEMORY);
    }
}

IPageBridgeTool& PageChannel::Tool() const {
    return Required(m_tool);
}
IPageBridgeClient& PageChannel::Client() const {
    return Required(m_client);
}

void PageChannel::PassFeatureName() const {
    const _bstr_t name(TextArgument(m_arguments, "FeatureName", kDefaultFeatureName).view());
    ThrowIfFailed(Client().SetFeatureName(name.Get()));
}

void PageChannel::PassBrowserInstance(const char* note) const {
    AddressBrowser(m_setup.command, TextArgument(m_arguments, "BrowserInstance"), note);
}

void PageChannel::PassBrowserAndFeature() const {
    PassBrowserInstance();
    PassFeatureName();
}

void PageChannel::Deliver(ToolMethod toTool, ClientMethod toClient, const TString& reply) const {
    const _bstr_t text(reply.view());
    (Tool().*toTool)(text.Get());
    ThrowIfFailed((Client().*toClient)(text.Get()));
}
