#include "src/support/PexUtils.h"

#include <algorithm>
#include <iterator>

#include "platform/host/Commands.h"
#include "platform/host/Configuration.h"
#include "platform/host/Edition.h"
#include "platform/host/Store.h"
#include "platform/host/TempFolder.h"
#include "platform/shared/WideText.h"
#include "platform/windows/Files.h"
#include "platform/windows/Guid.h"
#include "platform/windows/LocalMemory.h"
#include "src/support/Log.h"

using Util::TString;

namespace {

// Without its braces; nothing on failure.
std::optional<std::string> NewGuidText() {
    GUID guid;
    if (FAILED(CoCreateGuid(&guid))) {
        ZQ_LOG_ERROR("PEX_GetTempUniqueFilePath: Error : Unable to Create GUID ");
        return std::nullopt;
    }
    WCHAR wide[150];
    if (StringFromGUID2(guid, wide, std::size(wide)) == 0) {
        ZQ_LOG_ERROR("PEX_GetTempUniqueFilePath: Error : Unable to convert the GUID to string ");
        return std::nullopt;
    }
    const std::string braced = Narrow(wide);
    if (braced.empty()) {
        ZQ_LOG_ERROR("PEX_GetTempUniqueFilePath: Error : Failed in WideCharToMultiByte ");
        return std::nullopt;
    }
    return braced.substr(1, braced.size() - 2);
}

// When the first try fails, asks the host for access to the temporary folder and tries once more.
bool CreateTempSubfolder(const char* folder) {
    if (CreateDirectoryA(folder, nullptr)) return true;
    ZQ_LOG_INFO(
        "PEX_GetTempUniqueFilePath: Trying for Temp folder access as Not able to create GUID folder with "
        "error %d",
        GetLastError());

    bool granted = false;
    if (!FileSystem::GiveFullAccessToTempFolder(granted, true) || !granted) {
        ZQ_LOG_ERROR(
            "PEX_GetTempUniqueFilePath: No permission to temp folder and unable to create GUID folder %s ",
            folder);
        return false;
    }
    if (CreateDirectoryA(folder, nullptr)) return true;
    ZQ_LOG_ERROR("PEX_GetTempUniqueFilePath: Unable to create GUID folder %s with error: %d ", folder,
                 GetLastError());
    return false;
}

// Part of a file's name can come from the service.
std::string PlainFileName(std::string name) {
    const auto isUnsafe = [](unsigned char c) {
        return c == '/' || c == '\\' || c == ':' || c < ' ' || c == 0x7F;
    };
    std::replace_if(name.begin(), name.end(), isUnsafe, '_');
    return name;
}

bool IsPexFeatureEnabled(const char* key) {
    return KillSwitchHelper::getInstance().IsFeatureEnabled("PEX", key);
}

std::string DashboardSetting(const char* key) {
    std::string value;
    NudgeConfig::GetNudgeConfigValue("FTUDashboard", key, value);
    return value;
}

}  // namespace

int MapPaymentMethodsCode(int option) {
    switch (option) {
        case 0: return PaymentMethodsCode::kDisabled;
        case 1: return PaymentMethodsCode::kBank;
        case 2: return PaymentMethodsCode::kCard;
        default: return PaymentMethodsCode::kBankAndCard;
    }
}

TString PaymentMethodsToText(int code) {
    switch (code) {
        case PaymentMethodsCode::kBank: return "BANK";
        case PaymentMethodsCode::kDisabled: return "DISABLE";
        case PaymentMethodsCode::kCard: return "CARD";
        default: return "BANK_CARD";
    }
}

std::optional<Util::Status> PexUtils::ReadCompanyFileAuthId(TString& authId) {
    DBMgr::IDBFileMgr* const file = DBMgr::DBManager::GetActiveFileMgr();
    if (!file) return std::nullopt;
    return file->GetAuthId(authId);
}

TString PexUtils::GetCompanyFileAuthId(const char* caller) {
    try {
        TString authId;
        const std::optional<Util::Status> status = ReadCompanyFileAuthId(authId);
        if (status && status->Failed())
            ZQ_LOG_ERROR("%s::GetCompanyFileAuthId: Could not get AuthId from DB", caller);
        return authId;
    } catch (...) {
        ZQ_LOG_ERROR("%s::GetCompanyFileAuthId: Encountered Exception", caller);
        return {};
    }
}

bool GetTempUniqueFilePath(TString& name) {
    try {
        const std::optional<std::string> guid = NewGuidText();
        if (!guid) return false;
        const TString temp =
            Util::ReDirectFile::GetReDirectFileInstance().GetDirectoryFromId(Util::ReDirectFile::kTemporary);
        const TString folder = temp + "ZQDT_Payments_" + *guid;
        if (!CreateTempSubfolder(folder.c_str())) return false;
        name = folder + "\\" + PlainFileName(name.str());
        return true;
    } catch (...) {
        ZQ_LOG_ERROR(
            "PEX_GetTempUniqueFilePath: Error: Issue while setting up the output path with the unique GUID "
            "dir ");
        return false;
    }
}

bool IsStoreCardConsentFeatureEnabled() {
    return IsPexFeatureEnabled("StoreCardConsentFeature");
}

bool IsTxnBasedRefundFeatureEnabled() {
    return IsPexFeatureEnabled("TxnBasedRefundFeature");
}

bool IsDebugSwitchOn(const char* key) {
    return _UtilGetPrivateProfileInt("Debugging", key, 0, GetZQDataIniFileName()) == 1;
}

bool IsOnlineCustomerSaveEnabled() {
    return !IsDebugSwitchOn("BeforePciStreamlining") && !IsDebugSwitchOn("BeforeOnlineCustomerSave");
}

bool IsEntryLevelFlavor() {
    const Util::TString flavor = LicenseUtility::GetFlavor();
    return flavor.Equals("starter", Util::kIgnoreCase) || flavor.Equals("starterplus", Util::kIgnoreCase);
}

HRESULT LaunchFTUDashboard(const TString& accessPoint) {
    CArguments arguments;
    arguments.PutString("accessPoint", accessPoint);
    arguments.PutString("launchUrl", DashboardSetting("BaseUrl") + DashboardSetting(accessPoint.c_str()));
    return ExecuteCommand(CCommandAndArgs("zqw:ftudashboard", std::move(arguments)));
}

char* CopyToLocalAlloc(const TString& text) {
    const std::string_view characters = text.view();
    auto* const copy = static_cast<char*>(LocalAlloc(LPTR, characters.size() + 1));
    if (copy) characters.copy(copy, characters.size());
    return copy;
}
