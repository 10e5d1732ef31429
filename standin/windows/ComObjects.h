// Writing COM objects and making their classes known.
#pragma once

#include <atomic>
#include <string>
#include <tuple>
#include <utility>

#include "platform/windows/Com.h"

namespace standin {

// COM objects alive in the process; one too many is a leaked reference.
std::atomic<int>& LiveComObjects();

// Implements IUnknown for an object with the given interfaces. Make one with MakeCom.
template <class... Interfaces>
class ComObject : public Interfaces... {
public:
    ComObject() { ++LiveComObjects(); }
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;
    virtual ~ComObject() { --LiveComObjects(); }

    HRESULT QueryInterface(const IID& iid, void** object) override {
        *object = iid == IUnknown::kIid ? Identity() : nullptr;
        ((*object = iid == Interfaces::kIid ? static_cast<Interfaces*>(this) : *object), ...);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override {
        const ULONG left = --m_references;
        if (left == 0) delete this;
        return left;
    }

    IUnknown* Identity() { return static_cast<std::tuple_element_t<0, std::tuple<Interfaces...>>*>(this); }

private:
    ULONG m_references = 0;
};

template <class Object, class... Arguments>
ComPtr<Object> MakeCom(Arguments&&... arguments) {
    return ComPtr<Object>(new Object(std::forward<Arguments>(arguments)...));
}

// Define one at namespace scope to have CoCreateInstance and the host's component factory make the
// class. Its creation passes the fault switch under `name`.
class ComClass {
public:
    using Maker = ComPtr<IUnknown> (*)();

    ComClass(const CLSID& classId, const char* name, Maker make);

    // The Maker of a default-constructible object.
    template <class Object>
    static ComPtr<IUnknown> Make() {
        return ComPtr<IUnknown>(MakeCom<Object>()->Identity());
    }

    static HRESULT Create(const CLSID& classId, const IID& iid, void** object);
};

}  // namespace standin
