/*
 * Keeps lists of listeners and calls them in the order they were added, even when a listener
 * changes the list during the round.
 */
#include "platform/host/Notification.h"

#include <algorithm>

#include "platform/host/SystemEvents.h"

ZQ_DEFINE_NOTIFICATION(CNotifyInitMod);
ZQ_DEFINE_NOTIFICATION(CNotifyDataOpenSystem);
ZQ_DEFINE_NOTIFICATION(CNotifyOpenSystemFinish);
ZQ_DEFINE_NOTIFICATION(CNotifyDataAboutToCloseSystem);
ZQ_DEFINE_NOTIFICATION(CNotifyDataCloseSystem);
ZQ_DEFINE_NOTIFICATION(CNotifyDataSystemClosed);

namespace {
uint64_t s_lastSerial = 0;
}

void NotifyLinkedList::Add(CNotificationBase* listener) {
    // The counter serves all lists and only rises, so each list stays sorted by serial.
    m_links.push_back({listener, ++s_lastSerial});
}

void NotifyLinkedList::Remove(CNotificationBase* listener) {
    std::erase_if(m_links, [&](const Link& link) { return link.listener == listener; });
}

// A listener may change the list or cause its deletion, so the next one is looked up afresh each time.
void CNotificationBase::NotifyHelper(NotifyLinkedList* const& list, const void* payload) {
    // Ends the round at the listeners known now: if the newest is 5, one added meanwhile gets 6
    // and waits for the next round.
    const uint64_t newest = s_lastSerial;
    for (uint64_t done = 0; list;) {
        const auto next =
            std::find_if(list->m_links.begin(), list->m_links.end(),
                         [&](const NotifyLinkedList::Link& link) { return link.serial > done; });
        if (next == list->m_links.end() || next->serial > newest) return;
        // Saved before the call, which may invalidate the iterator.
        done = next->serial;
        next->listener->NotifyPasser(next->listener, payload);
    }
}
