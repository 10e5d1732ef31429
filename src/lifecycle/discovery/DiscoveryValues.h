// Typed access to one of the host's value stores, as the discovery pop-ups use them.
#pragma once

#include <optional>

#include "platform/host/ValueStores.h"

// Does not own its store. Without one, every value is absent and every write gives E_FAIL. A value that
// the store fails to give is absent, too.
class DiscoveryValues {
public:
    DiscoveryValues() = default;
    explicit DiscoveryValues(CPersistentAggregateValueManager* store) : m_store(store) {}
    static DiscoveryValues CompanyWide() { return DiscoveryValues(CGlobalValueCache::GetCache()); }

    explicit operator bool() const { return m_store != nullptr; }

    bool Has(const char* key) const { return Read(key).has_value(); }
    bool IsTrue(const char* key) const;
    // Throws _com_error for a stored text that is no number.
    std::optional<int32_t> Number(const char* key) const;
    // Whole days from the stored date to the local time; negative for a date in the future.
    std::optional<int32_t> DaysSince(const char* key) const;

    HRESULT SetFlag(const char* key, bool flag) const { return Write(key, _variant_t(flag)); }
    HRESULT SetNumber(const char* key, int32_t number) const { return Write(key, _variant_t(number)); }
    HRESULT SetToNow(const char* key) const;

private:
    std::optional<_variant_t> Read(const char* key) const;
    HRESULT Write(const char* key, const VARIANT& value) const;

    CPersistentAggregateValueManager* m_store = nullptr;
};
