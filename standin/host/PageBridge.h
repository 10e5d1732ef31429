// The page bridge: what was handed to the pages, and what the check-scanning page has left in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/windows/Guid.h"

namespace standin {

// Fault names: "PageBridgeTool" and "PageBridgeClient" for the creation of the objects, the methods as
// they are declared ("IPageBridgeTool::SetCustomerData"), and "SetBrowserInstance", which can only throw.
struct PageBridge {
    struct Delivery {
        std::string method;              // "IPageBridgeTool::SetCustomerData"
        std::vector<std::string> texts;  // Its arguments; a flag is "-1" or "0".
        std::string browserInstance;     // As they stood at the time.
        std::string featureName;
    };

    // The first argument of each call of the method, oldest first.
    std::vector<std::string> Received(std::string_view method) const;

    std::vector<Delivery> deliveries;
    std::string browserInstance;
    std::string featureName;

    // False for benchmarks and fuzzers, whose list would grow without end.
    bool keepsDeliveries = true;
    size_t lastTextLength = 0;  // Of the latest delivery, kept or not.
    // When false, no page takes a transaction change.
    bool pageIsListening = true;
    // Versions of the interfaces that the installed bridge is too old for.
    std::vector<IID> missingVersions;

    std::string masterRecnumList;
    std::string lineItemDocNumList;
    std::string lineItemAmountList;
    std::string checkListOffsets;
    std::string checkListValues;
};

}  // namespace standin
