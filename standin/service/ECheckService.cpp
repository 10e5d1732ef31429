#include "standin/service/ECheckService.h"

#define BOOST_BIND_GLOBAL_PLACEHOLDERS  // Silences a notice that Boost 1.74 gives about its own parser.
#include <algorithm>
#include <boost/property_tree/json_parser.hpp>
#include <sstream>

#include "standin/World.h"
#include "standin/host/Browsers.h"
#include "standin/host/Commands.h"
#include "standin/host/Gateway.h"
#include "standin/service/PaymentService.h"

namespace standin {
namespace {

constexpr int kFirstNumber = 1001;
constexpr const char* kTaken = "0";
constexpr const char* kVoided = "1";
constexpr const char* kRefused = "2";

void Answer(GatewayFields& fields, const char* status) {
    fields.StatusCode = status;
    fields.ResultReady = 1;
    fields.ResultSuccess = *fields.StatusCode != kRefused;
}

// An e-check that is already void is reported as voided again.
void Void(ECheckService::Entry& entry, GatewayFields& fields) {
    entry.voided = true;
    fields.TransactionType = static_cast<int32_t>(PEXTxType::kVoid);
    Answer(fields, kVoided);
}

// Null when the user does nothing, or when no object was prepared for the page.
GatewayFields* PageFields() {
    return The<ECheckService>().course == ECheckService::kClosed ? nullptr
                                                                 : The<Gateway>().pageTransaction.get();
}

// The e-check that the page's address names; null for an unknown one, and when the service refuses.
ECheckService::Entry* NamedEntry(const BrowserWindow& window) {
    ECheckService& service = The<ECheckService>();
    if (service.course == ECheckService::kRefused) return nullptr;
    const std::string afterDollar = window.address.substr(window.address.find('$') + 1);
    const std::string id =
        window.Query("transactionId").value_or(window.Query("originalTransID").value_or(afterDollar));
    const auto found = std::find_if(service.ledger.begin(), service.ledger.end(),
                                    [&](const auto& entry) { return entry.id == id; });
    return found == service.ledger.end() ? nullptr : &*found;
}

void SendPage(BrowserWindow&) {
    GatewayFields* const fields = PageFields();
    if (!fields) return;
    ECheckService& service = The<ECheckService>();
    const int64_t cents = int64_t{fields->AmountDollars} * 100 + fields->AmountCents;
    if (service.course == ECheckService::kRefused || cents <= 0) return Answer(*fields, kRefused);

    const std::string id = "EC" + std::to_string(kFirstNumber + service.ledger.size());
    service.ledger.push_back({id, fields->NameOnCard.value_or(""), cents});
    fields->TransactionID = id;
    fields->MerchantNumber = PaymentService::kMerchantNumber;
    Answer(*fields, kTaken);
    if (service.course == ECheckService::kVoided) Void(service.ledger.back(), *fields);
}

void ReceiptPage(BrowserWindow& window) {
    GatewayFields* const fields = PageFields();
    if (!fields) return;
    ECheckService::Entry* const entry = NamedEntry(window);
    Answer(*fields, entry ? kTaken : kRefused);
    if (entry && The<ECheckService>().course == ECheckService::kVoided) Void(*entry, *fields);
}

void VoidPage(BrowserWindow& window) {
    GatewayFields* const fields = PageFields();
    if (!fields) return;
    if (ECheckService::Entry* const entry = NamedEntry(window))
        Void(*entry, *fields);
    else
        Answer(*fields, kRefused);
}

// The later of two that fit is served.
const ServedPage kPages[] = {
    {"zqdt/echeck", SendPage},
    {"zqdt/echeck-receipt-historical-success", ReceiptPage},
    {"zqdt/echeck-receipt-historical-void", VoidPage},
    {"ZQIntegratedPayments.EChecksURL", SendPage},
    {"ZQIntegratedPayments.EChecksReceiptURL", ReceiptPage},
    {"ZQIntegratedPayments.ECheckVoidURL", VoidPage},
};

HRESULT ShowWidget(BrowserWindow::Arguments arguments) {
    The<Browsers>().Open(BrowserWindow::FromArguments(BrowserWindow::kWidget, std::move(arguments)));
    return S_OK;
}

// The window's arguments are the members of the plug-in's context.
HRESULT ShowPlugin(const CArguments& arguments) {
    Util::TString text;
    arguments.GetString("plugincontext", text);
    std::istringstream stream(text.str());
    boost::property_tree::ptree context;
    boost::property_tree::read_json(stream, context);

    BrowserWindow::Arguments members;
    for (const auto& [name, value] : context)
        members.emplace_back(name, value.data());
    return ShowWidget(std::move(members));
}

const HostCommand kPluginCommand("zqw:launch_appshell_plugin", ShowPlugin);
const HostCommand kWidgetCommand("zqw:Launch_dt_app_shell",
                                 [](const CArguments& arguments) { return ShowWidget(arguments.Pairs()); });

}  // namespace
}  // namespace standin
