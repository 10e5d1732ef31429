// HostForms: form windows, the objects on them, and the dialogs that are made from a module's resources.
// A call on a null window or manager, or on an object that the form lacks, does nothing.
#pragma once

#include <initializer_list>
#include <span>

#include "platform/host/FormResources.h"
#include "platform/shared/Functors.h"
#include "platform/shared/TString.h"
#include "platform/windows/Windowing.h"

class FOBinderVoidStar;

struct FormWinTag;  // A window that holds a form.
struct FormMgrTag;  // The objects of a form or sub-form.
struct FormObjTag;  // One object.
struct TableTag;    // The table behind a table object.

// ---- Dialogs

namespace FormButton {
inline constexpr int16_t kOk = 51;
inline constexpr int16_t kCancel = 52;
inline constexpr int16_t kHelp = 53;
inline constexpr int16_t kClose = 60;
}  // namespace FormButton

// With each event, what its two values hold and what the answer means. 0 always asks for the default.
enum class FormEvent {
    kCreated = 0,    // first: the creation value.
    kDismissed = 5,  // Closed without a button; follows kClosing.
    kButton = 13,    // Answers a FormClick.
    kQueryReserved = 14,
    kQueryActivate = 16,
    kClosing = 29,
    kQueryCloseButton = 32,  // The close box was used. Answers the button that it stands for, or -1 for none.
    kGetData = 33,           // Follows kCreated.
    kKey = 36,               // first: KeyEvenInfoTag*. Nonzero swallows the key.
    kQueryAction = 58,       // second: a flag.
    kHelpTopic = 69,         // first: Util::TString* to fill.
    kTimer = 116,            // first: the timer's id.
    kLinkInfo = 138,         // first: FormLinkInfo* to fill.
};

namespace FormClick {
inline constexpr intptr_t kDefault = 0;  // OK, Cancel and Close close the form; other buttons do not.
inline constexpr intptr_t kStayOpen = -1;
inline constexpr intptr_t kCloseAndSave = -2;
inline constexpr intptr_t kClose = -3;
}  // namespace FormClick

using FormProc = intptr_t (*)(FormWinTag* window, FormEvent event, FormObjTag* object, int16_t objectId,
                              intptr_t first, intptr_t second);

// A character key has its character's code.
struct KeyEvenInfoTag {
    static constexpr int16_t kEscape = 27;
    static constexpr int16_t kEnter = 258;

    int16_t keyCode = 0;
};

struct FormLinkInfo {
    Util::TString caption;
    Util::TString text;
    char command[256] = {};  // Run when the link is clicked.
};

// The data of one object of a new form: a binder, which passes to the host, or else a first text.
struct FormBinding {
    int16_t objectId;
    FOBinderVoidStar* binder = nullptr;
    const char* text = nullptr;
};

struct FormWinRequest {
    HINSTANCE module;
    int16_t formId;
    FormProc procedure;
    void* refCon;
    HWND parent;
    intptr_t creationValue = 0;
};

// Runs a dialog modally. `closingButton` stays as it is when no button closed it, and when the
// dialog cannot be made.
void FormWinCreate(const FormWinRequest& request, int16_t& closingButton,
                   std::initializer_list<FormBinding> bindings = {});

enum class FormSaveAction { kDiscard = 3 };

void FormWinClose(FormWinTag* window, FormSaveAction action);
// Sends kTimer at every interval until the form closes.
void FormWinStartTimer(FormWinTag* window, int16_t timerId, uint32_t milliseconds);

// ---- Form windows

inline constexpr int16_t kFormItself = -1;  // In place of an object id.

enum class FormFocus { kSelectAll = 2 };
enum class FormFont { kPlain, kBold };

int16_t FormWinGetFormID(FormWinTag* window);
void* FormWinGetRefCon(FormWinTag* window);
HWND FormWinGetWindow(FormWinTag* window);
FormWinTag* FormWinHandleFromWindow(HWND window);
FormMgrTag* FormWinGetMgrHandle(FormWinTag* window);
bool FormWinIsEditable(FormWinTag* window);
void FormWinSetTitle(FormWinTag* window, const char* title);
void FormWinRefresh(FormWinTag* window);

// The form keeps the pointer, not the value.
void FormWinSetDataHandle(FormWinTag* window, const int16_t* data);
const int16_t* FormWinGetDataHandle(FormWinTag* window);

FormObjTag* FormWinGetObj(FormWinTag* window, int16_t objectId);
TableTag* FormWinGetObjRefHandle(FormWinTag* window, int16_t objectId);
HWND FormWinGetObjContainerWindow(FormWinTag* window, int16_t objectId);
void FormWinShowObj(FormWinTag* window, int16_t objectId);
void FormWinHideObj(FormWinTag* window, int16_t objectId);
void FormWinEnableObj(FormWinTag* window, int16_t objectId);
void FormWinDisableObj(FormWinTag* window, int16_t objectId);
void FormWinSelectObj(FormWinTag* window, int16_t objectId, FormFocus focus);
// Takes back what was typed into the object since it got the focus.
void FormWinUndoObj(FormWinTag* window, int16_t objectId);
void FormWinSetObjTitle(FormWinTag* window, int16_t objectId, const char* title);
Util::TString FormWinGetObjTitle(FormWinTag* window, int16_t objectId);
void FormWinSetObjFont(FormWinTag* window, int16_t objectId, FormFont font);
void FormWinSetObjGraphic(FormWinTag* window, int16_t objectId, int16_t graphic);

inline constexpr int16_t kProgressSetPercent = 18;

void FormWinSendObjMessage(FormWinTag* window, int16_t objectId, int16_t message, intptr_t value);

// ---- Form managers

FormObjTag* FormMgrGetObj(FormMgrTag* manager, int16_t objectId);
// The object that has the focus; 0 when none has.
int16_t FormMgrGetCurObj(FormMgrTag* manager);
bool FormMgrObjIsVisible(FormMgrTag* manager, int16_t objectId);
void FormMgrShowObj(FormMgrTag* manager, int16_t objectId);
void FormMgrHideObj(FormMgrTag* manager, int16_t objectId);
void FormMgrEnableObj(FormMgrTag* manager, int16_t objectId);
void FormMgrDisableObj(FormMgrTag* manager, int16_t objectId);
void FormMgrRefreshObj(FormMgrTag* manager, int16_t objectId);
void FormMgrUndoObj(FormMgrTag* manager, int16_t objectId);
void FormMgrSelectFirstObj(FormMgrTag* manager, int16_t after, FormFocus focus);
void FormMgrInval(FormMgrTag* manager, bool erase);
void FMOffsetObjRect(FormMgrTag* manager, int16_t objectId, int dx, int dy, bool redraw);

// ---- Form objects

inline constexpr uint32_t kFormObjShown = 0x02;

uint32_t FormObjGetFlags(FormObjTag* object);
FormRect FormObjGetRect(FormObjTag* object);
void FormObjPosition(FormObjTag* object, const FormRect& rect);
void FormObjSetColor(FormObjTag* object, uint32_t rgb);
void FOEditReplaceSelection(FormObjTag* object, const char* text);

void TableEnableColumns(TableTag* table, std::span<const int16_t> columns);
void TableDisableColumns(TableTag* table, std::span<const int16_t> columns, bool grey);
void TableEnableFooter(TableTag* table, int16_t footer);
void TableDisableFooter(TableTag* table, int16_t footer);

// ---- The host's windows

inline constexpr int16_t kFormWindowKind = 10;

// The open form of that id; null when there is none.
HWND FindOurWindow(int16_t kind, int16_t formId, HINSTANCE module);
// Brings a window to the front.
void ChooseWindow(HWND window);
void WMSetRedraw(HWND window, bool redraw, bool invalidate);
void ClipOrCenterRectToMonitor(RECT* rect, UINT flags);

// The text with each "%1" replaced by `parameter`.
Util::TString ParamString(const Util::TString& text, const char* parameter);

// The progress animation of a call to an online service.
class CSessionAnim {
public:
    enum Style { kPayment = 4 };

    explicit CSessionAnim(Style style);

    // Shows the animation while `work` runs.
    void DoAnimation(CBFunctor0 work);
    void OnUploadingData();
    void SetStatusText(const char* text);
};
