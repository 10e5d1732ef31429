// The two ways in which the host makes objects for the component.
#pragma once

#include "platform/shared/TString.h"
#include "platform/windows/Automation.h"
#include "platform/windows/Com.h"

inline constexpr CLSID CLSID_ComponentFactory = MakeGuid("{E53C85D6-E6D9-4BCF-A623-72062A99AA7F}");

// Makes the host's COM components.
struct IComponentFactory : IUnknown {
    static constexpr IID kIid = MakeGuid("{79B4435F-6D87-4240-93A2-0482494B44A9}");

    // `name` is a class id in its braced text form, or a programmatic id.
    virtual HRESULT CreateComponent(BSTR name, IUnknown** component) = 0;
};

namespace Util {

class ArgumentPacket {
public:
    virtual ~ArgumentPacket() = default;
};

// A packet without arguments.
template <class>
class ArgumentPacket0P : public ArgumentPacket {};

// Makes the implementation of a lazily bound host interface.
class Factory {
public:
    // A pointer to the interface that the factory's key names, or null. The host keeps the object.
    virtual void* Create(const ArgumentPacket& arguments) = 0;

protected:
    ~Factory() = default;
};

struct FactoryRegistrar {
    // Null when the library has registered no factory under the key.
    static Factory* GetFactory(const TString& key, const TString& library);
};

}  // namespace Util
