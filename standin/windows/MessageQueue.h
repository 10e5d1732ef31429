// The messages that were posted to the user-interface thread.
#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "platform/windows/MessageQueue.h"

namespace standin {

// Thread-safe, but only the user-interface thread dispatches.
class MessageQueue {
public:
    struct Message {
        HWND window;
        UINT number;
        WPARAM wParam;
        LPARAM lParam;
    };

    void Post(const Message& message);
    // Hands the oldest message to its window's procedure; false when there is none.
    bool DispatchOne();
    void DispatchAll();
    size_t Pending() const;

private:
    std::optional<Message> Take();

    mutable std::mutex m_mutex;
    std::deque<Message> m_messages;
};

}  // namespace standin
