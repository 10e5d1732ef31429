// The contents of the host's value stores.
#pragma once

#include <map>
#include <string>

#include "platform/host/ValueStores.h"

namespace standin {

class ValueStore final : public CPersistentAggregateValueManager {
public:
    using Values = std::map<std::string, _variant_t, std::less<>>;

    // Only a store with a name has anywhere to be saved to.
    ValueStore() = default;
    explicit ValueStore(std::string name) : m_name(std::move(name)) {}

    HRESULT GetValue(const char* name, VARIANT* value) const override;
    HRESULT SetValue(const char* name, const VARIANT& value) override;
    HRESULT Save(SaveBehavior behavior) override;

    Values values;

private:
    std::string m_name;
};

// The faults "CGlobalValueCache::GetCache" and "CUser::GetUsersAVM" take the first two away.
struct ValueStores {
    ValueStore company;
    ValueStore user;
    std::map<std::string, ValueStore::Values> saved;  // By the name of the store.
};

}  // namespace standin
