#include "src/pagedata/xml/ReconCommands.h"

#include "platform/host/Messages.h"
#include "platform/host/Preferences.h"
#include "src/commands/Arguments.h"
#include "src/pagedata/PageText.h"
#include "src/pagedata/xml/XmlReplies.h"
#include "src/support/Log.h"

using Util::TString;

namespace {

constexpr PageChannel::Setup kToolOnly = {.toolVersion = IPageBridgeTool::kIid,
                                          .clientVersion = std::nullopt};

// One run of a payment command, from its arguments to the three values that the page gets.
class PaymentsRun {
public:
    enum Generation { kFirst, kSecond };

    PaymentsRun(const CArguments& arguments, Generation generation) {
        const auto read = [&](const char* key, TString& text, DateType32& date) {
            return GetRequired(arguments, key, text) && SUCCEEDED(ConvertStringToDateType(text, date));
        };
        m_argumentsValid =
            read("ReconClearedPaymentsStartDate", m_clearedText, m_dates.clearedStart) &&
            read("ReconUnclearedPaymentsStartDate", m_dateText, m_dates.unclearedStart) &&
            (generation == kFirst || read("ReconPaymentsEndDate", m_endText, m_dates.end.emplace()));
    }

    HRESULT Build() {
        TString reply;
        const HRESULT result = m_argumentsValid ? Build(reply) : E_INVALIDARG;
        m_reply = _bstr_t(reply.view());
        return result;
    }

    template <class Bridge>
    HRESULT HandTo(Bridge& bridge) const {
        const PrefsTag* preferences = PrefGetPrefHandle();
        const bool useUndepositedFunds = preferences && preferences->GetUseUndepositedFundsAsDefault();
        return bridge.SetReconPaymentDataAndParams(m_reply.Get(), _bstr_t(m_dateText.view()).Get(),
                                                   useUndepositedFunds ? VARIANT_TRUE : VARIANT_FALSE);
    }

private:
    HRESULT Build(TString& reply) {
        ZQ_LOG_INFO("Executing CGetReconMerchantAccountPaymentsData - start date:%s ", m_clearedText.c_str());
        if (m_dates.end)
            ZQ_LOG_INFO("Executing CGetReconMerchantAccountPaymentsData - end date:%s ", m_endText.c_str());
        return BuildReconPaymentsXml(m_dates, reply, m_dateText);
    }

    bool m_argumentsValid = false;
    PaymentDates m_dates;
    TString m_clearedText;
    TString m_endText;
    TString m_dateText;  // The page's uncleared start, until the oldest uncleared payment replaces it.
    _bstr_t m_reply;
};

struct AccountArgument {
    const char* key;
    int16_t unknownText;  // In the host's string table.
    int32_t unknownMessage;
};
constexpr AccountArgument kBankAccount = {"ReconBankAccount", 1014, 15239};
constexpr AccountArgument kExpenseAccount = {"ReconExpenseAccount", 1015, 15240};

void ShowUnknownAccount(const AccountArgument& argument, TString name) {
    constexpr int16_t kHostTable = 1600;
    // The message is shown as markup.
    name.TStringReplaceAll("<", "&lt;", Util::kMatchCase);
    name.TStringReplaceAll(">", "&gt;", Util::kMatchCase);
    TString text;
    text.LoadStringA(GetZQWinInstance(), kHostTable, argument.unknownText);
    text.TStringReplaceAll("%s", name.c_str(), Util::kMatchCase);

    ActMsgText message;
    text.view().copy(message.text, sizeof message.text - 1);
    ZQActionMessageO(ZQ_HERE, GetZQWinInstance(), argument.unknownMessage, &message);
}

// An unknown name leaves the page with the empty reply, and is told to the user.
bool FindAccount(const PageChannel& channel, const AccountArgument& argument, const TString& name,
                 CAccnt& account) {
    if (account.StringToItem(name.c_str()) != 0) return true;
    ZQ_LOG_ERROR("Invalid %s ZQCommand argument", argument.key);
    channel.Tool().put_ReconFeeData(_bstr_t("").Get());
    ShowUnknownAccount(argument, name);
    return false;
}

struct DateRangeCommand {
    PageChannel::Setup setup;
    const char* startKey;
    const char* endKey;
    HRESULT (*build)(const TString& start, const TString& end, TString& reply);
    PageChannel::ToolMethod toTool;
    PageChannel::ClientMethod toClient;
};

HRESULT RunDateRange(const DateRangeCommand& command, const CArguments& arguments) {
    TString start, end;
    const bool given =
        GetRequired(arguments, command.startKey, start) && GetRequired(arguments, command.endKey, end);
    return PageChannel::Open(command.setup, arguments, [&](const PageChannel& channel) {
        if (!given) return E_INVALIDARG;
        ZQ_LOG_INFO("Executing %s - start date:%s  end date:%s", command.setup.command, start.c_str(),
                    end.c_str());
        TString reply;
        if (const HRESULT result = command.build(start, end, reply); FAILED(result)) return result;
        channel.PassBrowserAndFeature();
        channel.Deliver(command.toTool, command.toClient, reply);
        return S_OK;
    });
}

// Reads all four arguments, so that the log names every bad one.
bool ReadEInvoiceRequest(const CArguments& arguments, EInvoiceRequest& request) {
    bool allValid = true;
    const auto check = [&](const char* key, bool valid) {
        if (!valid)
            ZQ_LOG_INFO("Invalid paramter %s for method   CGetEInvoicedTransactionsForRecon::Execute \n",
                        key);
        allValid &= valid;
    };
    const auto readDate = [&](const char* key, DateType32& date) {
        check(key, SUCCEEDED(ConvertStringToDateType(TextArgument(arguments, key), date)));
    };
    const auto readInt = [&](const char* key, int32_t& value) { check(key, arguments.GetInt(key, value)); };
    readDate("EInvoicedStartDate", request.start);
    readDate("EInvoicedEndDate", request.end);
    readInt("EInvoicedStartingRecNum", request.afterRecNum);
    readInt("EInvoicedMaxRecords", request.maxRecords);
    return allValid;
}

}  // namespace

HRESULT CGetReconMerchantAccountPaymentsData::Run(const CArguments& arguments) const {
    PaymentsRun run(arguments, PaymentsRun::kFirst);
    return PageChannel::Open(kToolOnly, arguments, [&](const PageChannel& channel) {
        const HRESULT built = run.Build();
        const HRESULT handed = run.HandTo(channel.Tool());
        if (SUCCEEDED(handed)) return built;
        ZQ_LOG_ERROR("CPageBridgeTool::SetReconPaymentDataAndParams() failed - hr = 0x%X", handed);
        return FAILED(built) ? built : handed;
    });
}

HRESULT CGetReconMerchantAccountPaymentsData2::Run(const CArguments& arguments) const {
    constexpr PageChannel::Setup kSetup = {"CGetReconMerchantAccountPaymentsData2", IPageBridgeTool::kIid};
    PaymentsRun run(arguments, PaymentsRun::kSecond);
    return PageChannel::Open(kSetup, arguments, [&](const PageChannel& channel) {
        const HRESULT built = run.Build();
        channel.PassBrowserAndFeature();
        run.HandTo(channel.Tool());
        ThrowIfFailed(run.HandTo(channel.Client()));
        return built;
    });
}

HRESULT CGetReconMerchantAccountFeesData::Run(const CArguments& arguments) const {
    TString bankName, expenseName, start;
    const bool given = GetRequired(arguments, kBankAccount.key, bankName) &&
                       GetRequired(arguments, kExpenseAccount.key, expenseName) &&
                       GetRequired(arguments, "ReconFeesStartDate", start);
    return PageChannel::Open(kToolOnly, arguments, [&](const PageChannel& channel) {
        if (!given) return E_INVALIDARG;
        ZQ_LOG_INFO("Executing CGetReconMerchantAccountFeesData - bank:%s expense:%s  start date:%s ",
                    bankName.c_str(), expenseName.c_str(), start.c_str());
        CAccnt bank, expense;
        if (!FindAccount(channel, kBankAccount, bankName, bank) ||
            !FindAccount(channel, kExpenseAccount, expenseName, expense))
            return E_INVALIDARG;

        TString reply;
        HRESULT result = GetReconFeeDataFromZanquill(bank.GetRecNum(), expense.GetRecNum(), start, reply);
        if (FAILED(result)) return result;
        result = channel.Tool().put_ReconFeeData(_bstr_t(reply.view()).Get());
        if (SUCCEEDED(result)) return S_OK;
        ZQ_LOG_ERROR("CPageBridgeTool::put_ReconFeeData() failed - hr = 0x%X", result);
        return result;
    });
}

HRESULT CGetReconMerchantAccountFeesData2::Run(const CArguments& arguments) const {
    return RunDateRange({.setup = {"CGetReconMerchantAccountFeesData2", IPageBridgeTool::kIid},
                         .startKey = "ReconFeesStartDate",
                         .endKey = "ReconFeesEndDate",
                         .build = GetReconFeeDataFromZanquill2,
                         .toTool = &IPageBridgeTool::put_ReconFeeData,
                         .toClient = &IPageBridgeClient::SetReconFeeData},
                        arguments);
}

HRESULT CGetReconMerchantAccountBatchData::Run(const CArguments& arguments) const {
    return RunDateRange({.setup = {.command = "CGetReconMerchantAccountBatchData",
                                   .toolVersion = IPageBridgeTool::kWithBatches,
                                   .failure = "Unable to set ReconBatchData interface - hr"},
                         .startKey = "ReconBatchStartDate",
                         .endKey = "ReconBatchEndDate",
                         .build = GetReconBatchDataFromZanquill,
                         .toTool = &IPageBridgeTool::put_ReconBatchData,
                         .toClient = &IPageBridgeClient::SetReconBatchData},
                        arguments);
}

HRESULT CGetEInvoicedTransactionsForRecon::Run(const CArguments& arguments) const {
    constexpr PageChannel::Setup kSetup = {
        .command = "CGetEInvoicedTransactionsForRecon",
        .toolVersion = IPageBridgeTool::kWithCustomerList,
        .failure = "Error accessing PAGEBRIDGETOOLLib interface - hRetValue",
        .asserts = true};
    EInvoiceRequest request;
    TString reply;
    const HRESULT built = ReadEInvoiceRequest(arguments, request)
                              ? BuildEInvoicedTransactionsXml(request, reply)
                              : E_INVALIDARG;
    return PageChannel::Open(kSetup, arguments, [&](const PageChannel& channel) {
        if (FAILED(built)) return built;
        channel.PassBrowserAndFeature();
        channel.Deliver(&IPageBridgeTool::SetEInvoicedTransactions,
                        &IPageBridgeClient::SetEInvoicedTransactions, reply);
        return S_OK;
    });
}
