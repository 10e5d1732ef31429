// Message boxes made from the component's string tables, and the host's own numbered ones.
#pragma once

#include "platform/host/Messages.h"
#include "src/module/Strings.h"

// The texts of one message must lie in one table.
void TellUser(MessageIcon icon, TextId title, TextId text);
void InformUser(TextId text);
void WarnUser(TextId text);

// Both answer the position of the button that was pressed: kFirstButton is Yes.
int AskYesOrNo(TextId title, TextId text);
int AskUser(TextId title, TextId text, TextId firstButton, TextId secondButton);

inline constexpr int kFirstButton = MessageContextContainer::kFirstButton;
inline constexpr int kSecondButton = MessageContextContainer::kSecondButton;

int ShowHostActionMessage(int32_t message);
