// The entry of the recurring-billing feed. It runs inside every save of the host, so it looks at the
// changed record alone and never walks a list.
#include "platform/host/Preferences.h"
#include "platform/host/Store.h"
#include "src/lifecycle/rebill/CustomerUpdate.h"
#include "src/lifecycle/rebill/ItemUpdate.h"
#include "src/lifecycle/rebill/SalesTaxEnableUpdate.h"
#include "src/payments/CreditCardPayment.h"
#include "src/support/Guarded.h"

namespace {

using ListChange = CNotifyDataEdListElement;

bool IsFeedRunning() {
    return SystemIsReallyOpen() && CreditCardPayment::UserHasPEX() &&
           DBTaskQueue::DBTaskQueueManagement::IsTaskQueueFeatureEnabled();
}

CUSTOMER_ITEM_OPERATION OperationOf(const ListChange& change) {
    using enum CUSTOMER_ITEM_OPERATION;
    // The two lists announce a deletion in different ways.
    const ListType list = change.list->type;
    if (change.changeKind == ListChange::kRemoved) return list == ListType::kItems ? kDelete : kNone;
    if (change.flag1 == 0 && change.flag2 == 0 && change.flag3 == 0)
        return list == ListType::kNames ? kDelete : kNone;

    if (change.flag2 <= 0 || change.flag3 <= 0) return kNone;
    if (change.flag1 == 1) return kCreate;
    const bool marked = change.flag4 != 0 || change.word1 != 0 || change.word2 != 0;
    return change.flag1 == 0 && marked ? kUpdate : kNone;
}

void Report(CAbstractAddRebillTask&& task, const ListChange& change) {
    if (task.IsEligible(*change.element)) task.AddRebillTask(*change.element, OperationOf(change));
}

void OnListChanged(const ListChange& change) {
    if (change.changeKind != ListChange::kWritten && change.changeKind != ListChange::kRemoved) return;
    if (!change.list || !change.element || !IsFeedRunning()) return;
    if (change.list->type == ListType::kNames) Report(CustomerUpdate(), change);
    if (change.list->type == ListType::kItems) Report(CItemUpdate(), change);
}

void OnPreferencesChanged(const CNotifyDataPrefsChanged& change) {
    if (!change.oldPrefs || !change.newPrefs || !IsFeedRunning()) return;
    if (CSalesTaxEnableUpdate::Concerns(*change.newPrefs, *change.oldPrefs))
        CSalesTaxEnableUpdate().AddRebillTask(*change.newPrefs, *change.oldPrefs);
}

class CRebillNotificationListener final : public CNotify<CNotifyDataEdListElement>,
                                          public CNotify<CNotifyDataPrefsChanged> {
public:
    void OnNotify(const CNotifyDataEdListElement* change) override {
        if (change) Guarded(kEntry, [&] { OnListChanged(*change); });
    }
    void OnNotify(const CNotifyDataPrefsChanged* change) override {
        if (change) Guarded(kEntry, [&] { OnPreferencesChanged(*change); });
    }

private:
    static constexpr const char* kEntry = "CRebillNotificationListener::OnNotify";
};

CRebillNotificationListener s_listener;

}  // namespace
