#include "src/lifecycle/reminders/KwsInProductDiscoveryState.h"

#include <optional>

#include "platform/host/Preferences.h"
#include "platform/host/Resources.h"
#include "platform/host/SystemEvents.h"
#include "platform/host/ValueStores.h"
#include "src/commands/Arguments.h"
#include "src/lifecycle/XSellKeys.h"
#include "src/module/Module.h"
#include "src/payments/CreditCardPayment.h"
#include "src/support/Guarded.h"

using Util::TString;

namespace {

// Persisted keys and values: their spelling must stay.
namespace Key {
constexpr const char* kProgress = "KwsIpd.InterviewProgress";
constexpr const char* kPaymentCategories = "KwsIpd.PaymentCategories";
constexpr const char* kPage = "KwsIpd.InterviewPage";
constexpr const char* kNewCompany = "KwsIpd.NewCompany";
constexpr const char* kAskedForFees = "KwsIpd.AskedForFeesDetails";
constexpr const char* kAskedForWorkflow = "KwsIpd.AskedForWorkflowDetails";
constexpr const char* kScanCheckProspect = "KwsIpd.ScanCheckProspect";
constexpr const char* kKeyCheckProspect = "KwsIpd.KeyCheckProspect";
constexpr const char* kCurrencyOk = "KwsIpd.CurrencyOkForZqmsUpsell";
}  // namespace Key

constexpr const char* kBegan = "began";
constexpr const char* kConsented = "consented";
constexpr const char* kDeclined = "declined";
constexpr const char* kDelayed = "delayed";

constexpr struct {
    const char* argument;
    const char* key;
} kProspectSelections[] = {
    {"ccprospect", XSellKey::kCardProspect},
    {"scancheckprospect", Key::kScanCheckProspect},
    {"keycheckprospect", Key::kKeyCheckProspect},
};

// The host's texts that say under which key, and with which value, it marks a new company.
constexpr int16_t kNewCompanyMarkTable = 14431;
constexpr int16_t kNewCompanyMarkKey = 1;
constexpr int16_t kNewCompanyMarkValue = 2;

void Store(const char* key, const _variant_t& value) {
    if (auto* cache = CGlobalValueCache::GetCache()) cache->SetValue(key, value);
}

std::optional<_variant_t> Stored(const char* key) {
    const auto* cache = CGlobalValueCache::GetCache();
    _variant_t value;
    if (!cache || FAILED(cache->GetValue(key, &value))) return std::nullopt;
    return value;
}

void FillStringInternal(const char* key, TString& text) {
    if (const auto value = Stored(key)) text = value->ToText();
}

bool GetProperty(const char* key) {
    const auto value = Stored(key);
    if (!value) return false;
    // Automation reads these two words as flags, though not as numbers.
    const TString text = value->ToText();
    if (text.Equals("False", Util::kIgnoreCase)) return false;
    return text.Equals("True", Util::kIgnoreCase) || value->ToLong() != 0;
}

TString Progress() {
    TString progress;
    KwsInProductDiscoveryState::FillStringWithInterviewProgress(progress);
    return progress;
}

template <class Enum>
Enum EnumArgument(const CArguments& arguments, const char* key, Enum fallback) {
    int32_t value = fallback;
    arguments.GetInt(key, value);
    return static_cast<Enum>(value);
}

class CNotifyInterestingToKwsIpdState final : public CNotify<CNotifyDataOpenSystem>,
                                              public CNotify<CNotifyOpenSystemFinish>,
                                              public CNotify<CNotifyDataPrefsChanged> {
public:
    void OnNotify(const CNotifyDataOpenSystem* opening) override {
        if (opening && opening->BrandNewSystem())
            Guarded(kEntry, KwsInProductDiscoveryState::HandleNewCompanyCreated);
    }
    void OnNotify(const CNotifyOpenSystemFinish*) override { Guarded(kEntry, RecordCurrency); }
    void OnNotify(const CNotifyDataPrefsChanged*) override { Guarded(kEntry, RecordCurrency); }

private:
    static constexpr const char* kEntry = "CNotifyInterestingToKwsIpdState::OnNotify";

    static void RecordCurrency() {
        KwsInProductDiscoveryState::UpdateIpdStateInternal(Key::kCurrencyOk,
                                                           CreditCardPayment::CanXsellPEXGivenHomeCurrency());
    }
};

CNotifyInterestingToKwsIpdState s_listener;

}  // namespace

void KwsInProductDiscoveryState::UpdateGivenIncomingEvent(const CArguments& arguments) {
    switch (EnumArgument(arguments, "event", kNoEvent)) {
        case kGotPaymentCategories: return HandleGotKwsPaymentCategories(TextArgument(arguments, "methods"));
        case kGotNoPaymentCategories:
            return HandleGotNoKwsPaymentCategories(TextArgument(arguments, "methods"));
        case kAskedForDetails: return HandleAskedForDetails(EnumArgument(arguments, "details", kNoDetails));
        case kDeclinedApplication: return HandleDeclinedApplication();
        case kDelayedApplication: return HandleDelayedApplication();
        case kSaveSelections: return HandleSaveSelections(arguments);
        case kSavePage: return HandleSavePage(TextArgument(arguments, "page"));
        default: return;
    }
}

void KwsInProductDiscoveryState::UpdateGivenInternalEvent(IpdEvent event) {
    switch (event) {
        case kNewCompanyCreated: return HandleNewCompanyCreated();
        case kConsentedToInterview: return HandleConsentedToInterview();
        case kDeclinedApplication: return HandleDeclinedApplication();
        case kBeganApplication: return HandleBeganApplication();
        default: return;
    }
}

void KwsInProductDiscoveryState::HandleNewCompanyCreated() {
    UpdateIpdStateInternal(Key::kNewCompany, true);
}

void KwsInProductDiscoveryState::HandleConsentedToInterview() {
    UpdateIpdStateInternal(Key::kProgress, kConsented);
}

void KwsInProductDiscoveryState::HandleGotKwsPaymentCategories(const TString& categories) {
    UpdateIpdStateInternal(Key::kPaymentCategories, categories.c_str());
    UpdateIpdStateInternal(XSellKey::kCardProspect, true);
    UpdateIpdStateInternal(XSellKey::kCardsAccepted, true);
}

void KwsInProductDiscoveryState::HandleGotNoKwsPaymentCategories(const TString& categories) {
    UpdateIpdStateInternal(Key::kPaymentCategories, categories.c_str());
    HandleDeclinedApplication();
}

void KwsInProductDiscoveryState::HandleAskedForDetails(IpdDetailsCategory category) {
    if (category == kFees) UpdateIpdStateInternal(Key::kAskedForFees, true);
    if (category == kWorkflow) UpdateIpdStateInternal(Key::kAskedForWorkflow, true);
}

void KwsInProductDiscoveryState::HandleDeclinedApplication() {
    UpdateIpdStateInternal(Key::kProgress, kDeclined);
}

void KwsInProductDiscoveryState::HandleDelayedApplication() {
    UpdateIpdStateInternal(Key::kProgress, kDelayed);
}

void KwsInProductDiscoveryState::HandleBeganApplication() {
    UpdateIpdStateInternal(Key::kProgress, kBegan);
}

void KwsInProductDiscoveryState::HandleSaveSelections(const CArguments& arguments) {
    if (TString selection; arguments.GetString("selection", selection))
        UpdateIpdStateInternal(Key::kPaymentCategories, selection.c_str());
    for (const auto& [argument, key] : kProspectSelections)
        if (bool isProspect = false; arguments.GetBool(argument, isProspect))
            UpdateIpdStateInternal(key, isProspect);
}

void KwsInProductDiscoveryState::HandleSavePage(const TString& page) {
    UpdateIpdStateInternal(Key::kPage, page.c_str());
}

void KwsInProductDiscoveryState::UpdateIpdStateInternal(const char* key, const char* text) {
    Store(key, _variant_t(text ? text : ""));
}

void KwsInProductDiscoveryState::UpdateIpdStateInternal(const char* key, bool flag) {
    Store(key, _variant_t(flag));
}

void KwsInProductDiscoveryState::FillStringWithInterviewProgress(TString& text) {
    FillStringInternal(Key::kProgress, text);
}

void KwsInProductDiscoveryState::FillStringWithPaymentMethodsForServer(TString& text) {
    FillStringInternal(Key::kPaymentCategories, text);
}

void KwsInProductDiscoveryState::FillStringWithStartingPageForServer(TString& text) {
    FillStringInternal(Key::kPage, text);
}

bool KwsInProductDiscoveryState::IsUserCreditCardProspect() {
    return GetProperty(XSellKey::kCardProspect);
}

bool KwsInProductDiscoveryState::IsUserScanCheckProspect() {
    return GetProperty(Key::kScanCheckProspect);
}

bool KwsInProductDiscoveryState::IsUserKeyCheckProspect() {
    return GetProperty(Key::kKeyCheckProspect);
}

bool KwsInProductDiscoveryState::IsNewCompany() {
    TString key;
    key.LoadStringA(GetZQWinInstance(), kNewCompanyMarkTable, kNewCompanyMarkKey);
    TString mark;
    mark.LoadStringA(GetZQWinInstance(), kNewCompanyMarkTable, kNewCompanyMarkValue);
    const auto value = Stored(key.c_str());
    return value && *value == _variant_t(mark.c_str());
}

bool KwsInProductDiscoveryState::ShouldStartPaymentMethodsInterview() {
    return Progress() == kConsented;
}

bool KwsInProductDiscoveryState::ShouldRejoinPaymentMethodsInterview() {
    const TString progress = Progress();
    return progress != kDeclined && progress != kBegan;
}

bool KwsInProductDiscoveryState::ShouldRecommendPaymentMethodsInterview() {
    const TString progress = Progress();
    return IsNewCompany() && progress != kConsented && progress != kDelayed && progress != kDeclined &&
           progress != kBegan;
}

UpdateKwsIpdStateGivenEventCommand::UpdateKwsIpdStateGivenEventCommand()
    : ZQCommand(GetPEXInstance(), "update_kws_ipd_state") {}

HRESULT UpdateKwsIpdStateGivenEventCommand::Execute(const CArguments& arguments, const ZQCommandMap*) const {
    KwsInProductDiscoveryState::UpdateGivenIncomingEvent(arguments);
    return S_OK;
}
