// The host's template for an interface that is bound to its library on first use.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/host/Factories.h"

namespace Util {

// `Interface` names itself, its factory and its library: kName, kFactoryKey and kLibrary.
// Takes no lock: the first call must come from the user-interface thread.
template <class Interface>
class BasicProxyWithDeferredFactory {
public:
    // Asks the factory until it has answered once. A failure throws a pointer to a std::exception, as
    // the host's own proxies do; whoever catches it must not delete it.
    Interface& GetImplementation() {
        if (m_implementation) return *m_implementation;
        Factory* factory = FactoryRegistrar::GetFactory(TString::TStringFromWide(Interface::kFactoryKey),
                                                        TString::TStringFromWide(Interface::kLibrary));
        if (!factory) Fail(m_noFactory);
        m_implementation = static_cast<Interface*>(factory->Create(ArgumentPacket0P<void>()));
        if (!m_implementation) Fail(m_noOutput);
        return *m_implementation;
    }

private:
    static std::runtime_error Failure(const char* what) {
        return std::runtime_error(std::string(Interface::kName) + " -- " + what);
    }
    [[noreturn]] static void Fail(std::exception& failure) { throw &failure; }

    Interface* m_implementation = nullptr;
    std::runtime_error m_noFactory = Failure("Internal Factory Error");
    std::runtime_error m_noOutput = Failure("Invalid output from client Factory method");
};

}  // namespace Util
