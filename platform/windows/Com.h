// COM: counted objects, the owning pointer to them, and the exception of the wrappers.
#pragma once

#include <utility>

#include "platform/windows/Guid.h"
#include "platform/windows/Types.h"

// Every interface names its id as `kIid`.
struct IUnknown {
    static constexpr IID kIid = MakeGuid("{00000000-0000-0000-C000-000000000046}");

    virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

inline constexpr DWORD CLSCTX_INPROC_SERVER = 1;

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD context, const IID& iid, void** object);

// As on Windows, this is not a std::exception.
class ZQ_EXPORT _com_error {
public:
    explicit _com_error(HRESULT result) : m_result(result) {}

    HRESULT Error() const { return m_result; }
    const char* ErrorMessage() const;

private:
    HRESULT m_result;
};

inline void ThrowIfFailed(HRESULT result) {
    if (FAILED(result)) throw _com_error(result);
}

// Holds one reference to a COM object, or none.
template <class Interface>
class ComPtr {
public:
    ComPtr() = default;
    // Takes a reference of its own.
    explicit ComPtr(Interface* object) : m_object(object) {
        if (m_object) m_object->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.m_object) {}
    ComPtr(ComPtr&& other) noexcept : m_object(other.Detach()) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~ComPtr() { Reset(); }

    Interface* Get() const { return m_object; }
    Interface* operator->() const { return m_object; }
    Interface& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    void Reset() {
        if (m_object) Detach()->Release();
    }
    // Hands the reference to the caller.
    Interface* Detach() { return std::exchange(m_object, nullptr); }
    // For an out-parameter that delivers a reference.
    Interface** Receive() {
        Reset();
        return &m_object;
    }

    // Another interface of the same object; empty when it has none, or when this is empty.
    template <class Other>
    ComPtr<Other> As() const {
        ComPtr<Other> other;
        if (m_object) m_object->QueryInterface(Other::kIid, reinterpret_cast<void**>(other.Receive()));
        return other;
    }

private:
    Interface* m_object = nullptr;
};
