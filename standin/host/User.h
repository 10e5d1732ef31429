// The person at the keyboard, scripted beforehand. Whatever is shown to them goes into the Journal as
// kShown: a numbered message or a dialog under its number, a message of a string table under Code().
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace standin {

class Dialog;

class User {
public:
    using Script = std::function<void(Dialog&)>;

    static constexpr int Code(int table, int text) { return table * 1000 + text; }

    // Queues an answer for the next showing of a message. Without one, the user presses the first
    // button of a table's message, says yes to a yes-or-no question and cancels an action message.
    void Answer(int code, int answer) { m_answers[code].push_back(answer); }
    // Queues what the user does in the next dialog of this id. A dialog that is still open afterwards,
    // or has no script, is closed by its close box.
    void OnDialog(int formId, Script script) { m_scripts[formId].push_back(std::move(script)); }
    // The script that only presses one button.
    void Press(int formId, int button);

    // For the host's message boxes and dialogs.
    std::optional<int> TakeAnswer(int code);
    Script TakeScript(int formId);

private:
    std::map<int, std::deque<int>> m_answers;
    std::map<int, std::deque<Script>> m_scripts;
};

}  // namespace standin
