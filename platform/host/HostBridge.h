// The exports of the bridge library, which is loaded by name. Each type bears the name of its export.
#pragma once

#include <string>

#include "platform/windows/Automation.h"

namespace HostBridge {

inline constexpr const char* kLibrary = "HostBridge.DLL";

// Only the low byte of the result says whether the user is signed in.
using SignInUsingPaymentsIdentity = int32_t(int32_t showDialog);
// Null, or a text that the caller frees with LocalFree.
using GetURLFromConfig = char*(const char* name, const char* group, const char* key);
// Gives 0 and the service's JSON answer in `result`, or another number and the reason in `error`.
using voidPayment = int32_t(std::string body, std::string headers, std::string transactionId,
                            std::string* result, std::string* error);
// May be called from any thread.
using UpdatePaymentsReceiptToPayAPI = bool(BSTR path, BSTR transactionId, BSTR authId);
using ExecuteJavaScript = void(const char* browserInstanceId, const char* script);
using launchFundingSupport = HRESULT(const char* source, const char* track, const char* loanType);

// The account migration. Both checks answer later, from the engine's own thread.
using StartSPAMigrationEligibilityCheck = bool();
using StartSPAMigrationCheck = bool();
using CancelSPAUpgradeProcess = void();
using SPAEngineCleanUp = void();
using GetZQMainWindow = HWND();
// Both texts may be null, and stay the bridge's.
using GetRealmId = const char*();
using GetQuorrelSettingsFor = const char*(const char* name);

}  // namespace HostBridge
