/*
 * Runs the modal dialogs that pass typed keys to the card reader and act on the state it answers.
 * RunDialog gives the host a form procedure and the dialog object, and the procedure turns the
 * host's events back into calls on that object. The swipe dialog sends a finished card to the
 * hook; the other two keep the reader cancelled, so the swipe they follow leaves no data. A dialog
 * only borrows its reader, so an unfinished read outlives it unless closing deals with it: the
 * first cancels such a read, the others reset the reader.
 */
#include "src/forms/swipe/CreditCardReaderForm.h"

#include <cstring>
#include <utility>

#include "platform/host/Configuration.h"
#include "platform/host/Preferences.h"
#include "platform/windows/Time.h"
#include "src/forms/PEXParentFormUI.h"
#include "src/forms/swipe/CreditCardReader.h"
#include "src/module/FormDefinitions.h"
#include "src/module/Module.h"
#include "src/support/ScopeExit.h"
#include "src/support/UserMessages.h"

const int CCreditCardReaderForm::kMAX_TIME_BETWEEN_SWIPE_KEYS;  // The host imports it.

namespace {

using ReadingState = CCardReader::ECardReadingState;

constexpr int16_t kClosingTimer = 1;
// Silence is measured only on these ticks, so with a limit of 1000 ms the dialog goes roughly 1000
// to 1500 ms after the last key.
constexpr uint32_t kClosingTimerMilliseconds = 500;
constexpr uint32_t kMillisecondsPerDay = 24 * 60 * 60 * 1000;
// Only scales the progress bar; a shorter or longer swipe is read all the same.
constexpr uint64_t kTypicalSwipeLength = 120;
constexpr uint64_t kKeysPerProgressStep = 10;

// kBeforeCommit is left out on purpose: so few keys may still be somebody typing.
bool IsComingIn(ReadingState state) {
    return state == CCardReader::kAtCommit || state == CCardReader::kAfterCommit;
}

bool IsSwipeKey(ReadingState state) {
    return IsComingIn(state) || state == CCardReader::kComplete;
}

// kIdle counts as a failure because a read that breaks off short of the commit count ends there
// and not in kError. A key that belongs to no read gives kIdle as well.
bool HasFailed(ReadingState state) {
    return state == CCardReader::kError || state == CCardReader::kIdle;
}

// Escape, and an Enter that does not end the swipe, can only be the user's.
bool Swallows(int16_t keyCode, ReadingState state) {
    if (!IsSwipeKey(state) || keyCode == KeyEvenInfoTag::kEscape) return false;
    return keyCode != KeyEvenInfoTag::kEnter || state == CCardReader::kComplete;
}

// Follows a swipe without taking its card. Cancelling anew for each key also covers a second swipe,
// whose start would clear the flag.
ReadingState SoakUp(CCardReader& reader, int16_t keyCode) {
    reader.SetCancelled(true);
    return reader.HandleCharacter(keyCode);
}

void LetUserLeave(FormWinTag* window, int16_t notice) {
    FormWinEnableObj(window, FormButton::kOk);
    FormWinSetObjTitle(window, notice, LoadText(Text::kSwipeCancelled).c_str());
}

// Counts in UTC, so a change to or from summer time does not disturb it. 01:02:03.004 gives
// 3,723,004, and the result stays below kMillisecondsPerDay.
uint32_t MillisecondsSinceMidnight() {
    SYSTEMTIME now;
    GetSystemTime(&now);
    return ((now.wHour * 60u + now.wMinute) * 60u + now.wSecond) * 1000u + now.wMilliseconds;
}

// Without preferences the answer is false, which leaves the upgrade link visible.
bool HasPaymentAccount() {
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences && PaafStatus::HasPaaf(preferences->GetPaafStatus());
}

// Empty for the dialog's own text.
Util::TString GuidanceText(intptr_t guidance) {
    const Util::TString opening = "To enable Zanquill to read a swiped credit card,";
    switch (guidance) {
        case CCreditCardReaderErrorForm::kUseSwipeButton:
            return opening + " click the Swipe Card button on this form.";
        case CCreditCardReaderErrorForm::kIssueCardRefund:
            return opening + " use this form to issue a refund via credit card, " +
                   " then swipe the card again.";
        case CCreditCardReaderErrorForm::kAlreadyProcessed: return LoadText(Text::kCannotSwipeProcessed);
        default: return {};
    }
}

// The host writes the closing button through the reference; 0 remains if it writes none. The
// dialog travels as a void pointer, so each Create must pass the very type that its form procedure
// casts back to.
int16_t RunDialog(int16_t formId, FormProc procedure, void* dialog, HWND parent, intptr_t creationValue = 0) {
    int16_t button = 0;
    FormWinCreate({GetPEXInstance(), formId, procedure, dialog, parent, creationValue}, button);
    return button;
}

// The events that all three dialogs treat alike.
template <class Dialog>
intptr_t HandleSharedEvent(Dialog& dialog, FormWinTag* window, FormEvent event, intptr_t first,
                           intptr_t second) {
    switch (event) {
        case FormEvent::kQueryActivate: return 1;
        case FormEvent::kKey:
            return dialog.OnBeforeKey(reinterpret_cast<const KeyEvenInfoTag*>(first), window);
        case FormEvent::kQueryAction: return !second;
        default: return 0;
    }
}

// The cast names the base class, and OnBeforeKey, OnButtonClick and OnTimer are virtual, so a
// subclass run through the base Create gets its own versions called.
intptr_t CreditCardReaderFormProc(FormWinTag* window, FormEvent event, FormObjTag*, int16_t objectId,
                                  intptr_t first, intptr_t second) {
    auto& dialog = *static_cast<CCreditCardReaderForm*>(FormWinGetRefCon(window));
    switch (event) {
        case FormEvent::kCreated:
            FormWinSetObjFont(window, SwipeObject::kPrompt, FormFont::kBold);
            if (HasPaymentAccount()) FormWinHideObj(window, SwipeObject::kUpgradeLink);
            return 0;
        case FormEvent::kDismissed: return 1;
        case FormEvent::kButton: return dialog.OnButtonClick(objectId, window);
        case FormEvent::kClosing: dialog.OnClosing(); return 0;
        case FormEvent::kTimer: dialog.OnTimer(window); return 0;
        case FormEvent::kLinkInfo:
            return dialog.OnGetLinkInfo(objectId, reinterpret_cast<FormLinkInfo*>(first));
        default: return HandleSharedEvent(dialog, window, event, first, second);
    }
}

intptr_t CreditCardReaderErrorFormProc(FormWinTag* window, FormEvent event, FormObjTag*, int16_t objectId,
                                       intptr_t first, intptr_t second) {
    auto& dialog = *static_cast<CCreditCardReaderErrorForm*>(FormWinGetRefCon(window));
    switch (event) {
        case FormEvent::kCreated:
            // At creation `first` holds the creationValue given to RunDialog, here the guidance.
            // An empty text leaves the warning as the dialog resource has it.
            if (const Util::TString text = GuidanceText(first); !text.IsEmpty())
                FormWinSetObjTitle(window, SwipeObject::kWarning, text.c_str());
            return 0;
        case FormEvent::kButton: return dialog.OnButtonClick(objectId, window);
        case FormEvent::kClosing: dialog.ResetReader(); return 0;
        default: return HandleSharedEvent(dialog, window, event, first, second);
    }
}

intptr_t CreditCardReaderCancelFormProc(FormWinTag* window, FormEvent event, FormObjTag*, int16_t,
                                        intptr_t first, intptr_t second) {
    auto& dialog = *static_cast<CCreditCardReaderCancelForm*>(FormWinGetRefCon(window));
    switch (event) {
        // OK stays disabled until OnBeforeKey sees the swipe finish or fail, so the user cannot
        // leave by it while the device is still typing.
        case FormEvent::kCreated: FormWinDisableObj(window, FormButton::kOk); return 0;
        case FormEvent::kClosing: dialog.ResetReader(); return 0;
        default: return HandleSharedEvent(dialog, window, event, first, second);
    }
}

}  // namespace

// ---- CCreditCardReaderForm

CCreditCardReaderForm::CCreditCardReaderForm(CTransaction* transaction, CTransactionForm* form,
                                             CPEXParentFormUI* hook)
    : CCreditCardReaderForm(transaction, form, hook, hook->GetCreditCardReader()) {}

// The hook is stored unchecked, yet a completed swipe calls it, so it must be valid by then. The
// constructor above needs it at once, to ask for the reader.
CCreditCardReaderForm::CCreditCardReaderForm(CTransaction* transaction, CTransactionForm* form,
                                             CPEXParentFormUI* hook, CFormCreditCardReader* reader)
    : m_reader(reader), m_transaction(transaction), m_hook(hook), m_form(form) {}

// A copy points at the same reader, hook and form, and takes over the flags as they stand.
CCreditCardReaderForm::CCreditCardReaderForm(const CCreditCardReaderForm&) = default;
CCreditCardReaderForm& CCreditCardReaderForm::operator=(const CCreditCardReaderForm&) = default;
CCreditCardReaderForm::~CCreditCardReaderForm() = default;

int16_t CCreditCardReaderForm::Create(HWND parent) {
    // Nobody types here, so a swipe counts from its first character.
    const ScopeExit restore(
        [this, count = m_reader->GetNumCommitChars()] { m_reader->SetNumCommitChars(count); });
    // The old count was captured above, before this line changes it, and comes back when the
    // dialog has closed, whichever way that happens. The form's own detection of swipes depends on
    // it.
    m_reader->SetNumCommitChars(1);
    return RunDialog(DialogId::kSwipe, CreditCardReaderFormProc, this, parent);
}

bool CCreditCardReaderForm::OnBeforeKey(const KeyEvenInfoTag* key, FormWinTag* window) {
    // After a failure the reader sees no more keys. Each one is swallowed, Escape included, and
    // restarts the wait for silence, so the rest of the track cannot spill into the form.
    if (m_errorReadingCard) {
        m_lastKeyTime = MillisecondsSinceMidnight();
        return true;
    }

    const ReadingState state = m_reader->HandleCharacter(key->keyCode);
    if (state == CCardReader::kError) {
        OnSwipeFailed(window);
        return true;
    }
    if (IsSwipeKey(state)) ShowProgress(window);
    // Every read that starts here takes on the look, also one in a dialog that is run again.
    if (state == CCardReader::kAtCommit || (state == CCardReader::kAfterCommit && !m_readingStarted))
        ShowReadingLook(window);
    if (state == CCardReader::kComplete) OnSwipeComplete(window);
    return Swallows(key->keyCode, state);
}

void CCreditCardReaderForm::ShowProgress(FormWinTag* window) {
    const uint64_t keys = m_reader->GetNumCharsRead();
    // Updates the bar on every tenth key only. 10 keys send 1000 / 120 = 8 percent, 60 keys send
    // 50.
    if (keys % kKeysPerProgressStep != 0) return;
    FormWinSendObjMessage(window, SwipeObject::kProgress, kProgressSetPercent,
                          static_cast<intptr_t>(keys * 100 / kTypicalSwipeLength));
}

void CCreditCardReaderForm::ShowReadingLook(FormWinTag* window) {
    FormWinSetTitle(window, LoadText(Text::kReadingCardTitle).c_str());
    FormWinSetObjTitle(window, SwipeObject::kPrompt, LoadText(Text::kReadingCard).c_str());
    FormWinShowObj(window, SwipeObject::kProgress);
    FormWinHideObj(window, SwipeObject::kClosingNotice);
    FormWinDisableObj(window, SwipeObject::kUpgradeLink);
    FormWinDisableObj(window, FormButton::kHelp);
    m_readingStarted = true;
}

void CCreditCardReaderForm::OnSwipeComplete(FormWinTag* window) {
    if (!m_cancelled) {
        // An expired card is wiped from the reader before the dialog closes, so nothing can pick
        // it up later, and the hook hears nothing of the swipe. A cancelled read skips all of this
        // and just closes the dialog.
        if (WarnIfCreditCardIsExpired()) {
            m_reader->ClearFields();
        } else {
            m_hook->PopulateFieldsFromSwipe();
            m_hook->SetUserHasSwiped(true);
        }
    }
    FormWinClose(window, FormSaveAction::kDiscard);
}

// The device goes on typing, so the dialog stays until the keys have stopped.
void CCreditCardReaderForm::OnSwipeFailed(FormWinTag* window) {
    m_errorReadingCard = true;
    m_reader->SetCancelled(true);
    // Must be set before the timer runs: from its initial 0 the first tick would measure the time
    // since midnight and close the dialog at once. The exchange below keeps a second failure from
    // starting a second timer.
    m_lastKeyTime = MillisecondsSinceMidnight();
    if (!std::exchange(m_timerStarted, true))
        FormWinStartTimer(window, kClosingTimer, kClosingTimerMilliseconds);
}

// A card is good through the last day of its month.
bool CCreditCardReaderForm::WarnIfCreditCardIsExpired() {
    // Pairs compare the year first and then the month, so the day plays no part. A card for
    // December has expired in the following January, although 12 is greater than 1; one for the
    // current month still passes.
    const auto month = [](const DateType32& date) { return std::pair(date.GetYear(), date.GetMonth()); };
    if (month(m_reader->GetExpirationDate()) >= month(GetSystemDate())) return false;
    WarnUser(Text::kCardExpired);
    return true;
}

// Needs no check for a read in progress, because OnClosing cancels one.
intptr_t CCreditCardReaderForm::OnButtonClick(int16_t, FormWinTag*) {
    return FormClick::kDefault;
}

void CCreditCardReaderForm::OnTimer(FormWinTag* window) {
    // Adding a day before the modulo carries the difference over midnight. With the last key at
    // 86,399,900 and the clock now at 300, it is 86,400,300 - 86,399,900 = 400 ms, where a plain
    // subtraction would wrap to a huge number. The sum stays below two days and so fits 32 bits.
    const uint32_t silence =
        (MillisecondsSinceMidnight() + kMillisecondsPerDay - m_lastKeyTime) % kMillisecondsPerDay;
    if (silence <= kMAX_TIME_BETWEEN_SWIPE_KEYS) return;
    // The reader stopped at the failed key and would otherwise carry that broken read into the
    // next dialog.
    m_reader->Reset();
    FormWinClose(window, FormSaveAction::kDiscard);
}

// The dialog stays open to catch the remaining keys. When they complete the swipe, OnSwipeComplete
// finds m_cancelled set and closes without using the card; if they fail, the timer closes it. A
// second call during the same read answers false.
bool CCreditCardReaderForm::HandleCancel(FormWinTag* window) {
    if (m_cancelled || !IsComingIn(m_reader->GetCardReadingState())) return false;
    CancelRead();
    FormWinSetObjTitle(window, SwipeObject::kPrompt, LoadText(Text::kCancellingRead).c_str());
    FormWinHideObj(window, SwipeObject::kProgress);
    FormWinDisableObj(window, FormButton::kCancel);
    return true;
}

void CCreditCardReaderForm::OnClosing() {
    // After a completed or failed read this does nothing, so GetCancelled tells the caller whether
    // more keys are to be expected.
    if (IsComingIn(m_reader->GetCardReadingState())) CancelRead();
}

// The reader is cancelled too: the rest of the swipe still reaches it, and its card would otherwise
// replace the one that the form holds, track and all.
void CCreditCardReaderForm::CancelRead() {
    m_reader->SetCancelled(true);
    m_cancelled = true;
}

bool CCreditCardReaderForm::OnGetLinkInfo(int16_t objectId, FormLinkInfo* link) {
    if (HasPaymentAccount() || objectId != SwipeObject::kUpgradeLink) return false;
    const Util::TString command = "zqw:browser?url=" + Ulmo::UlmoAccess::GetURLAddress("PEX.SignupURL") +
                                  "j/pex/swipeupgrade&modal=yes";
    // A command exactly as long as the buffer is refused too, since its closing NUL would not fit.
    // The copy below takes that NUL along with its + 1. On false the link is left untouched.
    if (command.GetLength() >= sizeof link->command) return false;

    link->caption = "Tip";
    link->text = LoadText(Text::kSwipeUpgradeTip);
    std::memcpy(link->command, command.c_str(), command.GetLength() + 1);
    return true;
}

// ---- CCreditCardReaderErrorForm

CCreditCardReaderErrorForm::CCreditCardReaderErrorForm(CTransaction* transaction, CTransactionForm* form,
                                                       CPEXParentFormUI* hook)
    : CCreditCardReaderForm(transaction, form, hook) {}

CCreditCardReaderErrorForm::CCreditCardReaderErrorForm(CTransaction* transaction, CTransactionForm* form,
                                                       CPEXParentFormUI* hook, CFormCreditCardReader* reader)
    : CCreditCardReaderForm(transaction, form, hook, reader) {}

CCreditCardReaderErrorForm::CCreditCardReaderErrorForm(const CCreditCardReaderErrorForm&) = default;
CCreditCardReaderErrorForm& CCreditCardReaderErrorForm::operator=(const CCreditCardReaderErrorForm&) =
    default;

int16_t CCreditCardReaderErrorForm::Create(HWND parent) {
    // This guidance has no text of its own in GuidanceText, so the dialog's wording stands.
    return Create(parent, kUseToolbarIcon);
}

// Unlike the swipe dialog, leaves the commit count alone: the swipe began in the form and is
// followed under the form's count.
int16_t CCreditCardReaderErrorForm::Create(HWND parent, MessageGuidance guidance) {
    return RunDialog(DialogId::kSwipeWarning, CreditCardReaderErrorFormProc, this, parent, guidance);
}

// Without a click on the button, the end of the swipe changes nothing and the warning stays to be
// read. After a click, a completed swipe closes the dialog; its final Enter is still swallowed.
bool CCreditCardReaderErrorForm::OnBeforeKey(const KeyEvenInfoTag* key, FormWinTag* window) {
    const ReadingState state = SoakUp(*m_reader, key->keyCode);
    if (m_closeWhenComplete && state == CCardReader::kComplete) {
        FormWinClose(window, FormSaveAction::kDiscard);
    } else if (m_closeWhenComplete && HasFailed(state)) {
        // Closing now would let the device type the rest of the card into the form.
        m_closeWhenComplete = false;
        LetUserLeave(window, SwipeObject::kWarning);
    }
    return Swallows(key->keyCode, state);
}

// A click in mid-swipe is only noted, and OnBeforeKey closes the dialog once the last key is in.
// With no read coming in, the click takes its normal course.
intptr_t CCreditCardReaderErrorForm::OnButtonClick(int16_t, FormWinTag* window) {
    if (!IsComingIn(m_reader->GetCardReadingState())) return FormClick::kDefault;
    m_closeWhenComplete = true;
    FormWinSetObjTitle(window, SwipeObject::kWarning, LoadText(Text::kCancellingRead).c_str());
    FormWinDisableObj(window, FormButton::kOk);
    return FormClick::kStayOpen;
}

// Runs on closing, so that the next key starts a fresh read; the card's fields stay.
void CCreditCardReaderErrorForm::ResetReader() {
    m_reader->Reset();
}

// ---- CCreditCardReaderCancelForm

int16_t CCreditCardReaderCancelForm::Create(HWND parent) {
    return RunDialog(DialogId::kSwipeCancel, CreditCardReaderCancelFormProc, this, parent);
}

// Leaves the closing to the user and only enables OK. Escape and Enter get no exception here,
// unlike in Swallows: whatever leaves the reader in a swipe state is held back.
bool CCreditCardReaderCancelForm::OnBeforeKey(const KeyEvenInfoTag* key, FormWinTag* window) {
    const ReadingState state = SoakUp(*m_reader, key->keyCode);
    if (state == CCardReader::kComplete || HasFailed(state)) LetUserLeave(window, SwipeObject::kCancelNotice);
    return IsSwipeKey(state);
}

void CCreditCardReaderCancelForm::ResetReader() {
    m_reader->Reset();
}
