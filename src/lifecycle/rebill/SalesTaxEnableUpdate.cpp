#include "src/lifecycle/rebill/SalesTaxEnableUpdate.h"

#include "platform/host/Names.h"
#include "platform/host/Preferences.h"

namespace {

CItem DefaultTaxItem(const PrefsTag& preferences) {
    CItem item;
    return preferences.GetDefaultTaxItem(item);
}

RebillField Choice(const char* name, int16_t choice) {
    return choice == TaxEdit::kNotSet ? Rebill::Null(name) : Rebill::Flag(name, choice != 0);
}

}  // namespace

bool CSalesTaxEnableUpdate::Concerns(const PrefsTag& newPrefs, const PrefsTag& oldPrefs) {
    return newPrefs.GetSalesTaxEnabled() != oldPrefs.GetSalesTaxEnabled() ||
           DefaultTaxItem(newPrefs) != DefaultTaxItem(oldPrefs);
}

void CSalesTaxEnableUpdate::CollectFields(const PrefsTag& newPrefs, const PrefsTag& oldPrefs) {
    m_enabled = newPrefs.GetSalesTaxEnabled();
    m_changed = m_enabled ? Concerns(newPrefs, oldPrefs) : oldPrefs.GetSalesTaxEnabled();
    const CItem item = DefaultTaxItem(newPrefs);
    m_defaultItem = m_enabled ? Rebill::TaxItem(item, item) : RebillFields();
}

Util::TString CSalesTaxEnableUpdate::BuildTaskData() const {
    RebillObject data;
    data.Add(Rebill::Flag("salesTaxEnabled", m_enabled));
    data.Add("defaultSalesTax", RebillObject(m_defaultItem));
    data.Add(
        Choice("allCustomersTaxEnabled", m_enabled ? TaxEdit::GetUpdateCustomersflag() : TaxEdit::kNotSet));
    data.Add(Choice("allLineItemsTaxEnabled", m_enabled ? TaxEdit::GetUpdateItemsflag() : TaxEdit::kNotSet));
    return data.Text();
}
