// The host's callbacks: small values that call a member of an object, or a plain function. They own
// nothing, and two of them are equal when they call the same thing, which is how one is unadvised.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

template <class Result, class... Arguments>
class CBFunctor {
public:
    // Empty; must not be called.
    CBFunctor() = default;

    // A virtual member is looked up at each call, so an override is the one called.
    template <class Object, class Member>
    requires std::is_member_function_pointer_v<Member> CBFunctor(Object* object, Member member)
        : m_object(const_cast<std::remove_const_t<Object>*>(object)),
          m_translator(&CallMember<Object, Member>) {
        Store(member);
    }

    CBFunctor(Result (*function)(Arguments...)) : m_translator(&CallFunction) { Store(function); }

    explicit operator bool() const { return m_translator != nullptr; }
    Result operator()(Arguments... arguments) const { return m_translator(*this, arguments...); }
    bool operator==(const CBFunctor& other) const {
        return m_code == other.m_code && m_object == other.m_object;
    }

private:
    template <class Code>
    void Store(Code code) {
        static_assert(sizeof code <= sizeof m_code);
        std::memcpy(m_code.data(), &code, sizeof code);
    }

    template <class Code>
    Code Load() const {
        Code code;
        std::memcpy(&code, m_code.data(), sizeof code);
        return code;
    }

    template <class Object, class Member>
    static Result CallMember(const CBFunctor& self, Arguments... arguments) {
        auto* object = static_cast<Object*>(self.m_object);
        if constexpr (std::is_void_v<Result>)
            (object->*self.template Load<Member>())(arguments...);
        else
            return (object->*self.template Load<Member>())(arguments...);
    }

    static Result CallFunction(const CBFunctor& self, Arguments... arguments) {
        return self.template Load<Result (*)(Arguments...)>()(arguments...);
    }

    std::array<std::byte, 2 * sizeof(void*)> m_code{};
    void* m_object = nullptr;
    Result (*m_translator)(const CBFunctor&, Arguments...) = nullptr;
};

using CBFunctor0 = CBFunctor<void>;
template <class Result>
using CBFunctor0wRet = CBFunctor<Result>;
template <class A>
using CBFunctor1 = CBFunctor<void, A>;
template <class A, class Result>
using CBFunctor1wRet = CBFunctor<Result, A>;
template <class A, class B, class Result>
using CBFunctor2wRet = CBFunctor<Result, A, B>;
