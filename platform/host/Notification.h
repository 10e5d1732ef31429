// HostKernel and HostToolkit: what stands under CNotify<T>, and the queue of deferred work.
#pragma once

#include <vector>

#include "platform/windows/Types.h"

class NotifyLinkedList;

class ZQ_EXPORT CNotificationBase {
public:
    CNotificationBase(const CNotificationBase&) = delete;
    CNotificationBase& operator=(const CNotificationBase&) = delete;
    virtual ~CNotificationBase() = default;

    virtual void NotifyPasser(CNotificationBase* listener, const void* payload) = 0;

protected:
    CNotificationBase() = default;

    // Calls the listeners in the order in which they were added. They may come and go meanwhile:
    // one that has gone is not called, and one that is new waits for the next notification.
    static void NotifyHelper(NotifyLinkedList* const& list, const void* payload);
};

// The live listeners of one payload type. Usable during static initialisation.
class NotifyLinkedList {
public:
    void Add(CNotificationBase* listener);
    void Remove(CNotificationBase* listener);
    bool IsEmpty() const { return m_links.empty(); }

private:
    friend class CNotificationBase;

    struct Link {
        CNotificationBase* listener;
        uint64_t serial;
    };
    std::vector<Link> m_links;
};

// Constructing one on the heap queues it. The host later runs it on the user-interface thread and
// deletes it.
class ZQ_EXPORT SequencedAppMsg {
public:
    SequencedAppMsg(const SequencedAppMsg&) = delete;
    SequencedAppMsg& operator=(const SequencedAppMsg&) = delete;
    virtual ~SequencedAppMsg();

    virtual void Run() = 0;

protected:
    SequencedAppMsg();
};
