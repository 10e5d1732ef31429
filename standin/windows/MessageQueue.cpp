#include "standin/windows/MessageQueue.h"

#include "platform/windows/Windowing.h"
#include "standin/Faults.h"
#include "standin/World.h"
#include "standin/host/Forms.h"

namespace standin {

void MessageQueue::Post(const Message& message) {
    const std::lock_guard lock(m_mutex);
    m_messages.push_back(message);
}

bool MessageQueue::DispatchOne() {
    const std::optional<Message> message = Take();
    if (!message) return false;
    if (const HWND window = message->window)
        CallWindowProcA(window->procedure, window, message->number, message->wParam, message->lParam);
    return true;
}

void MessageQueue::DispatchAll() {
    while (DispatchOne()) {
    }
}

size_t MessageQueue::Pending() const {
    const std::lock_guard lock(m_mutex);
    return m_messages.size();
}

std::optional<MessageQueue::Message> MessageQueue::Take() {
    const std::lock_guard lock(m_mutex);
    if (m_messages.empty()) return std::nullopt;
    const Message oldest = m_messages.front();
    m_messages.pop_front();
    return oldest;
}

}  // namespace standin

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (standin::Fails("PostMessageA")) return FALSE;
    standin::The<standin::MessageQueue>().Post({window, message, wParam, lParam});
    return TRUE;
}
