#include "src/support/UserMessages.h"

#include "src/module/Module.h"

namespace {

int Show(MessageIcon icon, MessageButtons buttons, const MessageTexts& texts) {
    return MessageContextContainer(ZQ_HERE).ZQMSG_MessageO(GetPEXInstance(), icon, buttons, texts);
}

}  // namespace

void TellUser(MessageIcon icon, TextId title, TextId text) {
    Show(icon, MessageButtons::kOk, {text.table, title.id, text.id});
}

void InformUser(TextId text) {
    MessageContextContainer(ZQ_HERE).InfoMsgO(GetPEXInstance(), text.table, text.id);
}

void WarnUser(TextId text) {
    MessageContextContainer(ZQ_HERE).WarnMsgO(GetPEXInstance(), text.table, text.id);
}

int AskYesOrNo(TextId title, TextId text) {
    return Show(MessageIcon::kWarning, MessageButtons::kYesNo, {text.table, title.id, text.id});
}

int AskUser(TextId title, TextId text, TextId firstButton, TextId secondButton) {
    return Show(MessageIcon::kWarning, MessageButtons::kNamed,
                {text.table, title.id, text.id, firstButton.id, secondButton.id});
}

int ShowHostActionMessage(int32_t message) {
    return ZQActionMessageO(ZQ_HERE, GetZQWinInstance(), message);
}
