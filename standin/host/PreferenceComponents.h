// What was written through IPreferencesStore. IUserPreferences writes to the user's value store.
#pragma once

#include <map>
#include <string>

namespace standin {

struct SignUps {
    std::map<std::string, std::string> values;
};

}  // namespace standin
