#pragma once

#include "src/lifecycle/rebill/AbstractAddRebillTaskForCompPref.h"
#include "src/lifecycle/rebill/RebillFields.h"

// Reports that sales tax was switched on or off, or that another item became its default while it is on.
class CSalesTaxEnableUpdate final : public CAbstractAddRebillTaskForCompPref {
public:
    // Whether the two differ in the switch or in the default item.
    static bool Concerns(const PrefsTag& newPrefs, const PrefsTag& oldPrefs);

private:
    bool IsEnabledByTaskQueue() const override { return !IsRebillDeclined(); }
    void CollectFields(const PrefsTag& newPrefs, const PrefsTag& oldPrefs) override;
    bool HasChanges() const override { return m_changed; }
    Util::TString BuildTaskData() const override;
    DBTaskQueue::TASK_TYPE GetTaskType() const override {
        return DBTaskQueue::TASK_TYPE::kSalesTaxPreferenceChanged;
    }

    bool m_enabled = false;
    bool m_changed = false;
    RebillFields m_defaultItem;  // Empty while sales tax is off.
};
