// The modal loop.
#include <algorithm>

#include "standin/Faults.h"
#include "standin/Journal.h"
#include "standin/World.h"
#include "standin/host/Forms.h"
#include "standin/host/User.h"
#include "standin/windows/Clock.h"
#include "standin/windows/Loader.h"

namespace standin {

namespace {

// Events carry pointers as plain integers. The parameter is a non-const reference, so a temporary
// cannot be passed; the procedure may write its answer through the address during Send.
template <class Value>
intptr_t AddressOf(Value& value) {
    return reinterpret_cast<intptr_t>(&value);
}

// The buttons that close the form when its procedure leaves the decision to the host.
bool ClosesByDefault(int16_t button) {
    return button == FormButton::kOk || button == FormButton::kCancel || button == FormButton::kClose;
}

const FormResource* FindResource(const FormWinRequest& request) {
    if (!request.module || !request.module->resources) return nullptr;
    for (const FormResource& form : request.module->resources->forms) {
        if (form.id == request.formId) return &form;
    }
    return nullptr;
}

}  // namespace

int16_t KeyCodeOf(char character) {
    // The cast by way of unsigned char keeps characters above 127 from becoming negative key
    // codes.
    return character == '\n' ? KeyEvenInfoTag::kEnter : int16_t{static_cast<unsigned char>(character)};
}

Dialog::Dialog(const FormWinRequest& request, const FormResource& resource)
    : m_request(request), m_resource(resource), m_window(request.formId, request.refCon) {
    // This link is how FormWinClose and FormWinStartTimer get from a window handle to the running
    // dialog.
    m_window.dialog = this;
    m_window.title = resource.title;
    // An id that the resource lacks must give no object; otherwise Find would make one up on
    // demand.
    m_window.manager.hasEveryObject = false;
    for (const FormObjectResource& object : resource.objects) {
        m_window.manager.objects[object.id] = {
            .text = object.text, .rect = object.rect, .visible = !object.hidden, .graphic = object.graphic};
    }
}

intptr_t Dialog::Send(FormEvent event, int16_t objectId, intptr_t first, intptr_t second) {
    return m_request.procedure(&m_window, event, m_window.manager.Find(objectId), objectId, first, second);
}

// Plays the whole life of the form in one call: creation, data, what the user does, closing. The
// result is the button that closed it, or none.
std::optional<int16_t> Dialog::Run() {
    Send(FormEvent::kCreated, kFormItself, m_request.creationValue);
    Send(FormEvent::kGetData);

    // Read after kGetData, so that texts and visibility set by the procedure count. A form "Pay"
    // with the visible texts "Amount" and "OK" is journalled as "Pay | Amount | OK".
    std::string shown = m_window.title;
    for (const FormObjectResource& resource : m_resource.objects) {
        const FormObjTag& object = m_window[resource.id];
        if (object.visible && !object.text.empty()) shown += " | " + object.text;
    }
    The<Journal>().Add({Journal::kShown, shown, m_window.id});

    if (const User::Script script = The<User>().TakeScript(m_window.id)) script(*this);
    // Does nothing when the script has already closed the form. In that case Dismiss below does
    // nothing either, and kDismissed is not sent.
    UseCloseBox();
    Dismiss(std::nullopt);  // Nobody is left to close one that refuses.
    return m_closingButton;
}

void Dialog::Click(int16_t objectId) {
    const FormObjTag& object = m_window[objectId];
    if (!m_open || !object.visible || !object.enabled) return;
    const intptr_t answer = Send(FormEvent::kButton, objectId);
    // On kDefault only OK, Cancel and Close shut the form; on another answer the form shuts unless
    // it is kStayOpen. If the procedure closed the form itself during the event, Close returns at
    // once and this button is not recorded.
    if (answer == FormClick::kDefault ? ClosesByDefault(objectId) : answer != FormClick::kStayOpen)
        Close(objectId);
}

// True when the procedure has used the key. Escape reaches the close box only if the procedure
// left it unused.
bool Dialog::PressKey(int16_t keyCode) {
    if (!m_open) return false;
    KeyEvenInfoTag key{keyCode};
    if (Send(FormEvent::kKey, kFormItself, AddressOf(key)) != 0) return true;
    if (keyCode == KeyEvenInfoTag::kEscape) UseCloseBox();
    return false;
}

void Dialog::Type(std::string_view keys) {
    for (const char character : keys)
        PressKey(KeyCodeOf(character));
}

void Dialog::Wait(std::chrono::milliseconds span) {
    // Fires the timer each time it falls due within the span. With an interval of 100 ms, a wait
    // of 250 fires at 100 and 200 and leaves 50 until the next. The clock moves before each event,
    // so the procedure sees the time at which it fired.
    while (m_open && m_timer && m_timer->remaining <= span) {
        The<Clock>().Advance(m_timer->remaining);
        span -= m_timer->remaining;
        // Rearmed before the event is sent, so that a timer which the procedure starts in answer
        // is not overwritten.
        m_timer->remaining = m_timer->interval;
        Send(FormEvent::kTimer, kFormItself, m_timer->id);
    }
    if (m_timer) m_timer->remaining -= span;
    The<Clock>().Advance(span);
}

void Dialog::UseCloseBox() {
    if (!m_open) return;
    const intptr_t button = Send(FormEvent::kQueryCloseButton);
    // A negative answer refuses to close, 0 closes with no button, and a positive one closes as
    // that button.
    if (button >= 0) Dismiss(button > 0 ? std::optional(static_cast<int16_t>(button)) : std::nullopt);
}

Util::TString Dialog::HelpTopic() {
    Util::TString topic;
    // A nonzero answer means that the procedure filled in the topic; otherwise the resource's own
    // topic holds.
    return Send(FormEvent::kHelpTopic, kFormItself, AddressOf(topic)) != 0 ? topic : m_resource.helpTopic;
}

std::optional<FormLinkInfo> Dialog::LinkInfo(int16_t objectId) {
    FormLinkInfo link;
    if (Send(FormEvent::kLinkInfo, objectId, AddressOf(link)) == 0) return std::nullopt;
    return link;
}

void Dialog::Close(std::optional<int16_t> button) {
    // The flag falls before kClosing is sent, so a procedure that closes the form again from there
    // does not recurse. The first button given is the one that stays.
    if (!std::exchange(m_open, false)) return;
    m_closingButton = button;
    Send(FormEvent::kClosing);
}

void Dialog::Dismiss(std::optional<int16_t> button) {
    // Checked here as well as in Close, since kDismissed must not be sent for a form that was
    // closed before.
    if (!m_open) return;
    Close(button);
    Send(FormEvent::kDismissed);
}

void Dialog::StartTimer(int16_t id, std::chrono::milliseconds interval) {
    // An interval of 0 would keep the loop in Wait from ever using up its span.
    interval = std::max(interval, std::chrono::milliseconds(1));
    // A dialog has one timer; starting another replaces it.
    m_timer = Timer{id, interval, interval};
}

}  // namespace standin

void FormWinCreate(const FormWinRequest& request, int16_t& closingButton,
                   std::initializer_list<FormBinding> bindings) {
    // Takes over the binders before anything can fail, so they are deleted on the early return
    // too.
    std::map<int16_t, std::unique_ptr<FOBinderVoidStar>> binders;
    for (const FormBinding& binding : bindings)
        binders[binding.objectId].reset(binding.binder);

    const FormResource* resource = standin::FindResource(request);
    if (!resource || standin::Fails("FormWinCreate")) return;

    standin::Dialog dialog(request, *resource);
    for (const FormBinding& binding : bindings) {
        dialog[binding.objectId].binder = std::move(binders[binding.objectId]);
        if (binding.text) dialog[binding.objectId].text = binding.text;
    }
    // The caller's value stays as it was when no button closed the form, as it does when the form
    // could not be created.
    closingButton = dialog.Run().value_or(closingButton);
}

void FormWinClose(FormWinTag* window, FormSaveAction) {
    // Closes without a button, so FormWinCreate leaves its caller's value alone. The save action
    // plays no part.
    if (window && window->dialog) window->dialog->Close(std::nullopt);
}

void FormWinStartTimer(FormWinTag* window, int16_t timerId, uint32_t milliseconds) {
    if (window && window->dialog)
        window->dialog->StartTimer(timerId, std::chrono::milliseconds(milliseconds));
}
