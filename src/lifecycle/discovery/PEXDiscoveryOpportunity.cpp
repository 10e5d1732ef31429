// The discovery store and the customer group.
#include "src/lifecycle/discovery/PEXDiscoveryOpportunity.h"

#include <memory>
#include <utility>

#include "platform/host/SystemEvents.h"
#include "platform/windows/Files.h"
#include "src/lifecycle/XSellKeys.h"
#include "src/payments/CreditCardPayment.h"
#include "src/support/Guarded.h"
#include "src/support/Log.h"
#include "src/support/ProcessState.h"

using Group = PEXDiscoveryCustomerGroup;

namespace {

using Store = CPersistentAggregateValueManager;

// Persisted names: their spelling must stay.
constexpr const char* kStoreName = "PEX Discovery AVM Cache";
constexpr const char* kGroupKey = "Group";

// Saved when the company closes. Ended unsaved at the detach, as an unload would leave it.
ProcessState<std::unique_ptr<Store>> s_store;

class CPEXDiscoverySystemNotificationSink final : public CNotify<CNotifyDataCloseSystem> {
public:
    void OnNotify(const CNotifyDataCloseSystem*) override {
        const std::unique_ptr<Store> store = std::move(*s_store);
        if (store)
            Guarded("CPEXDiscoverySystemNotificationSink::OnNotify", [&] { store->Save(Store::kSaveNow); });
    }
};

}  // namespace

PEXDiscoveryOpportunity::~PEXDiscoveryOpportunity() = default;

void PEXDiscoveryOpportunity::ensureAVMcache() {
    static CPEXDiscoverySystemNotificationSink closeListener;
    std::unique_ptr<Store>& store = *s_store;
    if (!store) store.reset(Store::Create(kStoreName, Store::kCompanyScope));
    m_theAVMcache = DiscoveryValues(store.get());
}

Group PEXDiscoveryOpportunity::getCustomerGroup() {
    Group group = Group::kUndetermined;
    try {
        ensureAVMcache();
        if (m_theAVMcache) {
            ReviseCustomerGroup(group);
            return group;
        }
    } catch (...) {
        // Reported below, as a missing store is.
    }
    ZQ_LOG_ERROR(
        "CatchErrorReconcile: m_theAVMcache  GetLastError:%d Error in file pexdiscoveryopporunity in "
        "function getCustomerGroup",
        static_cast<int>(GetLastError()));
    return group;
}

// `group` follows each step, so that it holds the best answer so far should the host throw.
void PEXDiscoveryOpportunity::ReviseCustomerGroup(Group& group) {
    if (const auto stored = m_theAVMcache.Number(kGroupKey)) group = static_cast<Group>(*stored);
    if (group == Group::kSubscriber || group == Group::kECommerceProspect) return;

    const DiscoveryValues company = DiscoveryValues::CompanyWide();
    if (CreditCardPayment::UserHasPEX())
        group = company.IsTrue(XSellKey::kECommerceProspect) ? Group::kECommerceProspect : Group::kSubscriber;
    else if (group == Group::kUndetermined && company.IsTrue(XSellKey::kCardsAccepted))
        group = Group::kAcceptsCards;
    else
        return;
    setCustomerGroup(group);
}

HRESULT PEXDiscoveryOpportunity::setCustomerGroup(Group group) {
    ensureAVMcache();
    if (!m_theAVMcache) {
        ZQ_LOG_ERROR(
            "CatchErrorReconcile: m_theAVMcache is null Error in file pexdiscoveryopporunity in function "
            "setCustomerGroup");
    }
    return m_theAVMcache.SetNumber(kGroupKey, static_cast<int32_t>(group));
}

bool PEXDiscoveryOpportunity::companyAcceptsCreditCards() {
    const Group group = getCustomerGroup();
    return group == Group::kSubscriber || group == Group::kAcceptsCards;
}
