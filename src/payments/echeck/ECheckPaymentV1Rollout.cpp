// Whether this company, on this installation, gets the e-check widget.
#include <algorithm>

#include "platform/host/Configuration.h"
#include "platform/host/Query.h"
#include "platform/shared/Numbers.h"
#include "src/payments/echeck/ECheckPaymentV1.h"
#include "src/support/Format.h"
#include "src/support/Log.h"

using Util::TString;

namespace {

constexpr const char* kIniSection = "DTAPPSHELL";
constexpr const char* kShownKey = "ECHECKWIDGET_SHOWN";

// Only the value 1 counts as on, so a 2 is off. The fallback stands for a missing key: 1 makes it
// on, 0 makes it off.
bool IsIniSwitchOn(const char* key, int32_t fallback) {
    return _UtilGetPrivateProfileInt(kIniSection, key, fallback, GetZQDataIniFileName()) == 1;
}

// Hands the decision back unchanged, so that a return statement can log its reason in the same
// step.
bool Decided(bool enabled, const TString& reason) {
    ZQ_LOG_INFO("type=IsEcheckWidgetEnabledByThrottling source=DTAppShell message=%s", reason.c_str());
    return enabled;
}

}  // namespace

bool ECheckPaymentV1::AdmitToWidget() {
    const bool enabled = IsEcheckWidgetEnabledByThrottling();
    // Once this is written, later calls are admitted before the transaction count is looked at, so
    // a company that grows past the threshold keeps the widget.
    if (enabled) CacheECheckWidgetShown();
    return enabled;
}

bool ECheckPaymentV1::IsEcheckWidgetEnabledByThrottling() {
    try {
        return DecideRollout();
    } catch (...) {
        // An exception counts as not admitted, which sends the user to the legacy browser instead
        // of failing the payment.
        LogError("IsECheckWidgetEnabled", "Exception in eCheck throttling");
        return false;
    }
}

// The first rule that applies decides, so the order is the precedence. The remote rules up to "all
// on" outrank the local ini switch, and that switch outranks the cached admission.
bool ECheckPaymentV1::DecideRollout() {
    // An absent setting comes back empty, which is not "0", so the widget stays off until the
    // configuration says otherwise.
    if (RemoteSetting(kSettings, "killECheckWidget") != "0")
        return Decided(false, "Either Quorl kill switch is ON or Quorl key unavailable");
    if (IsAuthIdInExceptionList()) {
        const bool enabled = Decided(false, "authID in exception list");
        TrackEvent("InQuorlExceptionList");
        return enabled;
    }
    if (RemoteSetting(kSettings, "allOnECheckWidget") == "1")
        return Decided(true, "Full throttling, all on new workflow");
    if (!IsIniSwitchOn("ECHECKWIDGET", 1)) {
        TrackEvent("DisabledByZqwIni");
        return Decided(false, "eCheck widget disabled in zqw.ini");
    }
    if (IsIniSwitchOn(kShownKey, 0))
        return Decided(true, "eCheck widget shown , therefore enabled by cached value");
    return DecideByTransactionCount();
}

// The companies with the most e-checks are the last to be moved.
bool ECheckPaymentV1::DecideByTransactionCount() {
    const std::string setting = RemoteSetting(kSettings, "txnCountHVC");
    if (setting.empty()) return Decided(false, "eCheck widget disabled as no txn count configured in Quorl");

    const int32_t threshold = LeadingInt(setting);
    const int32_t count = GetECheckTransactionCount();
    // The threshold itself is still admitted: with 50 configured, a count of 50 gets the widget
    // and 51 does not. A failed query counts as 0, which passes for a threshold of 0 or more.
    const bool enabled = count <= threshold;
    TrackEvent(enabled ? "EnabledByTransactionCount" : "DisabledByTransactionCount");
    // Support searches the logs for the misspelling.
    return Decided(enabled, Format("eCheck widget %s, txnCountInQuorl is %d, txnCountInDB is %d ",
                                   enabled ? "enbaled" : "disabled", threshold, count));
}

void ECheckPaymentV1::CacheECheckWidgetShown() {
    try {
        _UtilWritePrivateProfileString(kIniSection, kShownKey, "1", GetZQDataIniFileName());
        ZQ_LOG_INFO(
            "type=CacheECheckWidgetShown source=DTAppShell message=cached in ini as ECHECKWIDGET_SHOWN=1");
    } catch (...) {
        // The admission already made still stands. Only the memory of it is lost, so the next call
        // decides afresh.
        LogError("CacheECheckWidgetShown", "Exception in writing to ZQW.ini");
    }
}

bool ECheckPaymentV1::IsAuthIdInExceptionList() {
    TString list = RemoteSetting(kSettings, "exceptionList");
    // Spaces go before the split, so "123 : 456" yields "123" and "456". Items are compared whole,
    // and "12" would not match "123".
    list.TStringRemoveChar(' ', Util::kMatchCase);
    std::vector<TString> excluded;
    list.SplitTString(":", excluded);
    return std::find(excluded.begin(), excluded.end(), GetCompanyFileAuthId()) != excluded.end();
}

int32_t ECheckPaymentV1::GetECheckTransactionCount() {
    constexpr const char* kQuery = "GetECheckTransactionCount";
    // Logs the message and supplies the 0 that the caller returns.
    const auto failed = [](const char* message) {
        LogError(kQuery, message);
        return 0;
    };

    const auto query = Vorq::VorqFactory::GetVorqCannedObject(nullptr, kQuery);
    if (!ZQ_VERIFY(query) || !ZQ_VERIFY(query->ExecuteQuery().Succeeded()))
        return failed("executing Vorq query failed");
    std::unique_ptr<Vorq::ResultSet> rows;
    if (!ZQ_VERIFY(query->GetResultSet(rows).Succeeded()))
        return failed("executing Vorq query result set retrieval failed");
    if (!ZQ_VERIFY(rows)) return failed("executing Vorq query result set iterator failed");

    Vorq::Row* const row = rows->First();
    // A result without rows is an ordinary count of 0 and is not logged, unlike a row without a
    // column below.
    if (!row) return 0;
    const Vorq::Column* const count = row->First();
    return ZQ_VERIFY(count) ? count->GetInt() : failed("executing Vorq query failed");
}
