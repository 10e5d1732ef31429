/*
 * Plays the company file: its open or closed state, lists, transactions, record locks and a few
 * stored properties. Open and Close step through the states and notify listeners at each one, and
 * the free functions at the end derive their answers from that state. Company also serves as the
 * file manager that GetActiveFileMgr hands out.
 */
#include "standin/host/Company.h"

#include "platform/host/SystemEvents.h"
#include "standin/Faults.h"
#include "standin/Texts.h"
#include "standin/World.h"
#include "standin/host/MultiUser.h"

namespace standin {
namespace {

template <class Event>
void Announce() {
    // Lives on the stack, so a listener may use the pointer only during the call.
    const Event event;
    CNotify<Event>::NotifyAll(&event);
}

Util::Status DatabaseError() {
    return {-6000, "The company file could not be accessed"};
}

Company::State StateOfCompany() {
    // Asked without a World, the company counts as closed.
    return World::Find() ? The<Company>().state : Company::State::kClosed;
}

}  // namespace

HRESULT WriteLocks::Acquire(const char* call, Key key, LockReturnInfoType* info) {
    // A fault looks just like a record held by the second user, who is named in `info`. On success
    // only the outcome is written.
    if (Fails(call) || m_theirs.contains(key)) {
        *info = {LockReturnInfoType::kRefused, MultiUser::kSecondUser, MultiUser::kSecondUserName};
        return kRecordInUse;
    }
    m_ours.insert(key);
    info->outcome = LockReturnInfoType::kLocked;
    return S_OK;
}

void WriteLocks::Release(Key key) {
    // Erasing through the iterator gives up a single hold, even where a key is held several times.
    // Releasing a key that is not held does nothing.
    if (const auto held = m_ours.find(key); held != m_ours.end()) m_ours.erase(held);
}

void Company::Open() {
    // During the first notice SystemIsOpen is already true but SystemIsReallyOpen is not; the
    // state must change before the second notice.
    state = State::kOpening;
    Announce<CNotifyDataOpenSystem>();
    state = State::kOpen;
    Announce<CNotifyOpenSystemFinish>();
}

void Company::Close() {
    // Listeners to the first two notices can still reach the file manager, because a closing
    // company counts as open. At the last one it is gone.
    state = State::kClosing;
    Announce<CNotifyDataAboutToCloseSystem>();
    Announce<CNotifyDataCloseSystem>();
    state = State::kClosed;
    Announce<CNotifyDataSystemClosed>();
}

RecNum Company::MethodOf(PayMethod type) const {
    for (const RecNum recNum : paymentMethods.View(EdListViewIter::kWholeList, EdListViewIter::kAll))
        if (paymentMethods.Find(recNum)->type == type) return recNum;
    // Zero means that no method has this type.
    return 0;
}

RecNum Company::CurrencyOf(const std::string& code) {
    const RecNum known = currencies.Named(code);
    // An unknown code is added to the list, except an empty one.
    return known || code.empty() ? known : currencies.Add({code});
}

ListBase* Company::FindList(ListType type) {
    for (ListBase* list : std::initializer_list<ListBase*>{&customers, &items, &paymentMethods, &accounts,
                                                           &taxCodes, &units, &currencies, &memorized})
        if (list->type == type) return list;
    return nullptr;
}

void Company::Number(Transaction& transaction) {
    if (transaction.recNum == 0) transaction.recNum = m_nextRecNum;
    // Keeps the counter above numbers chosen by the caller, so a given 50 makes the next one at
    // least 51.
    m_nextRecNum = std::max(m_nextRecNum, transaction.recNum + 1);
    if (transaction.transNum == 0) transaction.transNum = m_nextTransNum++;
    if (transaction.creationTime == 0) transaction.creationTime = SecondsNow();
    if (transaction.targets.empty()) {
        // The first target is the transaction, followed by one for each line, all from the same
        // counter. With the counter at 10 and two lines, the targets are 10, 11 and 12, and the
        // next record gets 13.
        transaction.targets.push_back(transaction.recNum);
        for (size_t line = 0; line < transaction.lines.size(); ++line)
            transaction.targets.push_back(m_nextRecNum++);
    }
}

RecNum Company::Add(Transaction transaction) {
    // Comes first, since the card and the map key below need the record number. An existing
    // transaction with that number is replaced.
    Number(transaction);
    if (transaction.date.IsZero()) transaction.date = GetSystemDate();
    if (transaction.card) transaction.card->recNum = transaction.recNum;
    const RecNum recNum = transaction.recNum;
    transactions[recNum] = std::move(transaction);
    return recNum;
}

void Company::Shutdown() {
    // Takes the list out first, so a change to m_inForms during Release cannot disturb the loop.
    for (CTransaction* transaction : std::exchange(m_inForms, {}))
        transaction->Release();
}

Util::Status Company::GetAuthId(Util::TString& id) {
    if (Fails("IDBFileMgr::GetAuthId")) return DatabaseError();
    id = authId;
    return {};
}

Util::Status Company::SetAuthId(const Util::TString& id) {
    if (Fails("IDBFileMgr::SetAuthId")) return DatabaseError();
    authId = id.str();
    return {};
}

Util::Status Company::GetFileProperty(FileProperty property, std::span<char> buffer) {
    // Only kRealmId can be read; any other property gives the same error as a fault and leaves the
    // buffer alone.
    if (Fails("IDBFileMgr::GetFileProperty") || property != kRealmId) return DatabaseError();
    CopyCut(realmId, buffer);
    return {};
}

Util::Status Company::SetRealmId(const Util::TString& id) {
    if (Fails("IDBFileMgr::SetRealmId")) return DatabaseError();
    realmId = id.str();
    return {};
}

}  // namespace standin

using standin::Company;

bool SystemIsOpen() {
    // True while opening and closing as well.
    return standin::StateOfCompany() != Company::State::kClosed;
}

bool SystemIsClosing() {
    return standin::StateOfCompany() == Company::State::kClosing;
}

bool SystemIsReallyOpen() {
    return standin::StateOfCompany() == Company::State::kOpen;
}

DBMgr::IDBFileMgr* DBMgr::DBManager::GetActiveFileMgr() {
    if (standin::Fails("DBManager::GetActiveFileMgr") || !SystemIsOpen()) return nullptr;
    // The World owns the result, so callers must not delete it.
    return &standin::The<Company>();
}
