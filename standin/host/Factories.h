// The host's registrar of factories for lazily bound interfaces.
#pragma once

#include "platform/host/Factories.h"

namespace standin {

// Define one at namespace scope to register an implementation that lives as long as the process: a
// proxy stays bound to it beyond any World. Fault names: "Util::FactoryRegistrar::GetFactory" for no
// factory, "Util::Factory::Create" for no implementation.
class RegisteredFactory final : public Util::Factory {
public:
    template <class Interface>
    explicit RegisteredFactory(Interface* implementation)
        : RegisteredFactory(Interface::kFactoryKey, Interface::kLibrary, implementation) {}

    void* Create(const Util::ArgumentPacket& arguments) override;

private:
    RegisteredFactory(const char16_t* key, const char16_t* library, void* implementation);

    void* m_implementation;
};

// Define one at namespace scope to have the component factory know a class by this name too.
struct ProgId {
    ProgId(const char* name, const CLSID& classId);
};

}  // namespace standin
