/*
 * Answers requests for the "PaymentServices." context values and reports a selection of them as
 * usage events. InitComponent creates the single instance and registers it with the context
 * manager; UninitComponent undoes both in reverse order. GetValue strips the prefix, looks the
 * name up in a table and runs the query listed there. OnNotify obtains its figures through
 * GetValue as well, except for the Paaf pair, so a name that it reports must also stand in the
 * table.
 */
#include "src/services/PaymentServicesCDS.h"

#include <initializer_list>

#include "platform/host/EntryForms.h"
#include "src/lifecycle/discovery/DoYouAcceptPopup.h"
#include "src/pagedata/json/PaymentLinksNative.h"
#include "src/services/ContextValues.h"
#include "src/support/Format.h"
#include "src/support/ProcessState.h"
#include "src/support/UsageTracking.h"

using Util::TString;
using Util::Variant;
using namespace ContextName;

namespace {

// Has to agree with kPattern: the instance is registered under the pattern, and GetValue refuses
// keys that lack this prefix.
constexpr const char* kPrefix = "PaymentServices.";
constexpr const char* kPattern = "PaymentServices.*";
constexpr int32_t kUnknownValue = -5100;
constexpr int kRecentSalesDays = 30;

ACM::IAppContextManager* FindContextManager() {
    return dynamic_cast<ACM::IAppContextManager*>(
        Util::SystemObjectRegistrar::instance().Find(ACM::IAppContextManager::kName));
}

// Fills both members with one query, so a user of a single object sees a flag and a status from
// the same reading.
struct Paaf {
    Paaf() { PaymentServicesCDS::QueryPaafStatus(hasPaaf, status); }

    int16_t hasPaaf = 0;
    int16_t status = 0;
};

// One usage event of the report: ID="7" PaymentServices.A="1", PaymentServices.B="2".
class ReportEvent {
public:
    explicit ReportEvent(uint32_t id) : m_text(Format("ID=\"%u\"", id)) {}

    ReportEvent& Add(const char* name, const Variant& value) {
        m_text += Format("%s%s%s=\"%s\"", m_separator, kPrefix, name, value.GetString().c_str());
        m_separator = ", ";
        return *this;
    }
    void Send() const { TrackUsageEvent(UsageEvent::kPaymentServicesData, m_text.c_str()); }

private:
    TString m_text;
    // A space follows the ID; from the second value on, Add uses a comma and a space.
    const char* m_separator = " ";
};

}  // namespace

PaymentServicesCDS* PaymentServicesCDS::g_pPmtSvcs = nullptr;
namespace {
// For a host that never called UninitComponent.
ProcessSingleton<PaymentServicesCDS, PaymentServicesCDS::g_pPmtSvcs, &PaymentServicesCDS::UninitComponent>
    s_dataSourceEnd;
}  // namespace

// Without a context manager the instance is still created, so GetInstance works although nothing
// is registered.
void PaymentServicesCDS::InitComponent() {
    if (g_pPmtSvcs) return;
    ACM::IAppContextManager* const manager = FindContextManager();
    g_pPmtSvcs = new PaymentServicesCDS;
    if (manager) manager->RegisterDataSource(kPattern, g_pPmtSvcs);
}

void PaymentServicesCDS::UninitComponent() {
    if (!g_pPmtSvcs) return;
    // Unregistered before the deletion, or the manager would be left with a pointer to a destroyed
    // object.
    if (ACM::IAppContextManager* const manager = FindContextManager())
        manager->UnregisterDataSource(kPattern);
    delete g_pPmtSvcs;
    // Resetting the pointer makes a second call harmless and lets InitComponent create a new
    // instance.
    g_pPmtSvcs = nullptr;
}

// The prefix must match in case, the name need not: "PaymentServices.isrebillmerchant" is found,
// "paymentservices.IsRebillMerchant" is not. Success means that the name is known, not that
// `value` was set, since some queries leave it untouched.
Util::Status PaymentServicesCDS::GetValue(TString key, Variant& value) {
    struct Source {
        const char* name;
        void (*read)(Variant& value);
    };
    // Queries that need a name or a period are wrapped in lambdas without captures, which convert
    // to the plain function pointer of Source. A new value needs only a new row.
    static constexpr Source kSources[] = {
        {kCardSales, [](Variant& out) { QueryCCSale(out, kCardSales, kRecentSalesDays); }},
        {kCardSaleCount, [](Variant& out) { QueryCCSale(out, kCardSaleCount, kRecentSalesDays); }},
        {kAverageCardSale, [](Variant& out) { QueryCCSale(out, kAverageCardSale, kRecentSalesDays); }},
        {kLargestCardSale, [](Variant& out) { QueryCCSale(out, kLargestCardSale, kRecentSalesDays); }},
        {kRecentInvoices, QueryInvoices90Days},
        {kRecentSalesReceipts, QuerySalesReceipts90Days},
        {kAcceptsCards, CheckAcceptsCC},
        {kFirstCardSale, [](Variant& out) { FindCCTransactionInfo(out, kFirstCardSale); }},
        {kMonthlyCardSales, [](Variant& out) { FindCCTransactionInfo(out, kMonthlyCardSales); }},
        {kHasPaaf, [](Variant& out) { out = static_cast<uint8_t>(Paaf().hasPaaf == 1); }},
        {kPaafState, [](Variant& out) { out = Paaf().status; }},
        {"InstantFundingEligible", QueryInstantFundingEligibleStatus},
        {"IsRebillMerchant", QueryIsRebillMerchant},
        {"ZorvatEnabled", [](Variant& out) { out = QueryZorvatStatus(false); }},
        {kSpaStatus, QueryUserSPAStatus},
        {kFtuComplete, QueryFTUCompleteStatus},
        {"PaymentLinkSentDate", QueryPaymentLinkSentDate},
    };

    if (key.view().starts_with(kPrefix)) {
        const TString name = key.view().substr(std::string_view(kPrefix).size());
        for (const Source& source : kSources) {
            if (!name.Equals(source.name, Util::kIgnoreCase)) continue;
            source.read(value);
            return {};
        }
    }
    return {kUnknownValue, "Unknown Value"};
}

// The tracker and the kind of notification are checked first, so that the transaction queries do
// not run for a report nobody collects.
void PaymentServicesCDS::OnNotify(const CNotifyTracking* notification) {
    IUsageTracker* const tracker = GetUsageTracker();
    if (!tracker || !tracker->IsEventEnabled(UsageEvent::kPaymentServicesData) ||
        notification->kind != CNotifyTracking::kReportContextData)
        return;

    // Read once, so that the four events of one report carry the same ID and can be matched.
    const uint32_t id = tracker->GetTrackingId();
    const auto report = [&](std::initializer_list<const char*> names) {
        ReportEvent event(id);
        for (const char* name : names) {
            // The preset 0 is what gets reported when a query leaves the value alone, as the one
            // for recent invoices does when it finds none.
            Variant value = int32_t{0};
            GetValue(TString(kPrefix) + name, value);
            event.Add(name, value);
        }
        event.Send();
    };

    report({kAcceptsCards});
    // Here, unlike in GetValue, the flag is a truth value.
    const Paaf paaf;
    ReportEvent(id).Add(kHasPaaf, paaf.hasPaaf == 1).Add(kPaafState, paaf.status).Send();
    report({kCardSales, kAverageCardSale, kLargestCardSale, kCardSaleCount, kMonthlyCardSales, kFirstCardSale,
            kRecentInvoices, kRecentSalesReceipts});
    report({kSpaStatus, kFtuComplete});
}

void PaymentServicesCDS::CheckAcceptsCC(Variant& value) {
    value = DoYouAcceptPopup().companyAcceptsCreditCards();
}

void PaymentServicesCDS::QueryInstantFundingEligibleStatus(Variant& value) {
    value = CReceivePaymentsForm::InstantFundingEligible();
}

void PaymentServicesCDS::QueryIsRebillMerchant(Variant& value) {
    value = CReceivePaymentsForm::IsRebillMerchant();
}

void PaymentServicesCDS::QueryPaymentLinkSentDate(Variant& value) {
    value = DateAsNumber(PaymentLinksNative::GetLastPaymentLinkSentDate());
}
