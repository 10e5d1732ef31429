// Whatever a page sends, as a command's query or as the arguments of an export, nothing breaks and a JSON
// reply parses.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "platform/shared/WideText.h"
#include "platform/windows/LocalMemory.h"
#include "src/module/Module.h"
#include "src/pagedata/json/PageExports.h"
#include "src/payments/PaymentFactory.h"
#include "src/support/Json.h"
#include "standin/Journal.h"
#include "standin/World.h"
#include "standin/host/Commands.h"
#include "standin/host/Company.h"
#include "standin/windows/Loader.h"

namespace {

using standin::The;

constexpr const char* kKeys[] = {"Amount",
                                 "ArgsInline",
                                 "BatchSize",
                                 "BrowserInstance",
                                 "CustomerName",
                                 "EInvoicedEndDate",
                                 "EInvoicedMaxRecords",
                                 "EInvoicedStartDate",
                                 "EInvoicedStartingRecNum",
                                 "EPaymentTxnID",
                                 "FeatureName",
                                 "FundedTxnID",
                                 "isjobsupported",
                                 "limit",
                                 "ListDelimiters",
                                 "Name",
                                 "PaymentEntryType",
                                 "query",
                                 "RecNum",
                                 "ReconBankAccount",
                                 "ReconBatchEndDate",
                                 "ReconBatchStartDate",
                                 "ReconClearedPaymentsStartDate",
                                 "ReconExpenseAccount",
                                 "ReconFeesEndDate",
                                 "ReconFeesStartDate",
                                 "ReconPaymentsEndDate",
                                 "ReconUnclearedPaymentsStartDate",
                                 "ShowTxnForm",
                                 "StartPosition",
                                 "Subscribe",
                                 "TransId"};

// Half of the texts are ones that the sample company knows, so that a request gets past its checks.
std::string NextText(FuzzedDataProvider& input) {
    // These have to agree with the lists and the sample that LLVMFuzzerTestOneInput sets up. If
    // the sample changes, texts that no longer match will stop requests at the first checks.
    constexpr const char* kKnown[] = {"1/1/2025",
                                      "12/31/2025",
                                      "Customer 1",
                                      "Checking",
                                      "Merchant Fees",
                                      "103",
                                      "67-1",
                                      "-1",
                                      "Y",
                                      R"({"name":"A"})",
                                      R"({"CustomerListIds":["1001-1"]})"};
    // Once the data has run out, ConsumeBool gives false and the random string is empty, so late
    // texts are empty rather than known ones.
    return input.ConsumeBool() ? input.PickValueInArray(kKnown) : input.ConsumeRandomLengthString();
}

void RunCommand(FuzzedDataProvider& input) {
    const std::vector<std::string> uris = The<standin::Commands>().Uris();
    // The range includes its upper end, hence the - 1.
    std::string text = uris[input.ConsumeIntegralInRange<size_t>(0, uris.size() - 1)] + '?';
    // The loop is sure to end, as a provider without data answers false. The same key may be
    // picked twice, so queries with duplicates occur as well.
    while (input.ConsumeBool()) {
        text += std::string(input.PickValueInArray(kKeys)) + '=';
        // Nothing is escaped, so a '&' or '=' in a random text makes further pairs. A query may
        // read "Amount=103&Name=Checking&" with the raw remaining bytes behind it.
        text += NextText(input) + '&';
    }
    standin::RunCommand(text + input.ConsumeRemainingBytesAsString());
}

void CallExport(FuzzedDataProvider& input) {
    // A braced list is evaluated from left to right, which fixes which bytes go to which text;
    // function arguments would leave that order open. The array also keeps the strings alive for
    // the pointers below.
    const std::string texts[] = {NextText(input), NextText(input), NextText(input)};
    const char* const a = texts[0].c_str();
    const char* const b = texts[1].c_str();
    const char* const c = texts[2].c_str();
    // The whole range of int is possible, so counts and positions may be negative or huge.
    const int m = input.ConsumeIntegral<int>();
    const int n = input.ConsumeIntegral<int>();
    // Only the entry that is picked gets called. The lambdas capture by reference, which is enough
    // because they do not outlive this function. Where an export takes a flag, the sign of `n`
    // supplies it.
    const std::function<char*()> exports[] = {
        [&] { return GetAllZQCustomerNames(a, m, n); },
        [&] { return GetAllZQCustomersData(a, m, n); },
        [&] { return GetZQCustomersData(a, b); },
        [&] { return GetZQTransactionIDForRecNum(a, b); },
        [&] { return GetEInvoicedTransactionsForRecon(a, b, m, n, c); },
        [&] { return GetReconBatchDataFromZanquill(a, b, c); },
        [&] { return GetReconFeeDataFromZanquill(a, b, c); },
        [&] { return GetReconPaymentDataFromZanquill(a, b, c, nullptr); },
        [&] { return SearchZQCustomersName(a, m, n < 0, b); },
        [&] { return SearchZQLineItemName(a, m, b); },
        [&] { return CreateCustomer(a); },
        [&] { return GetAllCustomerNamesInBatch(m, n); },
        [&] { return GetCustomerInfo(a); },
        [&] { return GetCustomerInfoByIds(a); },
        [&] { return SearchCustomerName(a, m, n < 0); },
    };
    char* const reply = input.PickValueInArray(exports)();
    JsonTree tree;
    // The reply goes through wide text to become UTF-8 before it is parsed.
    if (FAILED(ParseJsonText(tree, Narrow(Widen(reply), CP_UTF8)))) std::abort();
    // The reply belongs to the caller and has to be released with LocalFree; without this the
    // fuzzer's memory would grow with each export called.
    LocalFree(reply);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The World comes first, because the The<> calls below look up their objects without being
    // handed one.
    standin::World world;
    standin::Loader::Attach(DllMain, GetModuleResources());
    The<standin::Journal>().StopRecording();
    standin::Company& company = The<standin::Company>();
    company.AddStandardLists();
    company.AddSample(2);
    company.SettleSample();

    FuzzedDataProvider input(data, size);
    // The provider takes integers from the end of the data, so the last byte decides: odd runs a
    // command, even calls an export. Empty input calls an export.
    if (input.ConsumeBool()) {
        PaymentFactory::InitializeModule();
        RunCommand(input);
    } else {
        CallExport(input);
    }
    return 0;
}
