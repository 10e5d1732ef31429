#include "standin/zqhost/PageExports.h"

#include <dlfcn.h>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/windows/LocalMemory.h"

namespace zqhost {
namespace {

using Text = const char*;

template <class Parameter>
Parameter Convert(const std::string& word) {
    if constexpr (std::is_same_v<Parameter, Text>)
        return word.c_str();
    else if constexpr (std::is_same_v<Parameter, bool>)
        return ToFlag(word);
    else
        return ToNumber(word);
}

std::string TakeReply(char* reply) {
    const std::unique_ptr<char, decltype(&LocalFree)> owned(reply, LocalFree);
    if (!owned) throw std::runtime_error("the export gave no reply");
    return reply;
}

template <class... Parameters>
std::string Invoke(void* address, Words words) {
    const auto function = reinterpret_cast<char* (*)(Parameters...)>(address);
    return [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
        return TakeReply(function(Convert<Parameters>(words[kIndex])...));
    }
    (std::index_sequence_for<Parameters...>());
}

struct PageExport {
    const char* name;
    const char* parameters;
    size_t arity;
    std::string (*invoke)(void* address, Words words);

    std::string Usage() const { return arity == 0 ? name : std::string(name) + " " + parameters; }
};

template <class... Parameters>
constexpr PageExport Takes(const char* name, const char* parameters) {
    return {name, parameters, sizeof...(Parameters), Invoke<Parameters...>};
}

constexpr PageExport kPageExports[] = {
    Takes<Text, int, int>("GetAllZQCustomerNames", "BROWSER START COUNT"),
    Takes<Text, int, int>("GetAllZQCustomersData", "BROWSER START COUNT"),
    Takes<Text, Text>("GetZQCustomersData", "NAME BROWSER"),
    Takes<Text, int, bool, Text>("SearchZQCustomersName", "QUERY LIMIT WITH-JOBS BROWSER"),
    Takes<Text, int, Text>("SearchZQLineItemName", "QUERY LIMIT BROWSER"),
    Takes<Text, Text>("GetZQTransactionIDForRecNum", "RECORD BROWSER"),
    Takes<Text, Text, int, int, Text>("GetEInvoicedTransactionsForRecon",
                                      "FROM TO FIRST-RECORD LIMIT BROWSER"),
    Takes<Text, Text, Text>("GetReconBatchDataFromZanquill", "FROM TO BROWSER"),
    Takes<Text, Text, Text>("GetReconFeeDataFromZanquill", "FROM TO BROWSER"),
    Takes<Text, Text, Text, Text>("GetReconPaymentDataFromZanquill",
                                  "CLEARED-FROM UNCLEARED-FROM TO BROWSER"),
    Takes<Text>("CreateCustomer", "JSON"),
    Takes<int, int>("GetAllCustomerNamesInBatch", "START COUNT"),
    Takes<>("GetCompanyPaymentOptions", ""),
    Takes<Text>("GetCustomerInfo", "NAME"),
    Takes<Text>("GetCustomerInfoByIds", "JSON"),
    Takes<Text, int, bool>("SearchCustomerName", "QUERY LIMIT WITH-JOBS"),
    Takes<>("TrackPaymentLink", ""),
};

}  // namespace

std::vector<std::string> PageExportUsages() {
    std::vector<std::string> usages;
    for (const PageExport& entry : kPageExports)
        usages.push_back(entry.Usage());
    return usages;
}

std::string CallPageExport(const std::string& name, const std::vector<std::string>& arguments) {
    const auto* entry =
        std::ranges::find_if(kPageExports, [&](const PageExport& row) { return name == row.name; });
    if (entry == std::end(kPageExports)) throw UsageError("there is no page export '" + name + "'");
    if (arguments.size() != entry->arity) throw UsageError("usage: zqhost call " + entry->Usage());

    void* address = dlsym(RTLD_DEFAULT, entry->name);
    if (!address) throw std::runtime_error("the library does not export " + name);
    return entry->invoke(address, arguments);
}

}  // namespace zqhost
