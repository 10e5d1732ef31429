// The host's listener template. A listener hears its payload type from its construction to its
// destruction, on the user-interface thread.
#pragma once

#include "platform/host/Notification.h"

template <class Payload>
class ZQ_EXPORT CNotify : public CNotificationBase {
public:
    ~CNotify() override {
        s_pNotifyList->Remove(this);
        if (!s_pNotifyList->IsEmpty()) return;
        delete s_pNotifyList;
        s_pNotifyList = nullptr;
    }

    static void NotifyAll(const Payload* payload) {
        if (s_pNotifyList) NotifyHelper(s_pNotifyList, payload);
    }

    void NotifyPasser(CNotificationBase* listener, const void* payload) override {
        static_cast<CNotify*>(listener)->OnNotify(static_cast<const Payload*>(payload));
    }
    virtual void OnNotify(const Payload* payload) = 0;

    // Exists exactly while there is a listener.
    static NotifyLinkedList* s_pNotifyList;

protected:
    CNotify() {
        if (!s_pNotifyList) s_pNotifyList = new NotifyLinkedList;
        s_pNotifyList->Add(this);
    }
};

// Both sides of the library boundary must see one list. A payload type is therefore marked ZQ_EXPORT,
// declared with the first macro in its header, and defined with the second by the side that owns it.
#define ZQ_DECLARE_NOTIFICATION(Payload) \
    template <>                          \
    NotifyLinkedList* CNotify<Payload>::s_pNotifyList
#define ZQ_DEFINE_NOTIFICATION(Payload) ZQ_DECLARE_NOTIFICATION(Payload) = nullptr
