// HostForms: the message boxes. All are modal.
#pragma once

#include "platform/host/Ops.h"
#include "platform/host/Resources.h"

enum class MessageIcon { kError = 2, kWarning = 3, kInformation = 4 };
enum class MessageButtons { kNamed = 0, kYesNo = 1, kOk = 3 };

// A message whose texts are all in one string table.
struct MessageTexts {
    int16_t table;
    int16_t title;
    int16_t text;
    int16_t firstButton = -1;  // These two for MessageButtons::kNamed only.
    int16_t secondButton = -1;
};

class MessageContextContainer {
public:
    static constexpr int kFirstButton = 0;
    static constexpr int kSecondButton = 1;
    static constexpr int kYes = 1;

    explicit MessageContextContainer(const Util::SourceContext& where);

    // Both answer the position of the button that was pressed.
    int ZQMSG_MessageO(HINSTANCE module, MessageIcon icon, MessageButtons buttons, const MessageTexts& texts);
    int ZQMSG_MessageO(MessageIcon icon, MessageButtons buttons, const char* title, const char* text);

    void InfoMsgO(HINSTANCE module, int16_t table, int16_t text);
    void WarnMsgO(HINSTANCE module, int16_t table, int16_t text);
    // kYes or 0.
    int YesNoMsgO(HINSTANCE module, int16_t table, int16_t title, int16_t text, int defaultAnswer = kYes,
                  bool beep = false);
};

// Text that an action message shows in addition to its own.
struct ActMsgText {
    char text[1024] = {};
};

// The host's numbered messages. What an answer means is particular to the message; 0 is Cancel.
int ZQActionMessageO(const Util::SourceContext& where, HINSTANCE module, int32_t message,
                     const ActMsgText* extra = nullptr);
void ZQWarnMsgO(const Util::SourceContext& where, HINSTANCE module, int32_t message);
void ZQWarnMsgO3(const Util::SourceContext& where, HINSTANCE module, int32_t message);
// One that the user can ask never to see again.
void OneTimeMessage(HINSTANCE module, int32_t message);

// Tells a user that only the company file's owner can do what was asked.
void ShowAdminActionReqDlg();

struct XSell {
    // Shows whichever of the host's own offers are due.
    static void ShowXSellPopups();
};
