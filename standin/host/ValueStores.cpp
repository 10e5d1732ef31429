/*
 * Keeps named variants in memory, with a shared map that stands for what was saved. A store made
 * by Create works on its own copy of the saved values, so its changes reach a later Create of that
 * name only after Save.
 */
#include "standin/host/ValueStores.h"

#include "standin/Faults.h"
#include "standin/World.h"

using namespace standin;

HRESULT ValueStore::GetValue(const char* name, VARIANT* value) const {
    if (Fails("CPersistentAggregateValueManager::GetValue")) return E_FAIL;
    const auto found = values.find(name);
    // VariantCopy clears its target first, so value must be an initialised VARIANT.
    return found == values.end() ? E_FAIL : VariantCopy(value, &found->second);
}

HRESULT ValueStore::SetValue(const char* name, const VARIANT& value) {
    if (Fails("CPersistentAggregateValueManager::SetValue")) return E_FAIL;
    values[name] = _variant_t(value);
    return S_OK;
}

HRESULT ValueStore::Save(SaveBehavior) {
    if (Fails("CPersistentAggregateValueManager::Save")) return E_FAIL;
    // A store without a name still reports success, but saves nothing.
    if (!m_name.empty()) The<ValueStores>().saved[m_name] = values;
    return S_OK;
}

CPersistentAggregateValueManager* CPersistentAggregateValueManager::Create(const char* name, Scope) {
    if (Fails("CPersistentAggregateValueManager::Create")) return nullptr;
    auto* store = new ValueStore(name);
    store->values = The<ValueStores>().saved[name];
    return store;
}

CPersistentAggregateValueManager* CGlobalValueCache::GetCache() {
    return Fails("CGlobalValueCache::GetCache") ? nullptr : &The<ValueStores>().company;
}
