/*
 * Implements BSTR strings, VARIANT values and their C++ wrappers on the C heap. A BSTR points just
 * past its four-byte size, and measuring or freeing one steps back to that prefix. The wrappers
 * allocate through SysAllocStringLen and turn a failed allocation into a thrown _com_error, while
 * the plain functions report it by a null or an HRESULT.
 */
#include "platform/windows/Automation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/shared/WideText.h"
#include "platform/windows/Com.h"
#include "platform/windows/LocalMemory.h"
#include "standin/Faults.h"

namespace {

constexpr HRESULT DISP_E_TYPEMISMATCH = MakeHResult(0x80020005);

// The size in bytes precedes the characters.
uint32_t* PrefixOf(BSTR text) {
    return reinterpret_cast<uint32_t*>(text) - 1;
}

// A null BSTR reads as empty text. The length comes from the prefix, so zeros inside the text are
// kept.
std::u16string_view ViewOf(BSTR text) {
    return {text ? text : u"", SysStringLen(text)};
}

}  // namespace

BSTR SysAllocString(const WCHAR* text) {
    return text ? SysAllocStringLen(text, static_cast<UINT>(std::u16string_view(text).size())) : nullptr;
}

BSTR SysAllocStringLen(const WCHAR* text, UINT length) {
    if (standin::Fails("SysAllocString")) return nullptr;
    // The zeroed extra character ends the text, and without a source the whole text stays zero for
    // the caller to fill. A length of 3 takes 4 + 4 * 2 = 12 bytes, and the prefix then holds 6.
    auto* prefix =
        static_cast<uint32_t*>(std::calloc(1, sizeof(uint32_t) + (size_t{length} + 1) * sizeof(WCHAR)));
    if (!prefix) return nullptr;
    *prefix = length * sizeof(WCHAR);
    auto* characters = reinterpret_cast<BSTR>(prefix + 1);
    if (text) std::copy_n(text, length, characters);
    return characters;
}

void SysFreeString(BSTR text) {
    if (text) std::free(PrefixOf(text));
}

UINT SysStringLen(BSTR text) {
    return text ? *PrefixOf(text) / sizeof(WCHAR) : 0;
}

// The host's code page has one byte to a character, so the text is converted straight into its place.
_bstr_t::_bstr_t(std::string_view narrow)
    : m_text(SysAllocStringLen(nullptr, static_cast<UINT>(narrow.size()))) {
    if (!m_text) throw _com_error(E_OUTOFMEMORY);
    const int length = static_cast<int>(narrow.size());
    // Empty text is skipped because a capacity of 0 would ask for a measurement, not a conversion.
    if (length > 0) MultiByteToWideChar(CP_ACP, 0, narrow.data(), length, m_text, length);
}

_bstr_t::_bstr_t(std::u16string_view wide)
    : m_text(SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()))) {
    if (!m_text) throw _com_error(E_OUTOFMEMORY);
}

std::string _bstr_t::Narrow() const {
    return ::Narrow(ViewOf(m_text));
}

HRESULT VariantClear(VARIANT* variant) {
    if (variant->vt == VT_BSTR) SysFreeString(variant->bstrVal);
    *variant = {};
    return S_OK;
}

HRESULT VariantCopy(VARIANT* target, const VARIANT* source) {
    // The copy is complete before the target is cleared. A failed allocation therefore leaves the
    // target as it was, and copying a variant onto itself works.
    VARIANT copy = *source;
    if (source->vt == VT_BSTR && source->bstrVal) {
        copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
        if (!copy.bstrVal) return E_OUTOFMEMORY;
    }
    VariantClear(target);
    *target = copy;
    return S_OK;
}

_variant_t::_variant_t(int32_t value, VARTYPE type) {
    vt = type;
    if (type == VT_I2)
        iVal = static_cast<int16_t>(value);
    else
        lVal = value;
}

_variant_t::_variant_t(bool value) {
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

_variant_t::_variant_t(const char* text) {
    // Detach hands the string over to the variant; otherwise the temporary would free it at the
    // end of this line.
    bstrVal = _bstr_t(text).Detach();
    vt = VT_BSTR;
}

_variant_t::_variant_t(const VARIANT& other) {
    ThrowIfFailed(VariantCopy(this, &other));
}

int32_t _variant_t::ToLong() const {
    switch (vt) {
        case VT_EMPTY: return 0;
        case VT_I2:
        // A boolean shares its storage with iVal, so true comes out as -1.
        case VT_BOOL: return iVal;
        case VT_I4:
        case VT_INT: return lVal;
        // Rounds to the nearest whole day, and by default a half goes to the even neighbour: 2.5
        // gives 2 and 3.5 gives 4.
        case VT_DATE: return static_cast<int32_t>(std::lrint(date));
        case VT_BSTR: break;
    }
    const std::string text = Narrow(ViewOf(bstrVal));
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits: "12" gives 12, while "12a", an empty text and
    // "3000000000" throw. Reading *end is valid at the end of the text because a std::string
    // closes with a zero.
    if (error != std::errc() || *end != '\0') throw _com_error(DISP_E_TYPEMISMATCH);
    return value;
}

std::string _variant_t::ToText() const {
    if (vt == VT_BSTR) return Narrow(ViewOf(bstrVal));
    return vt == VT_EMPTY ? "" : std::to_string(ToLong());
}

bool _variant_t::operator==(const _variant_t& other) const {
    // Types are not converted for a comparison: a VT_I2 of 5 differs from a VT_I4 of 5.
    if (vt != other.vt) return false;
    // Dates are compared before ToLong can round them, or 1.2 and 1.4 would count as equal.
    if (vt == VT_DATE) return date == other.date;
    return vt == VT_BSTR ? ViewOf(bstrVal) == ViewOf(other.bstrVal) : ToLong() == other.ToLong();
}

void* LocalAlloc(UINT /*flags*/, size_t size) {
    return standin::Fails("LocalAlloc") ? nullptr : std::calloc(1, size);
}

void* LocalFree(void* block) {
    std::free(block);
    return nullptr;
}
