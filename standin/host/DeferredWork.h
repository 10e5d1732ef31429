// The host's queue of sequenced application messages.
#pragma once

#include <cstddef>
#include <deque>

class SequencedAppMsg;

namespace standin {

class DeferredWork {
public:
    // Runs and deletes the queued messages, and those that they queue, as the idle host does.
    void RunAll();
    size_t Pending() const { return m_queue.size(); }

    // Deletes what never ran.
    void Shutdown();

private:
    friend class ::SequencedAppMsg;
    std::deque<SequencedAppMsg*> m_queue;
};

}  // namespace standin
