#include <string>

#include "standin/World.h"
#include "standin/host/Browsers.h"
#include "standin/host/Commands.h"
#include "standin/host/Company.h"
#include "standin/host/MultiUser.h"
#include "standin/host/PageBridge.h"
#include "standin/zqhost/Chapter.h"
#include "standin/zqhost/PageExports.h"

namespace zqhost {
namespace {

using standin::The;

constexpr const char* kBrowser = "page-1";

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// What the command hands to the page; empty when it fails.
std::string Ask(const std::string& command) {
    auto& deliveries = The<standin::PageBridge>().deliveries;
    deliveries.clear();
    const bool answered = SUCCEEDED(standin::RunCommand(command)) && !deliveries.empty();
    return answered ? deliveries.back().texts.front() : "";
}

void PickACustomer() {
    const std::string created = CallPageExport("CreateCustomer", {R"({"name":"O'Brien & Sons"})"});
    Step(Count(created, R"("status":"success")") == 1,
         "The payment-links page adds the customer O'Brien & Sons.");

    const std::string found = CallPageExport("SearchZQCustomersName", {"o'bri", "5", "false", kBrowser});
    Step(Count(found, "displayName") == 1, "A search for \"o'bri\" answers %s", found.c_str());

    const std::string page = CallPageExport("GetAllZQCustomerNames", {kBrowser, "0", "2"});
    Step(Count(page, "FullName") > 0, "The first page of customers is %s", page.c_str());
}

void Reconcile() {
    const auto& users = The<standin::MultiUser>();
    standin::RunCommand("zqw:record_deposits_and_fees");
    if (!Step(users.Holds(LockedFeature::kDepositsAndFees),
              "The deposits-and-fees page opens, and other users are kept out of it."))
        return;

    const std::string payments =
        Ask("zqw:get_recon_merchant_account_payments_data2?ReconClearedPaymentsStartDate=3/1/2025"
            "&ReconUnclearedPaymentsStartDate=3/1/2025&ReconPaymentsEndDate=3/31/2025");
    const std::string batches = Ask(
        "zqw:get_recon_merchant_account_batch_data?ReconBatchStartDate=3/1/2025&ReconBatchEndDate=3/31/2025");
    const std::string fees = Ask(
        "zqw:get_recon_merchant_account_fees_data2?ReconFeesStartDate=3/1/2025&ReconFeesEndDate=3/31/2025");
    const int cleared = Count(payments, ">cleared<");
    const int deposited = Count(batches, "<BatchQueryRet>");
    const int charged = Count(fees, "<FeeQueryRet>");
    Step(!payments.empty() && deposited == cleared && charged == cleared,
         "It finds %d uncleared and %d cleared payments in March, against %d batches and %d fees.",
         Count(payments, ">uncleared<"), cleared, deposited, charged);

    The<standin::Browsers>().Last().Close();
    Step(!users.Holds(LockedFeature::kDepositsAndFees), "Closing the page lets them in again.");
}

void AnswerPages() {
    PickACustomer();
    Reconcile();
}

const Chapter kChapter(Turn::kPageData, "Page data", AnswerPages);

}  // namespace
}  // namespace zqhost
