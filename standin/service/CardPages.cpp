// The service's card-entry page and its page for keeping a customer's card.
#include <charconv>

#include "standin/World.h"
#include "standin/host/Browsers.h"
#include "standin/service/PaymentService.h"

namespace standin {
namespace {

int64_t NumberIn(const BrowserWindow& window, std::string_view key) {
    const std::string text = window.Query(key).value_or("");
    int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// Submits the page transaction to `route`. `serve` writes the reply and tells whether there is one.
template <class Serve>
void RunPage(BrowserWindow& window, const char* route, Serve serve) {
    PaymentService& service = The<PaymentService>();
    const std::shared_ptr<GatewayFields> fields = The<Gateway>().pageTransaction;
    if (!fields || service.userClosesPage) return;
    if (fields->CCNumber.value_or("").empty()) fields->CCNumber = service.typedCard;

    const std::string target = window.address.substr(0, window.address.find("/j/")) + "/j/" + route;
    window.Raise(BrowserEvent::kNavigating, target.c_str());
    if (!serve(service, window.Query("customerID").value_or(""), *fields)) return;
    fields->ResultReady = 1;
    if (service.tamper) service.tamper(*fields);
    window.Raise(BrowserEvent::kNavigated, target.c_str());
}

// The operation and the amount are those of the address, which is what the user sees.
const ServedPage kEntryPage("/entry?authid=", [](BrowserWindow& window) {
    const auto type = static_cast<PEXTxType>(NumberIn(window, "type"));
    const int64_t cents = NumberIn(window, "dollars") * 100 + NumberIn(window, "cents");
    RunPage(window, "pextxn/submit",
            [&](PaymentService& service, const std::string& customerId, GatewayFields& fields) {
                fields.ResultSuccess = service.Submit(type, cents, customerId, fields);
                return fields.ResultSuccess != 0;
            });
});

const ServedPage kCustomerPage("/customer?authid=", [](BrowserWindow& window) {
    RunPage(window, "pextxn/customersave",
            [](PaymentService& service, const std::string& customerId, GatewayFields& fields) {
                if (fields.CCNumber == TestCard::kNoAnswer) return false;
                fields.ResultSuccess = service.StoreCard(customerId, *fields.CCNumber);
                return true;
            });
});

}  // namespace
}  // namespace standin
