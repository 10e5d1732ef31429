// The page replies at 10,000 and 100,000 customers, items and payments. The marks:
// - the larger company costs at most fifteen times the smaller;
// - a search without a match costs at most three times the bare loop over the same names;
// - "peak/reply", the most memory that a reply takes at one time over its size, is at most 4.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstring>

#include "WarmHeap.h"
#include "platform/windows/LocalMemory.h"
#include "src/module/Module.h"
#include "src/pagedata/CannedRows.h"
#include "src/pagedata/json/PageExports.h"
#include "src/payments/PaymentFactory.h"
#include "standin/Journal.h"
#include "standin/World.h"
#include "standin/host/Commands.h"
#include "standin/host/Company.h"
#include "standin/host/PageBridge.h"
#include "standin/windows/Loader.h"

// The component, the host and Windows each have an allocator, and all three end in these functions.
extern "C" {
// The glibc functions behind the standard names. The replacements below must call these, since
// calling malloc from malloc would recurse without end.
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
}

namespace {

// Counts the heap bytes in use and their highest mark while `on` is set. Sizes are what the
// allocator really set aside, which can be more than was asked for.
struct HeapMeter {
    // Blocks of 100 and 60 usable bytes raise `inUse` and `peak` to 160. Giving back the 100 and
    // taking 50 leaves 110 in use and the peak at 160. A null block has size 0 and changes
    // nothing.
    void* Took(void* block) {
        if (on) peak = std::max(peak, inUse += static_cast<int64_t>(malloc_usable_size(block)));
        return block;
    }
    // Must run before the block is released, because its size is read from the block itself. It
    // returns the block so that the call can be nested in the release.
    void* Gave(void* block) {
        if (on) inUse -= static_cast<int64_t>(malloc_usable_size(block));
        return block;
    }

    bool on = false;
    // Signed, because a block taken before the meter was switched on may be given back while it
    // runs, which can bring the sum below zero.
    int64_t inUse = 0;
    int64_t peak = 0;
} heap;

}  // namespace

extern "C" {
void* malloc(size_t size) noexcept {
    return heap.Took(__libc_malloc(size));
}
void* calloc(size_t count, size_t size) noexcept {
    return heap.Took(__libc_calloc(count, size));
}
void* realloc(void* block, size_t size) noexcept {
    // The argument is evaluated first, so the old size is subtracted while the block is still
    // valid. A buffer that grows from 1,000 to 2,000 bytes therefore counts as 2,000, not 3,000,
    // even if it has to move.
    return heap.Took(__libc_realloc(heap.Gave(block), size));
}
void free(void* block) noexcept {
    __libc_free(heap.Gave(block));
}
}

namespace {

using standin::The;

constexpr const char* kStart = "1/1/2025";
constexpr const char* kEnd = "12/31/2025";
constexpr const char* kMissing = "zebra";

// The company is kept for as long as the size stays the same.
void UseCompanyOf(int size) {
    static std::unique_ptr<standin::World> world;
    // The number of items tells which size the kept company was built for. Code that adds or
    // removes items would force a rebuild.
    if (world && The<standin::Company>().items.Size() == static_cast<RecNum>(size)) return;
    // Destroys the old World before the new one is built. The assignment alone would build the new
    // one while the old one still existed.
    world.reset();
    world = std::make_unique<standin::World>();
    standin::Loader::Attach(DllMain, GetModuleResources());
    The<standin::Journal>().StopRecording();
    PaymentFactory::InitializeModule();
    standin::Company& company = The<standin::Company>();
    company.AddStandardLists();
    company.AddSample(size);
    company.SettleSample();
}

// Makes a reply and gives its size.
using Request = std::function<size_t()>;

// Takes over the reply and frees it. The length must be read first. An empty reply gives 0, which
// PageThroughCustomers takes as the end.
size_t SizeOf(char* reply) {
    const size_t size = std::strlen(reply);
    LocalFree(reply);
    return size;
}

// Builds the command text once, so joining strings is not part of the timed request. The same
// parameters go with every command name, whichever of them it reads.
Request Command(const std::string& name) {
    std::string text = "zqw:" + name +
                       "?ReconBankAccount=Checking&ReconExpenseAccount=Merchant Fees"
                       "&EInvoicedStartingRecNum=-1&EInvoicedMaxRecords=-1";
    // Adds pairs such as "&ReconFeesStartDate=1/1/2025". Cleared and uncleared payments have
    // separate start dates but share one end date, so the list below is shorter.
    for (const char* key :
         {"ReconClearedPayments", "ReconUnclearedPayments", "ReconFees", "ReconBatch", "EInvoiced"})
        text += std::string("&") + key + "StartDate=" + kStart;
    for (const char* key : {"ReconPayments", "ReconFees", "ReconBatch", "EInvoiced"})
        text += std::string("&") + key + "EndDate=" + kEnd;
    return [text] {
        // The command returns no text here. Its reply goes to the page bridge, which is asked for
        // the length afterwards.
        standin::RunCommand(text);
        return The<standin::PageBridge>().lastTextLength;
    };
}

// Asks for customers 0 to 99, then 100 to 199, and so on until a reply is empty. A list of 10,000
// takes 100 full pages and one empty one. The result 0 keeps Measure from reporting a memory
// ratio.
size_t PageThroughCustomers() {
    constexpr int kPage = 100;
    for (int start = 0; SizeOf(GetAllZQCustomersData("", start, kPage)) > 0;)
        start += kPage;
    return 0;
}

// The floor for the searches without a match: it walks the list and looks for the missing text in
// each name, but builds no reply. DoNotOptimize keeps the compiler from removing a search whose
// result nobody uses.
template <class Element, class GetName>
size_t BareLoop(ListType list, EdListViewIter::View view, GetName getName) {
    EdListViewIter iterator(EdListTypeToList(list), view, EdListViewIter::kActiveOnly);
    Element element;
    for (bool more = iterator.First(element); more; more = iterator.Next(element))
        benchmark::DoNotOptimize(Util::FindString(getName(element), kMissing, 0, Util::kIgnoreCase));
    return 0;
}

size_t BareCustomerLoop() {
    // One buffer serves all customers. It outlives the loop, so the lambda may hold it by
    // reference.
    char name[kQualifiedNameSize];
    return BareLoop<CName>(ListType::kNames, EdListViewIter::kCustomers,
                           [&](const CName& customer) { return customer.GetQualifiedName(name); });
}

size_t BareItemLoop() {
    return BareLoop<CItem>(ListType::kItems, EdListViewIter::kWholeList,
                           [](const CItem& item) { return item.GetName(); });
}

// What the host alone spends on the rows that a page of e-invoices must read.
size_t BareEInvoiceQuery() {
    // The callback reads no column and builds no text, so what remains is the cost of the query
    // and of stepping through its rows.
    ReadCannedRows("GetEinvoicedTransactionsForRecon",
                   {{"paramEInvoiceStartDate", kStart}, {"paramEInvoiceEndDate", kEnd}},
                   [](ColumnReader&) { return true; });
    return 0;
}

// The order matters: the company first, then a request that warms the host, then one under the
// meter, and only then the timed loop. The meter is off during the timing.
void Measure(benchmark::State& state, const Request& request) {
    UseCompanyOf(static_cast<int>(state.range(0)));
    The<standin::PageBridge>().keepsDeliveries = false;
    request();  // The host builds its indexes on first use.
    // Also sets `inUse` and `peak` back to zero, so nothing carries over from an earlier
    // benchmark.
    heap = {.on = true};
    const size_t size = request();
    heap.on = false;
    // Beside a short reply, only the fixed costs and the host's own result set would show.
    constexpr size_t kLongReply = 50'000;
    // A reply of 1,000,000 bytes with a peak of 3,000,000 gives 3. The bare loops and the paged
    // request return 0 and so never get this counter.
    if (size > kLongReply)
        state.counters["peak/reply"] = static_cast<double>(heap.peak) / static_cast<double>(size);

    for (auto _ : state)
        request();
}

// Must stay above kRegistered: both are set up before main, in the order in which they stand here.
// The bare entries are the yardsticks for the requests beside them.
const std::pair<const char*, Request> kRequests[] = {
    {"json/CustomerNames", [] { return SizeOf(GetAllZQCustomerNames("", 0, -1)); }},
    {"json/Customers", [] { return SizeOf(GetAllZQCustomersData("", 0, -1)); }},
    {"json/CustomersByPage", PageThroughCustomers},
    {"json/LinkNames", [] { return SizeOf(GetAllCustomerNamesInBatch(0, -1)); }},
    {"json/Payments", [] { return SizeOf(GetReconPaymentDataFromZanquill(kStart, kStart, kEnd, "")); }},
    {"json/Fees", [] { return SizeOf(GetReconFeeDataFromZanquill(kStart, kEnd, "")); }},
    {"json/Batches", [] { return SizeOf(GetReconBatchDataFromZanquill(kStart, kEnd, "")); }},
    {"json/EInvoices", [] { return SizeOf(GetEInvoicedTransactionsForRecon(kStart, kEnd, -1, -1, "")); }},
    {"json/FiftyEInvoices",
     [] { return SizeOf(GetEInvoicedTransactionsForRecon(kStart, kEnd, -1, 50, "")); }},
    {"json/BareEInvoiceQuery", BareEInvoiceQuery},
    {"xml/CustomerNames", Command("get_customer_names")},
    {"xml/Customers", Command("get_customer_list")},
    {"xml/Items", Command("get_item_list")},
    {"xml/Payments", Command("get_recon_merchant_account_payments_data")},
    {"xml/Payments2", Command("get_recon_merchant_account_payments_data2")},
    {"xml/Fees", Command("get_recon_merchant_account_fees_data")},
    {"xml/Fees2", Command("get_recon_merchant_account_fees_data2")},
    {"xml/Batches", Command("get_recon_merchant_account_batch_data")},
    {"xml/EInvoices", Command("get_eInvoicedTransactionsForRecon")},
    {"search/AllCustomers", [] { return SizeOf(SearchZQCustomersName("customer", 0, true, "")); }},
    {"search/AllItems", [] { return SizeOf(SearchZQLineItemName("item", 0, "")); }},
    {"search/NoCustomer", [] { return SizeOf(SearchZQCustomersName(kMissing, 10, true, "")); }},
    {"search/NoLinkCustomer", [] { return SizeOf(SearchCustomerName(kMissing, 10, true)); }},
    {"search/BareCustomerLoop", BareCustomerLoop},
    {"search/NoItem", [] { return SizeOf(SearchZQLineItemName(kMissing, 10, "")); }},
    {"search/BareItemLoop", BareItemLoop},
};

// Registers the benchmarks before main runs. Size is the outer loop, so all requests at 10,000
// come before those at 100,000 and the company kept by UseCompanyOf is built once for each size.
// With the loops swapped, it would be rebuilt at every change of size.
const bool kRegistered = [] {
    for (const int size : {10'000, 100'000})
        for (const auto& [name, request] : kRequests)
            benchmark::RegisterBenchmark(name, Measure, request)->Arg(size)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
