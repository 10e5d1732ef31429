// The host's binder: how a form object reads, writes, validates and watches one value of the
// component. A binder is made on the heap and belongs to the host; the bound object must outlive it.
#pragma once

#include <type_traits>

#include "platform/host/Money.h"
#include "platform/host/Ops.h"
#include "platform/shared/Functors.h"
#include "platform/shared/TString.h"

enum class FOValueType { kByte = 1, kEnumeration = 4, kString = 8, kMoney = 9 };

// What the host's form code sees of a binder. Values pass by address.
class ZQ_EXPORT FOBinderVoidStar {
public:
    // The address is valid only during the call of `receiver`.
    virtual void GetVoidStar(CBFunctor1<const void*> receiver) = 0;
    virtual FOValueType GetValueType() const = 0;
    virtual ~FOBinderVoidStar() = default;
    // E_FAIL for a value that cannot be set.
    virtual HRESULT SetVoidStar(const void* value, CBFunctor0 completion) = 0;
};

template <class T, class GetT, class SetT>
class FOBinderBase : public FOBinderVoidStar {
public:
    virtual GetT Get() = 0;
    virtual HRESULT Validate(const void* value) = 0;
    virtual void Advise(CBFunctor0 callback) = 0;
    virtual void Unadvise(CBFunctor0 callback) = 0;
};

template <class T, class GetT = T, class SetT = const T&>
class FOBinder : public FOBinderBase<T, GetT, SetT> {
public:
    // Only `get` is required, but `advise` and `unadvise` come as a pair. A breach is reported and the
    // binder is made all the same.
    FOBinder(CBFunctor2wRet<SetT, CBFunctor0, HRESULT> set, CBFunctor0wRet<GetT> get,
             CBFunctor1wRet<SetT, HRESULT> validate = {}, CBFunctor1<CBFunctor0> advise = {},
             CBFunctor1<CBFunctor0> unadvise = {})
        : m_set(set), m_get(get), m_validate(validate), m_advise(advise), m_unadvise(unadvise) {
        Require(bool(get), "bool (get)");
        Require(bool(m_advise) == bool(m_unadvise), "bool (m_advise) == bool (m_unadvise)");
    }

    void GetVoidStar(CBFunctor1<const void*> receiver) override {
        const T& value = Get();
        receiver(&value);
    }

    FOValueType GetValueType() const override {
        if constexpr (std::is_same_v<T, Util::TString>) {
            return FOValueType::kString;
        } else if constexpr (std::is_same_v<T, BalType>) {
            return FOValueType::kMoney;
        } else if constexpr (std::is_enum_v<T>) {
            return FOValueType::kEnumeration;
        } else {
            static_assert(std::is_same_v<T, bool>);
            return FOValueType::kByte;
        }
    }

    HRESULT SetVoidStar(const void* value, CBFunctor0 completion) override {
        return m_set ? m_set(*static_cast<const T*>(value), completion) : E_FAIL;
    }
    GetT Get() override { return m_get(); }
    HRESULT Validate(const void* value) override {
        return m_validate ? m_validate(*static_cast<const T*>(value)) : S_OK;
    }
    void Advise(CBFunctor0 callback) override {
        if (m_advise) m_advise(callback);
    }
    void Unadvise(CBFunctor0 callback) override {
        if (m_unadvise) m_unadvise(callback);
    }

private:
    static void Require(bool condition, const char* expression) {
        Util::Ops& ops = Util::GetOps();
        if (ops.Verify(condition, expression, ZQ_HERE)) return;
        Util::Ops::MessageFunctor(ops, Util::LogLevel::kPrecondition, Util::LogEvent::kDiagnostic, ZQ_HERE)(
            "Cannot Continue--check for %s failed.", expression);
    }

    CBFunctor2wRet<SetT, CBFunctor0, HRESULT> m_set;
    CBFunctor0wRet<GetT> m_get;
    CBFunctor1wRet<SetT, HRESULT> m_validate;
    CBFunctor1<CBFunctor0> m_advise;
    CBFunctor1<CBFunctor0> m_unadvise;
};
