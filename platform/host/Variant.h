// HostRuntime: the host's own variant value.
#pragma once

#include <cstdint>
#include <type_traits>
#include <variant>

#include "platform/shared/TString.h"
#include "platform/windows/Automation.h"

namespace Util {

// Keeps the type it was given.
class Variant {
public:
    using Value = std::variant<std::monostate, bool, uint8_t, int16_t, int32_t, uint64_t, TString>;

    Variant() = default;
    template <class T>
    requires std::is_constructible_v<Value, const T&> Variant(const T& value) : m_value(value) {}

    // A number in decimal, "true" or "false", the text itself, or "" when empty.
    TString GetString() const;
    // The number cut to 32 bits; 0 for a text or when empty.
    int32_t GetInt() const;

    bool operator==(const Variant& other) const = default;

private:
    Value m_value;
};

Variant ConvertVariantToUtilVariant(const VARIANT& value);

}  // namespace Util
