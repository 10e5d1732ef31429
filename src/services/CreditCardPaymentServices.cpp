// Which payment features the company may use. Every answer comes from the host's present values.
#include <algorithm>

#include "platform/host/MessageChannel.h"
#include "platform/host/Names.h"
#include "platform/host/Preferences.h"
#include "platform/host/Profile.h"
#include "src/payments/CreditCardPayment.h"
#include "src/services/PaymentServicesCDS.h"
#include "src/services/ServiceCodes.h"
#include "src/support/Components.h"
#include "src/support/Log.h"

using Util::TString;

namespace {

// IsSubscribed compares against this text and MakePEXActive writes it, so changing it also changes
// how already stored values are read.
constexpr const char* kActive = "active";

// What GetValue returns is not looked at: a status left empty or of another type simply fails the
// VT_BSTR test and counts as not subscribed. A pending service counts as much as an active one.
bool IsSubscribed(const char* serviceCode) {
    _variant_t status;
    CProfileManager::Create()->GetValue(ServiceStatusName(serviceCode).c_str(), &status);
    // Compared without a new BSTR, whose allocation could throw into the layout of a form.
    return status.vt == VT_BSTR && (status.ToText() == kActive || status.ToText() == "pending");
}

// Whether a delivered message of this name says "False". Throws when the message component fails.
bool IsSwitchedOff(std::string_view messageName) {
    constexpr int32_t kLookupFlags = 256;
    const auto channel = CreateComponentByClsid(CLSID_MessageChannel).As<IMessageChannel>();
    // Thrown as a _com_error so that a missing interface reaches the same handlers in UseNewRecon
    // and UseNewReconPaymentsType as a failed call.
    if (!channel) throw _com_error(E_NOINTERFACE);

    int32_t handle = 0;
    // A failed lookup means that nothing is switched off, so a feature stays on until a message
    // says otherwise. Later failures throw instead, and the callers log them.
    if (FAILED(channel->FindMessageInCategory(_bstr_t(messageName).Get(), _bstr_t("Information").Get(),
                                              kLookupFlags, &handle)))
        return false;
    ComPtr<IMessage> message;
    ThrowIfFailed(channel->GetMessage(handle, message.Receive()));
    _bstr_t text;
    ThrowIfFailed(message->get_Body(text.Receive()));
    return TString(text.Narrow()).Equals("False", Util::kIgnoreCase);
}

// True only when the preferences exist, which is why CanXsellPEXGivenHomeCurrency may use the
// handle without testing it again.
bool UsesMultiCurrency() {
    const PrefsTag* const preferences = PrefGetPrefHandle();
    return preferences && preferences->GetUseMultiCurrency();
}

bool IsUsDollar(const CCurrency& currency) {
    return Util::CompareStrings(currency.GetCode(), "USD", Util::kIgnoreCase) == Util::kEqual;
}

}  // namespace

bool CreditCardPayment::UserHasPEX() {
    return IsSubscribed(ServiceCode::kCard);
}

bool CreditCardPayment::UserHasTerminalDownload() {
    return IsSubscribed(ServiceCode::kTerminalDownload);
}

bool CreditCardPayment::UserHasCheckScanService() {
    return IsSubscribed(ServiceCode::kScannedChecks);
}

bool CreditCardPayment::UserHasKeyEnterCheckService() {
    return IsSubscribed(ServiceCode::kKeyEnteredChecks);
}

bool CreditCardPayment::UserHasPEXSwipe() {
    const PMServiceStatus status = CProfileManagerHelper::GetServiceStatus("PEXSwipe");
    return status == PMServiceStatus::kPending || status == PMServiceStatus::kActive;
}

// An approved migration settles the answer alone. Otherwise all three services must be subscribed:
// with cards active, key-entered checks pending and scanned checks absent, the result is false.
bool CreditCardPayment::UserHasSPA() {
    Util::Variant migration;
    PaymentServicesCDS::QueryUserSPAStatus(migration);
    return migration.GetString().Equals("approved", Util::kIgnoreCase) ||
           (UserHasPEX() && UserHasKeyEnterCheckService() && UserHasCheckScanService());
}

// One suitable child account is enough. Without children any_of is false.
bool CreditCardPayment::UserHasPOSMS() {
    const std::vector<RecNum> children = CAccnt(SpecialAccountTypeType::kUndepositedFunds).GetChildren();
    return std::any_of(children.begin(), children.end(),
                       [](RecNum child) { return IsValidPOSMerchantAccount(CAccnt(child)); });
}

bool CreditCardPayment::IsValidPOSMerchantAccount(const CAccnt& account) {
    return account.IsValid() && ValidateBankNumberForPOS(account.GetBankNumber());
}

// Only the length is tested, not the characters: 15 and 16 pass, 14 and 17 do not.
bool CreditCardPayment::ValidateBankNumberForPOS(TString number) {
    constexpr size_t kShortestMerchantNumber = 15;
    constexpr size_t kLongestMerchantNumber = 16;
    return number.GetLength() >= kShortestMerchantNumber && number.GetLength() <= kLongestMerchantNumber;
}

// A pending or absent status is overwritten with active. The early return spares the write when
// nothing would change.
void CreditCardPayment::MakePEXActive() {
    if (CProfileManagerHelper::GetServiceStatus(ServiceCode::kCard) == PMServiceStatus::kActive) return;
    CProfileManagerHelper::SetValue(ServiceStatusName(ServiceCode::kCard).c_str(), _variant_t(kActive), true);
}

// Off only when a message says "False". Any exception is logged and ends in true, so nothing is
// thrown to the caller.
bool CreditCardPayment::UseNewRecon() {
    try {
        return !IsSwitchedOff("PaymentsEnableNewRecon");
    } catch (const _com_error&) {
        ZQ_LOG_ERROR("COM errors found while accessing OCD object");
    } catch (...) {
        ZQ_LOG_ERROR("Errors found while reading OCD messages");
    }
    return true;
}

// An empty name skips the lookup. After a failure, or when no message switches the type off, the
// name itself decides: "EnableNewReconTDPayments" gives false whatever its message says, and other
// names give true.
bool CreditCardPayment::UseNewReconPaymentsType(const TString& name) {
    constexpr const char* kFailure =
        "Unrecoverable Error : Filename=creditcardpaymentex, Methoname=UseNewReconPaymentsType";
    try {
        if (!name.IsEmpty() && IsSwitchedOff(name)) return false;
    } catch (const _com_error& error) {
        ZQ_LOG_ERROR("%s, ErrorCode=%08x, ErrorMessage=%s", kFailure, static_cast<uint32_t>(error.Error()),
                     error.ErrorMessage());
    } catch (...) {
        ZQ_LOG_ERROR("%s", kFailure);
    }
    return !name.Equals("EnableNewReconTDPayments", Util::kIgnoreCase);
}

// The home currency matters only with multi-currency on. A company that keeps its books in EUR
// then gets false.
bool CreditCardPayment::CanXsellPEXGivenHomeCurrency() {
    if (!UsesMultiCurrency()) return true;
    const CCurrency homeCurrency = PrefGetPrefHandle()->GetHomeCurrency();
    ZQ_VERIFY(homeCurrency.IsValid());
    return IsUsDollar(homeCurrency);
}

// An invalid customer passes, since there is no currency to hold against it. With multi-currency
// on, a USD customer passes and a CAD customer does not.
bool CreditCardPayment::CanProcessGivenCustomer(const CName& customer) {
    if (!UsesMultiCurrency() || !customer.IsValid()) return true;
    const CCurrency txnCurrency = customer.GetCurrency();
    ZQ_VERIFY(txnCurrency.IsValid());
    return IsUsDollar(txnCurrency);
}
