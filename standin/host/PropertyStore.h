// The contents of the host's reconciliation property store.
#pragma once

#include <map>
#include <string>

#include "platform/windows/Automation.h"

namespace standin {

struct PropertyStore {
    struct Item {
        std::map<std::string, _variant_t> properties;
        bool beingEdited = false;  // Refuses a second editor.
    };

    std::map<std::string, std::map<int32_t, Item>> tables;
};

}  // namespace standin
