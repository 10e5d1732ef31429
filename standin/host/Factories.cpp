/*
 * Keeps two tables for the whole process: class ids by name, which the component factory reads,
 * and factories by key and library, which the registrar reads. Objects at namespace scope fill
 * both from their constructors. A lookup finds only what has been registered by then.
 */
#include "standin/host/Factories.h"

#include <map>

#include "platform/shared/WideText.h"
#include "standin/Faults.h"
#include "standin/Texts.h"
#include "standin/windows/ComObjects.h"

namespace standin {
namespace {

// A static inside a function is made on first use, so a constructor that runs during start-up
// finds the table ready, whatever the order of the source files.
std::map<std::string, CLSID>& ProgIds() {
    static std::map<std::string, CLSID> classIds;
    return classIds;
}

std::optional<CLSID> ClassIdOf(const std::string& name) {
    const auto found = ProgIds().find(name);
    // A registered name goes first; other text is read as a class id itself, and gives nothing if
    // it is not one.
    return found == ProgIds().end() ? ParseGuid(name) : found->second;
}

class ComponentFactory : public ComObject<IComponentFactory> {
public:
    HRESULT CreateComponent(BSTR name, IUnknown** component) override {
        *component = nullptr;
        const std::optional<CLSID> id = ClassIdOf(Narrow(name));
        // An unknown name fails with the output already null, so the caller never reads a stale
        // pointer.
        return id ? ComClass::Create(*id, IUnknown::kIid, reinterpret_cast<void**>(component)) : E_INVALIDARG;
    }
};

const ComClass kComponentFactory(CLSID_ComponentFactory, "IComponentFactory",
                                 ComClass::Make<ComponentFactory>);

// By key and lower-case library name.
std::map<std::pair<std::string, std::string>, Util::Factory*>& Factories() {
    static std::map<std::pair<std::string, std::string>, Util::Factory*> factories;
    return factories;
}

}  // namespace

ProgId::ProgId(const char* name, const CLSID& classId) {
    // A later registration of the same name replaces the earlier one.
    ProgIds()[name] = classId;
}

RegisteredFactory::RegisteredFactory(const char16_t* key, const char16_t* library, void* implementation)
    : m_implementation(implementation) {
    // The table keeps the address of this object, so it must stay in place as long as lookups can
    // happen. The library name is folded to lower case here and in GetFactory; the key must match
    // exactly.
    Factories()[{Narrow(key), LowerCase(Narrow(library))}] = this;
}

void* RegisteredFactory::Create(const Util::ArgumentPacket& /*arguments*/) {
    // Hands out the same implementation at each call, and the arguments do not affect it.
    return Fails("Util::Factory::Create") ? nullptr : m_implementation;
}

}  // namespace standin

Util::Factory* Util::FactoryRegistrar::GetFactory(const TString& key, const TString& library) {
    const auto found = standin::Factories().find({key.str(), standin::LowerCase(library)});
    return standin::Fails("Util::FactoryRegistrar::GetFactory") || found == standin::Factories().end()
               ? nullptr
               : found->second;
}
