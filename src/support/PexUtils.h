// Small services that several parts of the component share. None keeps state.
#pragma once

#include <optional>

#include "platform/host/Status.h"
#include "platform/shared/TString.h"

// The ways in which a customer may pay a payment link.
namespace PaymentMethodsCode {
inline constexpr int kBank = 1;
inline constexpr int kDisabled = 2;
inline constexpr int kBankAndCard = 3;
inline constexpr int kCard = 4;
}  // namespace PaymentMethodsCode

// From the company's e-invoice payment option to a PaymentMethodsCode.
int MapPaymentMethodsCode(int option);
Util::TString PaymentMethodsToText(int code);

namespace PexUtils {

// The one reader of the open company file's authorisation id. Gives nothing without an open file.
// Logs nothing and lets the host's exceptions pass.
std::optional<Util::Status> ReadCompanyFileAuthId(Util::TString& authId);

// The id, or the empty text. Never throws; a failure is logged under the name of the calling class.
Util::TString GetCompanyFileAuthId(const char* caller = "PexUtils");

}  // namespace PexUtils

// Makes a new folder in the host's temporary folder and turns the file name into a path inside it.
// Characters that could lead out of the folder become "_". On failure `name` stays as it is.
bool GetTempUniqueFilePath(Util::TString& name);

bool IsStoreCardConsentFeatureEnabled();
bool IsTxnBasedRefundFeatureEnabled();
// Whether the key in the section "Debugging" of the data INI file is 1.
bool IsDebugSwitchOn(const char* key);
// True unless a debugging switch keeps customers' cards from going to the payment service.
bool IsOnlineCustomerSaveEnabled();
bool IsEntryLevelFlavor();

// Opens the first-time-use dashboard and returns the host command's result.
HRESULT LaunchFTUDashboard(const Util::TString& accessPoint);

// A copy that the caller frees with LocalFree; null when memory is exhausted.
char* CopyToLocalAlloc(const Util::TString& text);
