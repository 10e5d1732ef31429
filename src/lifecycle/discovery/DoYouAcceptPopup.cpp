/*
 * Decides whether to ask about credit cards or online payments, shows the question and stores the
 * answer. timeForDiscoveryMessaging must come first, since ChooseQuestion sets both
 * m_currentMessage, which the dialog shows, and m_question, which tells RecordAnswer what a yes or
 * no refers to. Button clicks reach bumpDiscoveryState, which writes the opt-out or hands the
 * outcome to Record. Dates and flags of the pop-up itself lie in m_theAVMcache, while the prospect
 * flags lie in the company-wide cache.
 */
#include "src/lifecycle/discovery/DoYouAcceptPopup.h"

#include "platform/host/EntryForms.h"
#include "platform/host/Ledger.h"
#include "platform/windows/Files.h"
#include "src/lifecycle/XSellKeys.h"
#include "src/module/FormDefinitions.h"
#include "src/support/Guarded.h"
#include "src/support/Log.h"

using Experiment = PEXDiscoveryExperimentalGroup;
using Group = PEXDiscoveryCustomerGroup;

namespace {

// Persisted keys: their spelling must stay.
namespace Key {
constexpr const char* kABGroup = "AB3";
constexpr const char* kOptOut = "DYAoptout";
constexpr const char* kLastAsked = "DYAdate";
constexpr const char* kSuppressOnce = "Suppress";
}  // namespace Key

constexpr const char* kLogName = "doyouacceptpopup";
constexpr int32_t kDaysBetweenQuestions = 365;

// Looked up by customer group; a group without a row gets no question.
constexpr struct {
    Group customers;
    const char* introduction;
    const char* question;
} kQuestions[] = {
    {Group::kUndetermined,
     "In order to customize the display for your business, please let us know if your business accepts "
     "credit cards.",
     "Do you accept credit cards?"},
    {Group::kAcceptsCards,
     "So we can provide you with better service, please tell us more about your business.",
     "Do you accept online payments for products you sell on your Web site?"},
};

// False without a form, and for a form that has no transaction.
bool ShowsSalesReceipt(CTransactionForm* form) {
    const CTransaction* const transaction = form ? form->GetTransaction() : nullptr;
    return transaction && SUCCEEDED(transaction->IsKindOf(CTransaction::kSalesReceiptKind));
}

void LogException(const char* function) {
    ZQ_LOG_ERROR("CatchErrorReconcile: m_theAVMcache  GetLastError:%d Error in file %s in function %s",
                 static_cast<int>(GetLastError()), kLogName, function);
}

}  // namespace

// ---- When to ask, and what.

int DoYouAcceptPopup::timeForDiscoveryMessaging(CTransactionForm* form) {
    try {
        ensureAVMcache();
        return m_theAVMcache && ChooseQuestion(form) ? 1 : 0;
    } catch (...) {
        LogException("timefordiscoverymessaging");
        return 0;
    }
}

bool DoYouAcceptPopup::ChooseQuestion(CTransactionForm* form) {
    // The flag is looked at for a Sales Receipt alone, so other forms leave it set. kSkipped then
    // clears it, which uses it up.
    if (ShowsSalesReceipt(form) && getSuppressOnce()) {
        bumpDiscoveryState(kSkipped, 0);
        return false;
    }
    if (m_theAVMcache.IsTrue(Key::kOptOut)) return false;

    const Group group = getCustomerGroup();
    if (group == Group::kAcceptsCards) {
        const DiscoveryValues company = DiscoveryValues::CompanyWide();
        // Whether the flag exists is what counts, not its value: RecordAnswer stores a no as well,
        // so either answer ends the question about online payments.
        if (!company || company.Has(XSellKey::kECommerceProspect)) return false;
    } else if (group != Group::kUndetermined) {
        return false;
    }

    // The group is drawn and stored even if the date below rules the question out.
    const Experiment experiment = ensureABtestGroup();
    if (const auto days = m_theAVMcache.DaysSince(Key::kLastAsked)) {
        // 364 days are too few and 365 are enough. A date in the future gives a negative number
        // and holds the question back too.
        if (*days < kDaysBetweenQuestions) return false;
    } else if (group == Group::kUndetermined && !FirstQuestionIsDue()) {
        return false;
    }

    m_currentMessage = getIndexedDiscoveryMessageIfAny(group, experiment, 0);
    // Must match the message just chosen, or the answer would be stored for the wrong question.
    m_question = group == Group::kAcceptsCards ? Question::kOnlinePayments : Question::kCreditCards;
    return true;
}

// A company that is already known as a prospect counts as asked today.
bool DoYouAcceptPopup::FirstQuestionIsDue() {
    const DiscoveryValues company = DiscoveryValues::CompanyWide();
    if (!company) return false;
    // A missing flag reads as not true, so the question is due. For a known prospect the date
    // stored below holds it back for 365 days.
    if (!company.IsTrue(XSellKey::kCardProspect)) return true;
    m_theAVMcache.SetToNow(Key::kLastAsked);
    return false;
}

Experiment DoYouAcceptPopup::ensureABtestGroup() {
    return StoredOrDrawnGroup(
        {Key::kABGroup, Experiment::kNonacceptorA, Experiment::kNonacceptorB, kLogName});
}

// The index matters to a delivered message alone; the built-in question has id 1 whatever the
// index.
std::optional<PEXDiscoveryMessage> DoYouAcceptPopup::getIndexedDiscoveryMessageIfAny(Group customers,
                                                                                     Experiment experiment,
                                                                                     int32_t index) {
    for (const auto& row : kQuestions) {
        if (row.customers != customers) continue;
        return getDynamicDiscoveryMessage(PEXDiscoveryMessage::kQuestion, customers, experiment, index)
            .value_or(PEXDiscoveryMessage{.id = 1,
                                          .kind = PEXDiscoveryMessage::kQuestion,
                                          .customerGroup = customers,
                                          .text1 = row.introduction,
                                          .text2 = row.question});
    }
    return std::nullopt;
}

bool DoYouAcceptPopup::getSuppressOnce() {
    return RequireAVMcache(kLogName, "getsupressonce") && m_theAVMcache.IsTrue(Key::kSuppressOnce);
}

void DoYouAcceptPopup::setSuppressOnce(bool suppress) {
    if (RequireAVMcache(kLogName, "setsupressonce")) m_theAVMcache.SetFlag(Key::kSuppressOnce, suppress);
}

// ---- Outcomes.

HRESULT DoYouAcceptPopup::bumpDiscoveryState(PEXDiscoveryOutcome outcome, int optOut) {
    try {
        ensureAVMcache();
        if (!m_theAVMcache) return E_FAIL;
        return optOut ? m_theAVMcache.SetFlag(Key::kOptOut, true) : Record(outcome);
    } catch (...) {
        LogException("bumpDiscoveryState");
        return E_FAIL;
    }
}

HRESULT DoYouAcceptPopup::Record(PEXDiscoveryOutcome outcome) {
    switch (outcome) {
        case kCardsSeen:
            // Seeing cards in use settles an undetermined group; a group that is already known
            // stays as it is.
            return getCustomerGroup() == Group::kUndetermined ? setCustomerGroup(Group::kAcceptsCards) : S_OK;
        case kAnsweredYes:
        case kAnsweredNo: return RecordAnswer(outcome == kAnsweredYes);
        case kSkipNext:
        case kSkipped: setSuppressOnce(outcome == kSkipNext); return E_FAIL;
        default: return E_FAIL;
    }
}

// Either answer starts the 365 days anew. After a yes to cards the group changes, so the question
// that follows a year later is the one about online payments. After a no the group stays
// undetermined, and the same question returns.
HRESULT DoYouAcceptPopup::RecordAnswer(bool yes) {
    m_theAVMcache.SetToNow(Key::kLastAsked);
    if (m_question == Question::kCreditCards)
        return setCustomerGroup(yes ? Group::kAcceptsCards : Group::kUndetermined);
    // The group is read before the flag is written and stored again afterwards, so that this
    // answer leaves it as it was.
    const Group group = getCustomerGroup();
    DiscoveryValues::CompanyWide().SetFlag(XSellKey::kECommerceProspect, yes);
    return setCustomerGroup(group);
}

// ---- The dialog.

HRESULT DoYouAcceptPopup::renderDiscoveryMessaging(CTransactionForm* form) {
    return RunDialog(form, DialogId::kDoYouAccept, DoYouAcceptPopupFormProc, DoYouAcceptObject::kOptOut);
}

// Button clicks return what OnButtonClick decides, so the result tells the host whether to close
// the dialog.
intptr_t DoYouAcceptPopup::DoYouAcceptPopupFormProc(FormWinTag* window, FormEvent event, FormObjTag*,
                                                    int16_t objectId, intptr_t, intptr_t second) {
    constexpr intptr_t kNoButton = -1;  // The close box is no answer.
    auto& popup = PopupOf<DoYouAcceptPopup>(window);
    switch (event) {
        case FormEvent::kCreated: popup.OnCreate(window); return 0;
        case FormEvent::kButton: return popup.OnButtonClick(objectId);
        case FormEvent::kQueryActivate: return 1;
        case FormEvent::kQueryCloseButton: return kNoButton;
        case FormEvent::kGetData:
            Guarded("DoYouAcceptPopup::OnGetData", [&] { popup.OnGetData(window); });
            return 0;
        // Answers 1 when the second parameter is 0, and otherwise 0.
        case FormEvent::kQueryAction: return second == 0 ? 1 : 0;
        default: return 0;
    }
}

// Yes and no are the answers that get recorded. Another button that closes the dialog leaves the
// date untouched, so the question can come up again the next time.
intptr_t DoYouAcceptPopup::OnButtonClick(int16_t button) {
    using namespace DoYouAcceptObject;
    if (button == kYes || button == kNo)
        bumpDiscoveryState(button == kYes ? kAnsweredYes : kAnsweredNo, GetDoYouAcceptOptOut());
    return button == kOptOut ? FormClick::kStayOpen : FormClick::kClose;
}

void DoYouAcceptPopup::OnGetData(FormWinTag* window) const {
    if (m_currentMessage) showCurrentDiscoveryMessages(window);
}

// Needs a current message, which OnGetData checks before the call.
void DoYouAcceptPopup::showCurrentDiscoveryMessages(FormWinTag* window) const {
    using namespace DoYouAcceptObject;
    FormWinSetObjTitle(window, kIntroduction, m_currentMessage->GetText1().c_str());
    FormWinSetObjTitle(window, kQuestion, m_currentMessage->GetText2().c_str());
    FormWinShowObj(window, kIntroduction);
    FormWinShowObj(window, kQuestion);
}
