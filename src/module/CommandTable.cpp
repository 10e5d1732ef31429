// The commands that the component adds to the host's map at start-up, and takes out again at shut-down.
#include <concepts>
#include <memory>

#include "src/commands/AccountLink.h"
#include "src/commands/CheckScanning.h"
#include "src/commands/CheckServicePages.h"
#include "src/commands/CreditCardPaymentCommands.h"
#include "src/commands/GuardedCommand.h"
#include "src/commands/PaymentMethodsInterview.h"
#include "src/commands/SalesFormCommands.h"
#include "src/commands/ScannedCheckForms.h"
#include "src/commands/ScannedCheckLocks.h"
#include "src/commands/TerminalDownload.h"
#include "src/lifecycle/reminders/KwsInProductDiscoveryState.h"
#include "src/lifecycle/reminders/ZqmsHuntingZQCommand.h"
#include "src/module/Module.h"
#include "src/pagedata/DepositsAndFeesCommands.h"
#include "src/pagedata/TransactionChanges.h"
#include "src/pagedata/xml/ListCommands.h"
#include "src/pagedata/xml/ReconCommands.h"
#include "src/pagedata/xml/TransactionCommands.h"
#include "src/payments/PaymentFactory.h"

namespace {

using Handler = HRESULT (*)(const CArguments& arguments, const ZQCommandMap* map);
using NewCommand = std::unique_ptr<ZQCommand>;

// How to make one command.
struct Row {
    // A plain function pointer, so that the tables can be constants. It holds no data of its own
    // and therefore gets the row as its argument, to read the name and handler from.
    NewCommand (*make)(const Row& row);
    // Without the "zqw:" prefix. Null when the class names itself.
    const char* name = nullptr;
    // Set only by Generic; the other builders leave it null.
    Handler handler = nullptr;
};

// A class that knows its own name. A data command also keeps its own exceptions in.
template <class Command>
constexpr Row Class() {
    using Made =
        std::conditional_t<std::derived_from<Command, DataCommand>, Command, GuardedCommand<Command>>;
    // The row is ignored, since the class's own constructor supplies the name.
    // ZqmsHuntingZQCommand, for one, derives straight from ZQCommand and so is made as a
    // GuardedCommand around it.
    return {[](const Row&) -> NewCommand { return std::make_unique<Made>(); }};
}

// For a class that is told its name and can serve several: CTerminalDownloadCommand is made once
// as terminal_download_pmts and once as learn_about_terminal_download. This form wraps without
// testing for a data command.
template <class Command>
constexpr Row Class(const char* name) {
    return {[](const Row& row) -> NewCommand { return std::make_unique<GuardedCommand<Command>>(row.name); },
            name};
}

constexpr Row Generic(const char* name, Handler handler) {
    // The lambda captures nothing, or it would not convert to the pointer in Row. GetPEXInstance
    // is called when the command is made, not when the constant table is built.
    const auto make = [](const Row& row) -> NewCommand {
        return std::make_unique<GuardedCommand<ZQGenericCommand>>(GetPEXInstance(), row.name, row.handler);
    };
    return {make, name, handler};
}

// The first of these that the host refuses keeps out those after it.
constexpr Row kCheckCommands[] = {
    Class<StartCheckScanning>(),
    Class<AddCheckProcessingCommand>(),
    Class<ProcessKeyEnteredCheckPmtCommand>(),
    Class<HowToProcessChecksCommand>(),
    Class<AddCheckScanningCommand>(),
    Class<AddCheckByPhoneCommand>(),
};

// Each row is tried whatever became of the others, so a command that must not be there without
// another does not belong here. Names may share a handler, as the start and the rejoin of the
// interview do.
constexpr Row kOtherCommands[] = {
    Generic("start_payment_methods_interview", OnStartPaymentMethodsInterview),
    Generic("rejoin_payment_methods_interview", OnStartPaymentMethodsInterview),
    Class<UpdateKwsIpdStateGivenEventCommand>(),
    Generic("link_pex_account", LinkMerchantAccount),
    Generic("zanquill_capital", CCreditCardPaymentCommands::ZanquillCapital),
    Class<StartZQMSFlashTutorial>(),
    Class<StartZQMSGettingStartedWizard>(),
    Generic("process_credit_card_pmts", OnProcessCreditCardPayments),
    Generic("authorize_credit_card_pmts", OnAuthorizeCreditCardPayments),
    Generic("toggle_capture_payment", OnToggleCapturePayment),
    Generic("manage_vrendle", CCreditCardPaymentCommands::ManageVrendle),
    Generic("manage_merchant_account", CCreditCardPaymentCommands::ManageMerchantAccount),
    Generic("download_virtual_terminal_pmts", OnDownloadVirtualTerminalPayments),
    Generic("download_mobile_pmts", OnDownloadMobilePayments),
    Generic("download_vrendle_pmts", OnDownloadVrendlePayments),
    Generic("download_bs_pmts", OnDownloadBsPayments),
    Class<CDownloadServiceFeesCommand>(),
    Class<CGetReconMerchantAccountPaymentsData>(),
    Class<CGetReconMerchantAccountPaymentsData2>(),
    Class<CGetReconMerchantAccountFeesData>(),
    Class<CGetReconMerchantAccountFeesData2>(),
    Class<CGetReconMerchantAccountBatchData>(),
    Class<CTerminalDownloadCommand>("terminal_download_pmts"),
    Class<CTerminalDownloadCommand>("learn_about_terminal_download"),
    Generic("accept_credit_cards", OnAcceptCreditCards),
    Generic("learn_about_processing_credit_cards", OnLearnAboutProcessingCreditCards),
    Generic("learn_about_processing_options", CCreditCardPaymentCommands::LearnAboutProcessingOptions),
    Generic("learn_about_processing_within_zq", OnLearnAboutProcessingWithinZq),
    Generic("link_process_credit_card_pmts", OnLinkProcessCreditCardPayments),
    Class<ZqmsHuntingZQCommand>(),
    Generic("make_foreign_payments", OnMakeForeignPayments),
    Class<OpenPrefilledFormForScannedCheck>(),
    Class<CLockZQTxnsForScannedChecks>(),
    Class<CUpdateZQTxnsForScannedChecks>(),
    Class<OpenPrefilledDepositWithScannedChecks>(),
    Class<ChecksLoginOnlyCommand>(),
    Class<CSubscribeToTransactionNotifications>(),
    Class<CGetTransactionIds>(),
    Class<CGetExportableIDForZQName>(),
    Class<CLaunchInvoiceForm>(),
    Class<CUpdateOnlineCheckDetails>(),
    Class<CGetZQTransactionIDForRecNum>(),
    Class<CGetEInvoicedTransactionsForRecon>(),
    Class<CGetCustomerListCommand>(),
    Class<CGetItemListCommand>(),
    Class<CGetCustomerDataCommand>(),
    Class<CSearchCustomerNameCommand>(),
    Class<CSearchLineItemCommand>(),
    Class<CGetCustomerNamesCommand>(),
};

// The commands that may hold a feature lock. The first is added with the service menus.
constexpr const char* kRemovedAtShutDown[] = {
    CRecordDepositsAndFeesCommand::kUri,
    "zqw:terminal_download_pmts",
    "zqw:learn_about_terminal_download",
    "zqw:start_checkscanning",
};

// Making the command and handing it to the host both run inside Guarded, and a refusal by the host
// becomes E_FAIL, so the callers see one false for either kind of failure.
bool Add(const Row& row) {
    return SUCCEEDED(Guarded("PaymentFactory::InitializeModule",
                             [&] { return ZQCommands.Add(row.make(row)) ? S_OK : E_FAIL; }));
}

}  // namespace

// Gives E_FAIL if a single command was kept out, but takes nothing back: those that were added
// stay in the map.
HRESULT PaymentFactory::InitializeModule() {
    bool allAdded = true;
    // The && stops the calls at the first failure. If the second of the six is refused, the last
    // four are not tried, yet the first stays.
    for (const Row& row : kCheckCommands)
        allAdded = allAdded && Add(row);
    // Add must be called before the flag is looked at; written like the loop above, this one would
    // skip its rows after a failure, even one among the check commands.
    for (const Row& row : kOtherCommands)
        if (!Add(row)) allAdded = false;
    return allAdded ? S_OK : E_FAIL;
}

HRESULT PaymentFactory::TerminateModule() {
    HRESULT result = S_OK;
    // Full URIs here, unlike the bare names in the rows. A failed removal is remembered but does
    // not stop the loop, so the commands after it are still tried.
    for (const char* uri : kRemovedAtShutDown)
        if (!ZQCommands.Remove(uri)) result = E_FAIL;
    return result;
}
