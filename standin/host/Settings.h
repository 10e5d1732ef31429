// The contents of the host's stores of named settings.
#pragma once

#include <map>
#include <string>

#include "standin/Texts.h"

namespace standin {

// A key of several parts joins them with "/": settings.killSwitches["PEX/L3MultiInvoiceEnabled"].
struct Settings {
    template <class Value>
    using Store = std::map<std::string, Value, LessIgnoringCase>;

    Store<std::string> dataIni;
    Store<std::string> userIni;
    Store<bool> killSwitches;
    Store<std::string> remoteConfiguration;
    // A key without an entry has the address "https://service.invalid/<key>/".
    Store<std::string> remoteUrls;
    Store<bool> featureParameters;
    Store<std::string> nudges;
    Store<std::string> companyPreferences;
    Store<std::string> userPreferences;
};

}  // namespace standin
