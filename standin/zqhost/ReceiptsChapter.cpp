#include <filesystem>
#include <fstream>

#include "src/module/FormDefinitions.h"
#include "standin/host/Company.h"
#include "standin/host/DeferredWork.h"
#include "standin/host/PrintEngine.h"
#include "standin/host/ReceiptUploads.h"
#include "standin/service/PaymentService.h"
#include "standin/zqhost/Chapter.h"
#include "standin/zqhost/SalesForms.h"

namespace zqhost {
namespace {

using namespace standin;

// The host's temporary folder goes with the World, so the receipt is kept beside the program.
void KeepReceipt(const std::string& pdf) {
    const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename("receipt.pdf");
    std::ofstream file(path, std::ios::binary);
    file << pdf << std::flush;
    Step(file.good(), "A copy is at %s", path.c_str());
}

void PrintAndUpload() {
    Company& company = The<Company>();
    const auto& pages = The<PrintEngine>().pages;
    const size_t uploadsBefore = The<ReceiptUploads>().All().size();

    SalesReceiptForm form(company.New({.type = TVIEW_SALES_RECEIPT,
                                       .customer = company.customers.Add({.name = "Ada Lindqvist"}),
                                       .amount = BalType::FromCents(1'249'95),
                                       .docNum = "1042",
                                       .depositTo = company.accounts.Named("Undeposited Funds")}));
    form.Swipe(SwipeOf(TestCard::kVisa, "LINDQVIST/ADA"));
    size_t printed = 0;
    The<User>().OnDialog(DialogId::kReceipt, [&](Dialog& receipt) {
        const size_t before = pages.size();
        receipt.Click(ReceiptObject::kPrint);
        printed = pages.size() - before;
        receipt.Click(FormButton::kClose);
    });
    const bool saved = SUCCEEDED(form.Save());
    The<DeferredWork>().RunAll();
    Step(saved && printed == 2, "A sale of $1,249.95 is printed for the merchant and for the customer.");

    const std::vector<ReceiptUploads::Upload> uploads = The<ReceiptUploads>().All();
    if (Step(uploads.size() == uploadsBefore + 1, "The customer's copy goes to the service as a PDF."))
        KeepReceipt(uploads.back().contents);
}

const Chapter kChapter(Turn::kReceipts, "Receipts", PrintAndUpload);

}  // namespace
}  // namespace zqhost
