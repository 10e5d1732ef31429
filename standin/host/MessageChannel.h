// The delivered messages and the state of the background delivery.
#pragma once

#include <string>
#include <vector>

namespace standin {

struct MessageChannel {
    struct Message {
        std::string name;
        std::string body;
        std::string action;
        std::string category = "Information";
        int32_t flag = 0;
    };

    std::vector<Message> messages;  // A message's handle is its index.

    std::string lastUpdate;  // Empty when there has been none.
    bool backgroundDownload = true;
    bool channelDownload = true;
};

}  // namespace standin
