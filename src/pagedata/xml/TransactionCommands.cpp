/*
 * Carries out the page commands that concern one transaction, or the customer name that goes with
 * it. Each Run takes its values by name from the argument list and ends in an HRESULT. The lookups
 * by record number and by name answer through a PageChannel, while the lookup by transaction id
 * answers by running a script function in the page. The remaining two act inside the program: one
 * stores check details in a payment and may then show it, the other starts a new invoice.
 */
#include "src/pagedata/xml/TransactionCommands.h"

#include "platform/host/HostBridge.h"
#include "platform/shared/Numbers.h"
#include "src/pagedata/Lists.h"
#include "src/pagedata/PageText.h"
#include "src/pagedata/TransactionInfo.h"
#include "src/support/Escaping.h"
#include "src/support/Format.h"
#include "src/support/LoadedLibrary.h"
#include "src/support/Log.h"
#include "src/support/Transactions.h"

using Util::TString;

namespace {

constexpr const char* kBridgeAssertion = "Error accessing IPageBridgeTool interface - hResult";
constexpr const char* kNotOpened = "Failed to create the transaction object\n";

// A malformed id is reported, and then read as far as it goes.
RecNum GetRecNumFromTxnID(const TString& id) {
    const IdParts parts = ReadIdParts(id);
    if (!ZQ_VERIFY_AS(parts.pieces == 2, "numTokens == 2"))
        ZQ_LOG_PRECONDITION("ACUtilities::GetInternalListId - Incorrect format.");
    return parts.number;
}

// `message` has no raw quote or backslash, so only a control character could end the script's literal.
// Whatever goes wrong here, the command's result is still that of the transaction.
void CallPage(const TString& browserInstance, const TString& message) {
    try {
        // The library object has to outlive the call below, because the function pointer is looked
        // up in it.
        const LoadedLibrary bridge(HostBridge::kLibrary);
        // When the function is not found, the page is not called and nothing is logged.
        if (auto* execute = bridge.Find<HostBridge::ExecuteJavaScript>("ExecuteJavaScript"))
            execute(browserInstance.c_str(),
                    ("app.zqProxy.txnIdsEventFromZQ(\"" + JsonControlsEscaped(message) + "\")").c_str());
    } catch (...) {
    }
}

// Text that yields no number and numbers outside PET_NONE to PET_OTHER both become PET_SCANNED.
// The range is checked on the 64-bit value, before the cast: 4294967296 is refused here, whereas
// cut to 32 bits first it would turn into 0.
KWSPaymentEntryType EntryTypeOf(const TString& text) {
    std::string_view digits = text;
    const int64_t type = TakeInteger(digits).value_or(PET_SCANNED);
    return type >= PET_NONE && type <= PET_OTHER ? static_cast<KWSPaymentEntryType>(type) : PET_SCANNED;
}

// The write lock comes before the first change. Each setter runs only if the one before it
// succeeded, and Save only if all three did, so a refused value means that nothing is saved here.
HRESULT StoreCheckDetails(CTransaction& payment, const CArguments& arguments) {
    LockReturnInfoType lockInfo;
    HRESULT result = payment.AcquireWriteLock(&lockInfo);
    if (FAILED(result)) {
        ZQ_LOG_INFO("Failed to AcquireWriteLock on the transaction object \n");
        return result;
    }
    result = payment.SetEPaymentTxnID(TextArgument(arguments, "EPaymentTxnID"));
    if (SUCCEEDED(result))
        result = payment.SetPaymentEntryType(EntryTypeOf(TextArgument(arguments, "PaymentEntryType")));
    if (SUCCEEDED(result))
        result = payment.SetMerchantAccountNumber(TextArgument(arguments, "MerchantAccount_Number"));
    return FAILED(result) ? result : payment.Save();
}

}  // namespace

HRESULT CGetZQTransactionIDForRecNum::Run(const CArguments& arguments) const {
    constexpr PageChannel::Setup kSetup = {.command = "CGetZQTransactionIDForRecNum",
                                           .toolVersion = IPageBridgeTool::kWithBatches,
                                           .failure = kBridgeAssertion,
                                           .asserts = true};
    const TString recNum = TextArgument(arguments, "RecNum");
    const TransactionInfo info = ReadTransactionInfo(recNum, "");
    if (info.outcome == TransactionInfo::kNotOpened) ZQ_LOG_INFO("%s", kNotOpened);
    if (info.outcome == TransactionInfo::kNoId) ZQ_LOG_INFO("Failed to GenerateZQSDKTxnID \n");
    // Built whatever the outcome of the read, so the page gets a TransactionInfo element for a
    // record number that could not be opened too.
    const TString reply = Format(
        "<TransactionInfo><RecNum>%s</RecNum><View>%s</View><TxnID>%s</TxnID><Amount>%s</Amount></"
        "TransactionInfo>",
        XmlEscaped(recNum).c_str(), XmlEscaped(info.view).c_str(), info.txnId.c_str(), info.amount.c_str());

    return PageChannel::Open(kSetup, arguments, [&](const PageChannel& channel) {
        const auto deliver = [&] {
            channel.PassBrowserInstance();
            channel.Deliver(&IPageBridgeTool::SetTransactionInfo, &IPageBridgeClient::SetTransactionInfo,
                            reply);
        };
        // Comes before the result is checked: a failed lookup is delivered once, a successful one
        // twice.
        deliver();
        if (FAILED(info.result)) return info.result;
        // Pages rely on hearing of a found transaction again, this time under their feature name.
        channel.PassFeatureName();
        deliver();
        return info.result;
    });
}

HRESULT CGetExportableIDForZQName::Run(const CArguments& arguments) const {
    constexpr PageChannel::Setup kSetup = {.toolVersion = IPageBridgeTool::kWithBatches,
                                           .clientVersion = std::nullopt,
                                           .failure = kBridgeAssertion,
                                           .asserts = true};
    return PageChannel::Open(kSetup, arguments, [&](const PageChannel& channel) {
        // Clears the id first, so that one set for an earlier name cannot pass for the answer to
        // this one. An unknown name still ends in S_OK; only the empty text tells the page.
        channel.Tool().SetExportableID(_bstr_t("").Get());
        if (const std::optional<TString> id = ExportableIdOfName(TextArgument(arguments, "Name")))
            channel.Tool().SetExportableID(_bstr_t(id->view()).Get());
        return S_OK;
    });
}

HRESULT CGetTransactionIds::Run(const CArguments& arguments) const {
    const RecNum recNum = GetRecNumFromTxnID(TextArgument(arguments, "TransId"));
    ZQ_LOG_INFO("Executing GetTransactionIds - RecNum:%d", static_cast<int32_t>(recNum));

    TransactionRef transaction;
    const HRESULT result = OpenTransaction(recNum, transaction);
    TString message;
    if (SUCCEEDED(result) && transaction) {
        // The document number ends up in XML within a script string, so it is escaped for the
        // string here; CallPage adds only the escaping of control characters.
        message = ModifiedTxnXml(*transaction, *transaction->GetTransTag(),
                                 {.docNum = XmlControlsBlanked(EscapeJsonValue(transaction->GetDocNum()))});
        ZQ_LOG_INFO("Executing GetTransactionIds - strMessage:%s", message.c_str());
    }
    // Gives up the reference before the page's script runs. The script is called after a failed
    // open too, then with an empty message.
    transaction.reset();
    CallPage(TextArgument(arguments, "BrowserInstance"), message);
    return result;
}

HRESULT CUpdateOnlineCheckDetails::Run(const CArguments& arguments) const {
    const int32_t recNum = LeadingInt(TextArgument(arguments, "RecNum"));
    TransactionRef payment;
    HRESULT result = OpenTransaction(static_cast<RecNum>(recNum), payment);
    // Success without an object counts as failure as well, and E_FAIL then stands in for the
    // missing error code.
    if (FAILED(result) || !payment) {
        ZQ_LOG_INFO("%s", kNotOpened);
        return FAILED(result) ? result : E_FAIL;
    }
    result = StoreCheckDetails(*payment, arguments);
    // The form opens unless the page says otherwise: a missing ShowTxnForm counts as "Y", and "y"
    // will do. It opens only after a successful save, so it shows the stored details.
    if (FAILED(result) || !TextArgument(arguments, "ShowTxnForm", "Y").Equals("Y", Util::kIgnoreCase))
        return result;
    // For record 42 the command reads zqw:recvpmts?MasterRecordNumber=42.
    return ExecuteCommandInCurrentContext(
        CCommandAndArgs(Format("zqw:recvpmts?MasterRecordNumber=%d", recNum)));
}

HRESULT CLaunchInvoiceForm::Run(const CArguments& arguments) const {
    // Passed as a list, so that no value can add or replace an argument.
    const TString name = TextArgument(arguments, "Name");
    CArguments invoice;
    invoice.PutString("FundedTxnID", TextArgument(arguments, "FundedTxnID"));
    // A name without an exportable id is passed on as the page gave it.
    invoice.PutString("Name", ExportableIdOfName(name).value_or(name));
    invoice.PutString("Amount", TextArgument(arguments, "Amount"));
    return ExecuteCommandInCurrentContext(CCommandAndArgs("zqw:invoice", std::move(invoice)));
}
