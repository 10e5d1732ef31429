// Forms without pixels: objects with a text, a rectangle and a few flags, and the modal dialog in
// which the scripted user acts.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/Filters.h"
#include "platform/host/Forms.h"
#include "platform/shared/FOBinder.h"

namespace standin {
class Dialog;
}

// What a window handle points at.
struct HWND__ {
    RECT rect{100, 100, 700, 600};
    WNDPROC procedure = nullptr;  // Null for the default one, which answers 1.
    FormWinTag* form = nullptr;
};

struct TableTag {
    std::set<int16_t> disabledColumns;
    std::set<int16_t> disabledFooters;
};

struct FormObjTag {
    std::string text;
    FormRect rect;
    bool visible = true;
    bool enabled = true;
    FormFont font = FormFont::kPlain;
    std::optional<uint32_t> color;
    int16_t graphic = 0;
    int percent = 0;  // Of a progress bar.
    int refreshes = 0;
    TableTag table;
    std::unique_ptr<FOBinderVoidStar> binder;
    std::vector<std::unique_ptr<CFilter>> filters;

    // As the user's entry does: through the binder.
    template <class Value>
    HRESULT Enter(const Value& value) {
        return binder->SetVoidStar(&value, {});
    }
};

struct FormMgrTag {
    // Of a host form, an object comes into being when it is first named; of a dialog, it is null then.
    FormObjTag* Find(int16_t id);
    // Throws for an object that a dialog lacks.
    FormObjTag& operator[](int16_t id);
    void Focus(int16_t id);

    std::map<int16_t, FormObjTag> objects;
    int16_t formId = 0;  // Of the window that owns it; 0 for a sub-form.
    bool hasEveryObject = true;
    int16_t focus = 0;
    std::string textAtFocus;  // What an undo goes back to.
};

// Open, and found by FindOurWindow, while it lives.
struct FormWinTag {
    FormWinTag(int16_t formId, void* refCon);
    FormWinTag(const FormWinTag&) = delete;
    FormWinTag& operator=(const FormWinTag&) = delete;
    ~FormWinTag();

    FormObjTag& operator[](int16_t objectId) { return manager[objectId]; }

    int16_t id;
    void* refCon;
    HWND__ window;
    FormMgrTag manager;
    std::string title;
    const int16_t* dataHandle = nullptr;
    bool editable = true;
    standin::Dialog* dialog = nullptr;
};

namespace standin {

struct Desktop {
    RECT monitor{0, 0, 1920, 1080};
    std::vector<FormWinTag*> openForms;
    HWND frontWindow = nullptr;  // The last one given to ChooseWindow.
};

// A modal dialog while it runs. Once it has closed, the user's actions do nothing.
class Dialog {
public:
    Dialog(const FormWinRequest& request, const FormResource& resource);

    FormWinTag& Window() { return m_window; }
    FormObjTag& operator[](int16_t objectId) { return m_window[objectId]; }
    bool IsOpen() const { return m_open; }

    // A hidden or disabled button does not react.
    void Click(int16_t objectId);
    // Answers whether the dialog swallowed the key. If not, Escape acts as the close box.
    bool PressKey(int16_t keyCode);
    // One key for each character; "\n" is Enter.
    void Type(std::string_view keys);
    // Moves the clock, and fires the timer on the way.
    void Wait(std::chrono::milliseconds span);
    void UseCloseBox();

    Util::TString HelpTopic();
    std::optional<FormLinkInfo> LinkInfo(int16_t objectId);
    intptr_t Send(FormEvent event, int16_t objectId = kFormItself, intptr_t first = 0, intptr_t second = 0);

    // For the host's form functions.
    std::optional<int16_t> Run();
    void Close(std::optional<int16_t> button);
    void StartTimer(int16_t id, std::chrono::milliseconds interval);

private:
    struct Timer {
        int16_t id;
        std::chrono::milliseconds interval;
        std::chrono::milliseconds remaining;
    };

    void Dismiss(std::optional<int16_t> button);

    FormWinRequest m_request;
    const FormResource& m_resource;
    FormWinTag m_window;
    bool m_open = true;
    std::optional<int16_t> m_closingButton;
    std::optional<Timer> m_timer;
};

// The key code of a character; "\n" is Enter.
int16_t KeyCodeOf(char character);

}  // namespace standin
