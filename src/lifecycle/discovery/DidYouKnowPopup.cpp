/*
 * Picks one of five built-in hints, or a delivered message in its place, shows it in a dialog and
 * records what became of it. timeForDiscoveryMessaging must run first: it checks the conditions
 * and leaves the hint in m_currentMessage, which the dialog, the link and the recording all read.
 * renderDiscoveryMessaging then opens the dialog, whose events come back through
 * DidYouKnowPopupFormProc to OnEvent. Outcomes end in bumpDiscoveryState, which writes the date of
 * the first hint and the last index to m_theAVMcache. IndexOfDueHint works out the next hint from
 * these two values.
 */
#include "src/lifecycle/discovery/DidYouKnowPopup.h"

#include <iterator>

#include "platform/host/Browser.h"
#include "platform/host/Preferences.h"
#include "src/lifecycle/discovery/DiscoveryURL.h"
#include "src/module/FormDefinitions.h"
#include "src/support/Escaping.h"
#include "src/support/Guarded.h"
#include "src/support/Log.h"

using Experiment = PEXDiscoveryExperimentalGroup;
using Group = PEXDiscoveryCustomerGroup;

namespace {

// Persisted keys: their spelling must stay.
namespace Key {
constexpr const char* kABGroup = "AB2";
constexpr const char* kOptOut = "DYKoptout";
// Written once, when the first hint is recorded. The rotation counts its days from here, so a new
// date would shift the turn of every hint.
constexpr const char* kFirstSeen = "DYKdate";
// Zero-based row of DiscoveryHintTable, one less than the message id.
constexpr const char* kLastIndex = "DYKindex";
// Set by the outcome kSkipNext and cleared by kSkipped.
constexpr const char* kSuppressOnce = "DYKsuppress";
constexpr const char* kLastReset = "RectangleDate";
}  // namespace Key

constexpr const char* kLogName = "didyouknowpopup";

// The order of the rows is the order of the rotation. A row's position is what gets stored under
// kLastIndex, so moving rows changes the meaning of values already stored.
constexpr struct {
    const char* text;
    const char* linkLabel;
    int32_t link;
} DiscoveryHintTable[] = {
    {"Hint:Did you know you can process credit cards directly in Zanquill and never enter data twice?",
     "See how", DiscoveryLink::kServiceRedirect},
    {"Hint: Save time tracking payments.  Process credit cards in Zanquill.", "Learn more",
     DiscoveryLink::kServiceRedirect},
    {"Hint: Find out how you can process credit cards on your website and download transactions into "
     "Zanquill.",
     "Learn more", DiscoveryLink::kECommerce},
    {"Hint: Accept card present transactions right in Zanquill!", "Compare prices",
     DiscoveryLink::kServiceRedirect},
    {"Hint: See why 70% of Zanquill merchants say accepting credit cards in Zanquill is better.",
     "Learn more", DiscoveryLink::kServiceRedirect},
};

constexpr int32_t kHints = std::size(DiscoveryHintTable);
// Twelve weeks. With five hints a full round takes 5 * 84 = 420 days.
constexpr int32_t kDaysPerHint = 84;

constexpr int16_t kWebLinkGraphic = 3310;
constexpr uint32_t kBrowserId = 0xC00081;
constexpr int kBrowserSize = 400;
constexpr int kModeless = 0;

}  // namespace

// ---- When to give a hint, and which.

int DidYouKnowPopup::timeForDiscoveryMessaging(CTransactionForm*) {
    // The suppression is used up here, before the other conditions are looked at, so it costs one
    // call even when no hint would have been due.
    if (getSuppressOnce()) {
        bumpDiscoveryState(kSkipped, 0);
        return 0;
    }
    if (!RequireAVMcache(kLogName, "timefordiscoverymessaging") || m_theAVMcache.IsTrue(Key::kOptOut))
        return 0;
    if (getCustomerGroup() != Group::kAcceptsCards || !CurrentUserIsAdminUser()) return 0;

    // The group is drawn and stored even when no hint turns out to be due.
    const Experiment experiment = ensureABtestGroup();
    const std::optional<int32_t> index = IndexOfDueHint();
    if (!index) return 0;
    m_currentMessage = getIndexedDiscoveryMessageIfAny(Group::kAcceptsCards, experiment, *index);
    return 1;
}

// Gives the row whose turn it is, or nothing when that row was the last one recorded.
std::optional<int32_t> DidYouKnowPopup::IndexOfDueHint() {
    const std::optional<int32_t> days = m_theAVMcache.DaysSince(Key::kFirstSeen);
    // No hint has been recorded yet, so the round starts with the first.
    if (!days) return 0;
    // Day 100 gives 100 / 84 = 1, the second hint; day 500 gives 500 % 420 = 80 and 80 / 84 = 0,
    // the first again. The remainder keeps the sign, so a first date 100 days in the future gives
    // -1.
    const int32_t index = *days % (kHints * kDaysPerHint) / kDaysPerHint;
    // A missing last index takes the value of the current one, so it too means that no hint is
    // due.
    if (m_theAVMcache.Number(Key::kLastIndex).value_or(index) == index) return std::nullopt;
    if (index >= 0) return index;

    // The clock has been set back.
    m_theAVMcache.SetToNow(Key::kLastReset);
    return 0;
}

Experiment DidYouKnowPopup::ensureABtestGroup() {
    return StoredOrDrawnGroup({Key::kABGroup, Experiment::kAcceptorA, Experiment::kAcceptorB, kLogName});
}

// A delivered message for this place in the rotation wins over the built-in row. The built-in one
// has id index + 1, which RecordHintSeen turns back into the index.
std::optional<PEXDiscoveryMessage> DidYouKnowPopup::getIndexedDiscoveryMessageIfAny(Group customers,
                                                                                    Experiment experiment,
                                                                                    int32_t index) {
    if (customers != Group::kAcceptsCards || index < 0 || index >= kHints) return std::nullopt;
    const auto& row = DiscoveryHintTable[index];
    return getDynamicDiscoveryMessage(PEXDiscoveryMessage::kHint, customers, experiment, index)
        .value_or(PEXDiscoveryMessage{.id = index + 1,
                                      .kind = PEXDiscoveryMessage::kHint,
                                      .customerGroup = customers,
                                      .text1 = row.text,
                                      .text2 = row.linkLabel,
                                      .linkId = row.link});
}

bool DidYouKnowPopup::getSuppressOnce() {
    return RequireAVMcache(kLogName, "getSupressOnce") && m_theAVMcache.IsTrue(Key::kSuppressOnce);
}

HRESULT DidYouKnowPopup::setSuppressOnce(bool suppress) {
    if (!RequireAVMcache(kLogName, "setSupressOnce")) return E_FAIL;
    return m_theAVMcache.SetFlag(Key::kSuppressOnce, suppress);
}

// ---- Outcomes.

HRESULT DidYouKnowPopup::bumpDiscoveryState(PEXDiscoveryOutcome outcome, int optOut) {
    ensureAVMcache();
    if (!m_theAVMcache) {
        ZQ_LOG_ERROR(
            "CatchErrorReconcile: m_theAVMcache is null  Error in file %s in function bumpDiscoveryState",
            kLogName);
        return E_FAIL;
    }
    if (optOut) return m_theAVMcache.SetFlag(Key::kOptOut, true);
    switch (outcome) {
        case kNothingHappened: return S_OK;
        case kLinkFollowed:
        case kDismissed: return RecordHintSeen();
        case kSkipNext:
        case kSkipped: return setSuppressOnce(outcome == kSkipNext);
        default: return E_FAIL;
    }
}

// Sets the first date only if there is none, and stores the index only if that worked. Recording
// the same hint again keeps the date and writes the same index.
HRESULT DidYouKnowPopup::RecordHintSeen() {
    HRESULT result =
        m_theAVMcache.DaysSince(Key::kFirstSeen) ? S_OK : m_theAVMcache.SetToNow(Key::kFirstSeen);
    if (SUCCEEDED(result) && m_currentMessage)
        result = m_theAVMcache.SetNumber(Key::kLastIndex, m_currentMessage->id - 1);
    return result;
}

// ---- The dialog.

HRESULT DidYouKnowPopup::renderDiscoveryMessaging(CTransactionForm* form) {
    return RunDialog(form, DialogId::kDidYouKnow, DidYouKnowPopupFormProc, DidYouKnowObject::kOptOut);
}

// The host's answer is worked out apart from the guarded call, from the event and the object
// alone. Ticking the opt-out box keeps the dialog open; the other buttons close it.
intptr_t DidYouKnowPopup::DidYouKnowPopupFormProc(FormWinTag* window, FormEvent event, FormObjTag*,
                                                  int16_t objectId, intptr_t, intptr_t) {
    Guarded("DidYouKnowPopup::DidYouKnowPopupFormProc",
            [&] { PopupOf<DidYouKnowPopup>(window).OnEvent(window, event, objectId); });
    if (event == FormEvent::kButton)
        return objectId == DidYouKnowObject::kOptOut ? FormClick::kStayOpen : FormClick::kClose;
    return event == FormEvent::kQueryActivate ? 1 : 0;
}

void DidYouKnowPopup::OnEvent(FormWinTag* window, FormEvent event, int16_t objectId) {
    switch (event) {
        case FormEvent::kCreated: OnCreate(window); break;
        case FormEvent::kDismissed: bumpDiscoveryState(kDismissed, GetDoYouAcceptOptOut()); break;
        case FormEvent::kButton: OnButtonClick(objectId); break;
        case FormEvent::kGetData: OnGetData(window); break;
        default: break;
    }
}

void DidYouKnowPopup::OnButtonClick(int16_t button) {
    // A click on the opt-out box records nothing here. Its state reaches m_optOut through the
    // binder and is passed on with the outcome.
    if (button == DidYouKnowObject::kLink) {
        OpenLink();
        bumpDiscoveryState(kLinkFollowed, GetDoYouAcceptOptOut());
    } else if (button == DidYouKnowObject::kNotNow) {
        bumpDiscoveryState(kDismissed, GetDoYouAcceptOptOut());
    }
}

void DidYouKnowPopup::OnGetData(FormWinTag* window) const {
    using namespace DidYouKnowObject;
    if (!m_currentMessage) return;
    FormWinSetObjTitle(window, kHint, m_currentMessage->GetText1().c_str());
    FormWinSetObjTitle(window, kLink, m_currentMessage->GetText2().c_str());
    const std::string url = GetDiscoveryURL(*m_currentMessage);
    if (url.starts_with("http://") || url.starts_with("https://"))
        FormWinSetObjGraphic(window, kLink, kWebLinkGraphic);
    FormWinShowObj(window, kHint);
    FormWinShowObj(window, kSecondLine);
}

void DidYouKnowPopup::OpenLink() const {
    if (!m_currentMessage) return;
    std::string url = GetDiscoveryURL(*m_currentMessage);
    // The code is joined to its name first, which makes a std::string to which the separator can
    // be added. It follows the tracking tag that GetDiscoveryURL has already put in.
    if (const Util::TString code = m_currentMessage->GetPriorityCode(); !code.IsEmpty())
        url += QuerySeparator(url) + ("p_prioritycode=" + code.str());
    // The host deletes the browser.
    (new ZQWebBrowser(nullptr, kBrowserId, nullptr))
        ->StartBrowsing(url.c_str(), kBrowserSize, kBrowserSize, kModeless);
}
