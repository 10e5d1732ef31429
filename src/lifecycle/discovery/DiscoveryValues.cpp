/*
 * Turns the store's variants into flags, numbers and days. Reading and writing pass through Read
 * and Write, where a missing store is dealt with.
 */
#include "src/lifecycle/discovery/DiscoveryValues.h"

#include <cmath>
#include <limits>

#include "platform/windows/OleDateTime.h"

bool DiscoveryValues::IsTrue(const char* key) const {
    const auto value = Read(key);
    // VARIANT_TRUE is -1, which is what SetFlag stores for true.
    return value && value->boolVal == VARIANT_TRUE;
}

std::optional<int32_t> DiscoveryValues::Number(const char* key) const {
    const auto value = Read(key);
    if (!value) return std::nullopt;
    return value->ToLong();
}

std::optional<int32_t> DiscoveryValues::DaysSince(const char* key) const {
    const auto value = Read(key);
    if (!value || value->vt != VT_DATE) return std::nullopt;
    const double days = COleDateTime::GetCurrentTime() - value->date;
    const bool isDate = std::abs(days) < std::numeric_limits<int32_t>::max();
    // The range check must come before the cast, which is undefined for a double that does not
    // fit. The cast drops the fraction: 1.9 days count as 1, and -0.5 as 0.
    return isDate ? std::optional(static_cast<int32_t>(days)) : std::nullopt;
}

HRESULT DiscoveryValues::SetToNow(const char* key) const {
    VARIANT now;
    now.vt = VT_DATE;
    now.date = COleDateTime::GetCurrentTime();
    return Write(key, now);
}

std::optional<_variant_t> DiscoveryValues::Read(const char* key) const {
    _variant_t value;
    if (!m_store || FAILED(m_store->GetValue(key, &value))) return std::nullopt;
    return value;
}

HRESULT DiscoveryValues::Write(const char* key, const VARIANT& value) const {
    return m_store ? m_store->SetValue(key, value) : E_FAIL;
}
