/*
 * Implements the host's form calls on objects in memory, with nothing painted. A window enters
 * itself in the Desktop's list when constructed and holds a manager, which maps ids to objects.
 * Many FormWin calls only fetch the manager and pass on to the FormMgr call. A null window becomes
 * a null manager and then a null object, at which the call does nothing or gives an empty value.
 * Many changes go through Noted, which journals the call, and then Set, which makes it.
 */
#include "standin/host/Forms.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

#include "standin/Journal.h"
#include "standin/World.h"

using namespace standin;

namespace {

template <class Member, class Value>
void Set(FormObjTag* object, Member FormObjTag::*member, const Value& value) {
    // Accepts null so that callers can pass on the result of Noted or a lookup unchecked.
    if (object) object->*member = value;
}

// Journals a call on an object that exists, as "call id" or "call id detail".
FormObjTag* Noted(FormMgrTag* manager, const char* call, int16_t id, const std::string& detail = {}) {
    FormObjTag* object = FormMgrGetObj(manager, id);
    // A call on an unknown object is not journalled, and the null makes the Set around it do
    // nothing.
    if (!object) return nullptr;
    // Hiding object 12 gives "hide 12"; setting its title to "Pay" gives "title 12 Pay".
    std::string text = std::string(call) + ' ' + std::to_string(id);
    if (!detail.empty()) text += ' ' + detail;
    The<Journal>().Add({Journal::kForm, std::move(text), manager->formId});
    return object;
}

// Finds the object of an open form that a call names by its handle, and journals the call as Noted does.
template <class Holds>
void NotedByHandle(Holds holds, const char* call, const std::string& detail) {
    // A handle does not carry its id, so the objects of the open forms are searched by address. If
    // none of them matches, nothing is journalled.
    for (FormWinTag* form : The<Desktop>().openForms) {
        for (auto& [id, object] : form->manager.objects)
            if (holds(object)) {
                Noted(&form->manager, call, id, detail);
                return;
            }
    }
}

void NotedTable(const TableTag* table, const char* call, const std::string& detail) {
    // A table handle is the address of the table inside its object, as FormWinGetObjRefHandle
    // gives it out.
    NotedByHandle([table](const FormObjTag& object) { return &object.table == table; }, call, detail);
}

std::string Listed(std::span<const int16_t> numbers) {
    std::string text;
    // The numbers 3, 5 and 7 become "3,5,7"; an empty span gives empty text.
    for (const int16_t number : numbers)
        text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

}  // namespace

FormObjTag* FormMgrTag::Find(int16_t id) {
    // Such a form makes an object the first time its id is asked for, so even a lookup can add to
    // the map. Pointers given out earlier stay good, because a std::map does not move its elements
    // when it grows.
    if (hasEveryObject && id > 0) return &objects[id];
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : &found->second;
}

FormObjTag& FormMgrTag::operator[](int16_t id) {
    FormObjTag* object = Find(id);
    // For callers to whom a missing object is a mistake; Find is for those that can go on without
    // it.
    if (!object) throw std::out_of_range("The form has no object " + std::to_string(id));
    return *object;
}

void FormMgrTag::Focus(int16_t id) {
    const FormObjTag* object = Find(id);
    if (!object) return;
    focus = id;
    // This is the text that FormMgrUndoObj brings back. Focusing the same object again takes a new
    // copy, and an unknown id leaves both the focus and the text as they were.
    textAtFocus = object->text;
}

// The inner window points back at the form, which is how FormWinHandleFromWindow finds it. Since
// that link and the Desktop's list hold this address, the form must stay where it was built.
FormWinTag::FormWinTag(int16_t formId, void* refCon) : id(formId), refCon(refCon), window{.form = this} {
    manager.formId = formId;
    The<Desktop>().openForms.push_back(this);
}

FormWinTag::~FormWinTag() {
    // Without this, FindOurWindow and NotedByHandle would go on to read a form that is gone.
    std::erase(The<Desktop>().openForms, this);
}

int16_t FormWinGetFormID(FormWinTag* window) {
    return window ? window->id : int16_t{0};
}
void* FormWinGetRefCon(FormWinTag* window) {
    return window ? window->refCon : nullptr;
}
HWND FormWinGetWindow(FormWinTag* window) {
    return window ? &window->window : nullptr;
}
FormWinTag* FormWinHandleFromWindow(HWND window) {
    return window ? window->form : nullptr;
}
FormMgrTag* FormWinGetMgrHandle(FormWinTag* window) {
    return window ? &window->manager : nullptr;
}
bool FormWinIsEditable(FormWinTag* window) {
    return window && window->editable;
}
const int16_t* FormWinGetDataHandle(FormWinTag* window) {
    return window ? window->dataHandle : nullptr;
}

void FormWinSetDataHandle(FormWinTag* window, const int16_t* data) {
    // Keeps the pointer, not the numbers, so the data must live as long as the form may be asked
    // for it.
    if (window) window->dataHandle = data;
}

void FormWinSetTitle(FormWinTag* window, const char* title) {
    if (window) window->title = title;
}

// On a form with hasEveryObject this makes the object if need be, so null then means no window or
// an id below 1.
FormObjTag* FormWinGetObj(FormWinTag* window, int16_t id) {
    return FormMgrGetObj(FormWinGetMgrHandle(window), id);
}

TableTag* FormWinGetObjRefHandle(FormWinTag* window, int16_t id) {
    FormObjTag* object = FormWinGetObj(window, id);
    return object ? &object->table : nullptr;
}

HWND FormWinGetObjContainerWindow(FormWinTag* window, int16_t) {
    // Objects have no container of their own: the form's window serves for each id.
    return FormWinGetWindow(window);
}
void FormWinShowObj(FormWinTag* window, int16_t id) {
    FormMgrShowObj(FormWinGetMgrHandle(window), id);
}
void FormWinHideObj(FormWinTag* window, int16_t id) {
    FormMgrHideObj(FormWinGetMgrHandle(window), id);
}
void FormWinEnableObj(FormWinTag* window, int16_t id) {
    FormMgrEnableObj(FormWinGetMgrHandle(window), id);
}
void FormWinDisableObj(FormWinTag* window, int16_t id) {
    FormMgrDisableObj(FormWinGetMgrHandle(window), id);
}
void FormWinUndoObj(FormWinTag* window, int16_t id) {
    FormMgrUndoObj(FormWinGetMgrHandle(window), id);
}

void FormWinSelectObj(FormWinTag* window, int16_t id, FormFocus) {
    // Also saves the object's text for a later undo. The kind of focus makes no difference.
    if (window) window->manager.Focus(id);
}

void FormWinSetObjTitle(FormWinTag* window, int16_t id, const char* title) {
    // The title must not be null, even for a missing object: the journal's text is built from it
    // before the lookup.
    Set(Noted(FormWinGetMgrHandle(window), "title", id, title), &FormObjTag::text, title);
}

Util::TString FormWinGetObjTitle(FormWinTag* window, int16_t id) {
    const FormObjTag* object = FormWinGetObj(window, id);
    return object ? object->text : std::string();
}

void FormWinSetObjFont(FormWinTag* window, int16_t id, FormFont font) {
    // The journal shows the font as the number of its enumerator.
    Set(Noted(FormWinGetMgrHandle(window), "font", id, std::to_string(static_cast<int>(font))),
        &FormObjTag::font, font);
}

void FormWinSetObjGraphic(FormWinTag* window, int16_t id, int16_t graphic) {
    // Unlike a title or a font, a graphic is set without a journal entry.
    Set(FormWinGetObj(window, id), &FormObjTag::graphic, graphic);
}

void FormWinSendObjMessage(FormWinTag* window, int16_t id, int16_t message, intptr_t value) {
    // Other messages are dropped without a journal entry.
    if (message == kProgressSetPercent)
        Set(FormWinGetObj(window, id), &FormObjTag::percent, static_cast<int>(value));
}

FormObjTag* FormMgrGetObj(FormMgrTag* manager, int16_t id) {
    return manager ? manager->Find(id) : nullptr;
}
int16_t FormMgrGetCurObj(FormMgrTag* manager) {
    return manager ? manager->focus : int16_t{0};
}

bool FormMgrObjIsVisible(FormMgrTag* manager, int16_t id) {
    // An object that does not exist counts as not visible.
    return FormObjGetFlags(FormMgrGetObj(manager, id)) & kFormObjShown;
}

void FormMgrShowObj(FormMgrTag* manager, int16_t id) {
    // Journalled even if the object is visible already: the journal tells which calls were made,
    // not what changed.
    Set(Noted(manager, "show", id), &FormObjTag::visible, true);
}
void FormMgrHideObj(FormMgrTag* manager, int16_t id) {
    Set(Noted(manager, "hide", id), &FormObjTag::visible, false);
}
void FormMgrEnableObj(FormMgrTag* manager, int16_t id) {
    Set(Noted(manager, "enable", id), &FormObjTag::enabled, true);
}

void FormMgrDisableObj(FormMgrTag* manager, int16_t id) {
    Set(Noted(manager, "disable", id), &FormObjTag::enabled, false);
}

void FormMgrRefreshObj(FormMgrTag* manager, int16_t id) {
    // The count goes up by one for each call, so repeated refreshes can be told apart.
    if (FormObjTag* object = Noted(manager, "refresh", id)) ++object->refreshes;
}

void FormMgrUndoObj(FormMgrTag* manager, int16_t id) {
    // Only the object in focus has its earlier text saved, so other ids are left alone. If it held
    // "10" when focused and now holds "25", it goes back to "10".
    if (manager && manager->focus == id) Set(manager->Find(id), &FormObjTag::text, manager->textAtFocus);
}

void FormMgrSelectFirstObj(FormMgrTag* manager, int16_t after, FormFocus) {
    if (!manager) return;
    // Looks in order of id, starting beyond `after`. If 3 and 5 are hidden and 8 is visible and
    // enabled, a search after 3 gives 8. It does not wrap round, and if nothing fits the focus
    // stays.
    const auto first =
        std::find_if(manager->objects.upper_bound(after), manager->objects.end(),
                     [](const auto& entry) { return entry.second.visible && entry.second.enabled; });
    if (first != manager->objects.end()) manager->Focus(first->first);
}

void FMOffsetObjRect(FormMgrTag* manager, int16_t id, int dx, int dy, bool) {
    // The journal gets the offset, not the new place: "move 7 -4,0" for four to the left.
    FormObjTag* object = Noted(manager, "move", id, std::to_string(dx) + ',' + std::to_string(dy));
    if (!object) return;
    object->rect.x = static_cast<int16_t>(object->rect.x + dx);
    object->rect.y = static_cast<int16_t>(object->rect.y + dy);
}

uint32_t FormObjGetFlags(FormObjTag* object) {
    return object && object->visible ? kFormObjShown : 0;
}
FormRect FormObjGetRect(FormObjTag* object) {
    return object ? object->rect : FormRect{};
}
void FormObjPosition(FormObjTag* object, const FormRect& rect) {
    // Runs before the change is made. An object that is in no open form is still moved, but
    // without an entry, for example "position 7 10,20 100x30".
    NotedByHandle([object](const FormObjTag& each) { return &each == object; }, "position",
                  std::to_string(rect.x) + ',' + std::to_string(rect.y) + ' ' + std::to_string(rect.width) +
                      'x' + std::to_string(rect.height));
    Set(object, &FormObjTag::rect, rect);
}
void FormObjSetColor(FormObjTag* object, uint32_t rgb) {
    Set(object, &FormObjTag::color, rgb);
}
// A selection is always the whole text.
void FOEditReplaceSelection(FormObjTag* object, const char* text) {
    Set(object, &FormObjTag::text, text);
}

void TableEnableColumns(TableTag* table, std::span<const int16_t> columns) {
    if (!table) return;
    // The entry names the object that holds the table, then the columns: "enable 4 columns 1,2".
    NotedTable(table, "enable", "columns " + Listed(columns));
    // A table remembers only what is disabled, so erasing a column that was not disabled changes
    // nothing.
    for (const int16_t column : columns)
        table->disabledColumns.erase(column);
}

void TableDisableColumns(TableTag* table, std::span<const int16_t> columns, bool grey) {
    if (!table) return;
    // Whether the columns are greyed is kept in the journal only; the table does not store it.
    NotedTable(table, "disable", "columns " + Listed(columns) + (grey ? " grey" : ""));
    table->disabledColumns.insert(columns.begin(), columns.end());
}

void TableEnableFooter(TableTag* table, int16_t footer) {
    if (!table) return;
    NotedTable(table, "enable", "footer " + std::to_string(footer));
    // Footers have a set of their own, so enabling one does not touch the column of the same
    // number.
    table->disabledFooters.erase(footer);
}

void TableDisableFooter(TableTag* table, int16_t footer) {
    if (!table) return;
    NotedTable(table, "disable", "footer " + std::to_string(footer));
    table->disabledFooters.insert(footer);
}

// There is nothing to paint.
void FormWinRefresh(FormWinTag*) {}
void FormMgrInval(FormMgrTag*, bool) {}
void WMSetRedraw(HWND, bool, bool) {}

HWND FindOurWindow(int16_t kind, int16_t formId, HINSTANCE) {
    for (FormWinTag* form : The<Desktop>().openForms) {
        // Forms are listed in the order in which they opened, so the oldest with this id is found.
        // Other window kinds find nothing.
        if (kind == kFormWindowKind && form->id == formId) return &form->window;
    }
    return nullptr;
}

void ChooseWindow(HWND window) {
    The<Desktop>().frontWindow = window;
}

void ClipOrCenterRectToMonitor(RECT* rect, UINT) {
    const RECT& monitor = The<Desktop>().monitor;
    const LONG width = rect->right - rect->left;
    const LONG height = rect->bottom - rect->top;
    // The inner step pulls the right edge in, the outer one then keeps the left edge on the
    // monitor, and so wins when the rectangle is too wide. On a monitor from 0 to 1000, a
    // rectangle 300 wide at 900 moves to 700. The size stays and nothing is centred.
    const LONG left = std::max(monitor.left, std::min(rect->left, monitor.right - width));
    const LONG top = std::max(monitor.top, std::min(rect->top, monitor.bottom - height));
    *rect = {left, top, left + width, top + height};
}

Util::TString ParamString(const Util::TString& text, const char* parameter) {
    // The replacement works in place, so it is done on a copy and the caller's text keeps its
    // "%1".
    Util::TString result = text;
    result.TStringReplaceAll("%1", parameter, Util::kMatchCase);
    return result;
}

CSessionAnim::CSessionAnim(Style) {}
void CSessionAnim::DoAnimation(CBFunctor0 work) {
    // The work runs at once on the caller's thread and is finished when DoAnimation returns.
    work();
}
void CSessionAnim::OnUploadingData() {}
void CSessionAnim::SetStatusText(const char* text) {
    // A status text is journalled as shown to the user, but without a form id.
    The<Journal>().Add({Journal::kShown, text});
}
