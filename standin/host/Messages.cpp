/*
 * Writes the host's messages to the Journal instead of waiting for a person, and takes the answers
 * from User. Nearly everything ends in Show, which records the text under a code and then looks
 * for an answer under the same code. The cross-sell pop-ups go straight to the Journal.
 */
#include "platform/host/Messages.h"

#include "platform/windows/Windowing.h"
#include "standin/Journal.h"
#include "standin/Texts.h"
#include "standin/World.h"
#include "standin/host/User.h"

using namespace standin;

namespace {

// When User has no answer for the code, the default is returned. Callers that return nothing ask
// as well and drop the result.
int Show(int code, const std::string& text, int defaultAnswer = 0) {
    The<Journal>().Add({Journal::kShown, text, code});
    return The<User>().TakeAnswer(code).value_or(defaultAnswer);
}

// The host's own texts are not here; they show as their numbers.
std::string TextOf(HINSTANCE module, int16_t table, int16_t id) {
    char text[1024];
    // An empty result is replaced by the numbers, as in "Text 5/12", so the entry can still be
    // told apart.
    return *GetIndStringC(text, module, table, id) ? text : Printf("Text %d/%d", table, id);
}

// The message number is also the answer's code. With extra text the entry reads "Host message 7:
// extra".
int ShowNumbered(int32_t message, const std::string& extra = {}) {
    return Show(message, Printf("Host message %d", message) + (extra.empty() ? "" : ": " + extra));
}

}  // namespace

MessageContextContainer::MessageContextContainer(const Util::SourceContext&) {}

int MessageContextContainer::ZQMSG_MessageO(HINSTANCE module, MessageIcon, MessageButtons buttons,
                                            const MessageTexts& texts) {
    const auto load = [&](int16_t id) { return TextOf(module, texts.table, id); };
    std::string shown = load(texts.title) + ": " + load(texts.text);
    // Buttons become part of the recorded text, as in "Title: Text [Yes] [No]". Other button kinds
    // add nothing.
    if (buttons == MessageButtons::kYesNo) shown += " [Yes] [No]";
    if (buttons == MessageButtons::kNamed)
        shown += " [" + load(texts.firstButton) + "] [" + load(texts.secondButton) + "]";
    // The code is made from the table and the text's id; the title plays no part in finding the
    // answer.
    return Show(User::Code(texts.table, texts.text), shown, kFirstButton);
}

int MessageContextContainer::ZQMSG_MessageO(MessageIcon, MessageButtons, const char* title,
                                            const char* text) {
    // Texts passed directly have no number, so they share code 0 with MessageBoxA and the
    // administrator dialog.
    return Show(0, Printf("%s: %s", title, text), kFirstButton);
}

void MessageContextContainer::InfoMsgO(HINSTANCE module, int16_t table, int16_t text) {
    Show(User::Code(table, text), TextOf(module, table, text));
}

void MessageContextContainer::WarnMsgO(HINSTANCE module, int16_t table, int16_t text) {
    InfoMsgO(module, table, text);
}

int MessageContextContainer::YesNoMsgO(HINSTANCE module, int16_t table, int16_t, int16_t text, int, bool) {
    return Show(User::Code(table, text), TextOf(module, table, text), kYes);
}

int ZQActionMessageO(const Util::SourceContext&, HINSTANCE, int32_t message, const ActMsgText* extra) {
    // The null test must stay: without extra text, an empty string keeps the colon out of the
    // entry.
    return ShowNumbered(message, extra ? extra->text : "");
}

void ZQWarnMsgO(const Util::SourceContext&, HINSTANCE, int32_t message) {
    ShowNumbered(message);
}

void ZQWarnMsgO3(const Util::SourceContext&, HINSTANCE, int32_t message) {
    ShowNumbered(message);
}

void OneTimeMessage(HINSTANCE, int32_t message) {
    ShowNumbered(message);
}

void ShowAdminActionReqDlg() {
    Show(0, "Administrator action required");
}

int MessageBoxA(HWND, const char* text, const char* caption, UINT) {
    return Show(0, Printf("%s: %s", caption, text), IDOK);
}

void XSell::ShowXSellPopups() {
    standin::The<standin::Journal>().Add({standin::Journal::kShown, "Cross-sell pop-ups"});
}
