/*
 * Queues messages as they are constructed and runs them in that order when told to; a message
 * takes itself out of the queue when it is destroyed.
 */
#include "standin/host/DeferredWork.h"

#include <memory>

#include "platform/host/Notification.h"
#include "standin/World.h"

using standin::DeferredWork;
using standin::The;

SequencedAppMsg::SequencedAppMsg() {
    The<DeferredWork>().m_queue.push_back(this);
}

SequencedAppMsg::~SequencedAppMsg() {
    std::erase(The<DeferredWork>().m_queue, this);
}

void DeferredWork::RunAll() {
    while (!m_queue.empty()) {
        // The message is owned and out of the queue before it runs, so it is deleted even if Run
        // throws.
        const std::unique_ptr<SequencedAppMsg> message(m_queue.front());
        m_queue.pop_front();
        message->Run();
    }
}

void DeferredWork::Shutdown() {
    // The destructor removes the message from the queue, which is what ends this loop.
    while (!m_queue.empty())
        delete m_queue.front();
}
