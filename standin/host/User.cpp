/*
 * Hands out the scripted answers and dialog actions, each once and in the order they were queued.
 */
#include "standin/host/User.h"

#include "standin/host/Forms.h"

namespace standin {

namespace {

template <class Item>
std::optional<Item> TakeFirst(std::deque<Item>& queue) {
    if (queue.empty()) return std::nullopt;
    Item first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

void User::Press(int formId, int button) {
    OnDialog(formId, [button](Dialog& dialog) { dialog.Click(static_cast<int16_t>(button)); });
}

std::optional<int> User::TakeAnswer(int code) {
    // A code without a queue gets an empty one here, which TakeFirst reports as no answer.
    return TakeFirst(m_answers[code]);
}

// Without a script the result is an empty function, which must be tested before it is called.
User::Script User::TakeScript(int formId) {
    return TakeFirst(m_scripts[formId]).value_or(nullptr);
}

}  // namespace standin
