// The application-context manager.
#pragma once

#include <map>
#include <string>

#include "platform/host/ContextData.h"

namespace standin {

class ContextManager final : public ACM::IAppContextManager {
public:
    // Asks the source whose pattern fits the key; fails when there is none.
    Util::Status GetValue(const std::string& key, Util::Variant& value) const;

    Util::Status RegisterDataSource(const Util::TString& pattern, ACM::IContextDataSource* source) override;
    Util::Status UnregisterDataSource(const Util::TString& pattern) override;

private:
    std::map<std::string, ACM::IContextDataSource*> m_sources;
};

}  // namespace standin
