/*
 * Keeps a table of key patterns with their data sources and answers a key from the first source
 * whose pattern fits. A component asks the registrar for the manager by name, then registers its
 * sources; the lookups go through GetValue. Failures come back as a status.
 */
#include "standin/host/ContextManager.h"

#include "standin/Faults.h"
#include "standin/World.h"

using namespace standin;

ZQ_DEFINE_NOTIFICATION(CNotifyTracking);

Util::Status ContextManager::GetValue(const std::string& key, Util::Variant& value) const {
    // Only the text before the first '*' counts, so "a.b*" fits "a.bc"; a pattern without a star
    // also fits longer keys. Map order decides between several: for "a.bc", "a*" is asked before
    // "a.b*".
    for (const auto& [pattern, source] : m_sources)
        if (key.starts_with(pattern.substr(0, pattern.find('*')))) return source->GetValue(key, value);
    return {E_FAIL, "No data source"};
}

Util::Status ContextManager::RegisterDataSource(const Util::TString& pattern,
                                                ACM::IContextDataSource* source) {
    // emplace leaves an existing entry alone, so a second source for the same pattern is refused.
    // The map holds a bare pointer: the source must be unregistered before it is destroyed.
    if (Fails("ACM::IAppContextManager::RegisterDataSource") ||
        !m_sources.emplace(pattern.str(), source).second)
        return {E_FAIL, "Not registered"};
    return {};
}

Util::Status ContextManager::UnregisterDataSource(const Util::TString& pattern) {
    if (m_sources.erase(pattern.str()) == 0) return {E_FAIL, "Not registered"};
    return {};
}

Util::SystemObjectRegistrar& Util::SystemObjectRegistrar::instance() {
    return The<SystemObjectRegistrar>();
}

Util::SystemObject* Util::SystemObjectRegistrar::Find(const char* name) const {
    if (Fails("Util::SystemObjectRegistrar::Find")) return nullptr;
    return std::string_view(name) == ACM::IAppContextManager::kName ? &The<ContextManager>() : nullptr;
}
