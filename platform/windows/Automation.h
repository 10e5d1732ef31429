// OLE Automation's text and variant types, and the wrappers that own them.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/windows/Types.h"

// Length-prefixed UTF-16 text. A null BSTR differs from an empty one.
using BSTR = WCHAR*;

// Both give null when memory is exhausted; the first also for a null text.
BSTR SysAllocString(const WCHAR* text);
BSTR SysAllocStringLen(const WCHAR* text, UINT length);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);

// Owns a BSTR. Narrow text is in the host's code page. Throws _com_error when memory is exhausted.
class _bstr_t {
public:
    _bstr_t() = default;
    explicit _bstr_t(std::string_view narrow);
    explicit _bstr_t(std::u16string_view wide);
    _bstr_t(_bstr_t&& other) noexcept : m_text(other.Detach()) {}
    _bstr_t& operator=(_bstr_t&& other) noexcept {
        std::swap(m_text, other.m_text);
        return *this;
    }
    ~_bstr_t() { SysFreeString(m_text); }

    BSTR Get() const { return m_text; }
    bool IsNull() const { return m_text == nullptr; }
    // Empty for a null text.
    std::string Narrow() const;

    BSTR Detach() { return std::exchange(m_text, nullptr); }
    // For an out-parameter that delivers a text.
    BSTR* Receive() {
        SysFreeString(Detach());
        return &m_text;
    }

private:
    BSTR m_text = nullptr;
};

using VARIANT_BOOL = int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum VARTYPE : uint16_t {
    VT_EMPTY = 0,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_BOOL = 11,
    VT_INT = 22
};

struct VARIANT {
    VARTYPE vt = VT_EMPTY;
    union {
        BSTR bstrVal = nullptr;
        int16_t iVal;
        int32_t lVal;
        int32_t intVal;
        VARIANT_BOOL boolVal;
        double date;
    };
};

HRESULT VariantClear(VARIANT* variant);
HRESULT VariantCopy(VARIANT* target, const VARIANT* source);

// Owns a VARIANT. Throws _com_error when memory is exhausted.
class _variant_t : public VARIANT {
public:
    _variant_t() = default;
    explicit _variant_t(int32_t value, VARTYPE type = VT_I4);
    explicit _variant_t(bool value);
    explicit _variant_t(const char* text);
    explicit _variant_t(const VARIANT& other);
    _variant_t(const _variant_t& other) : _variant_t(static_cast<const VARIANT&>(other)) {}
    _variant_t& operator=(_variant_t other) noexcept {
        std::swap<VARIANT>(*this, other);
        return *this;
    }
    ~_variant_t() { VariantClear(this); }

    // Conversions as Automation makes them: an empty variant is 0 or "", and a text that is no
    // number throws _com_error.
    int32_t ToLong() const;
    std::string ToText() const;

    // Same type and same value; texts are compared with their case.
    bool operator==(const _variant_t& other) const;
};
