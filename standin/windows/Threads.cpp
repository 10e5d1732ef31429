#include "standin/windows/Threads.h"

#include <utility>

#include "platform/windows/Threads.h"
#include "standin/Faults.h"
#include "standin/World.h"

namespace standin {

void Threads::Start(std::function<void()> work) {
    const std::lock_guard lock(m_mutex);
    m_threads.emplace_back(std::move(work));
}

void Threads::JoinAll() {
    std::unique_lock lock(m_mutex);
    while (!m_threads.empty()) {
        std::thread last = std::move(m_threads.back());
        m_threads.pop_back();
        lock.unlock();
        last.join();
        lock.lock();
    }
}

}  // namespace standin

uintptr_t _beginthread(void (*start)(void*), unsigned, void* argument) {
    if (standin::Fails("_beginthread")) return kThreadNotStarted;
    standin::The<standin::Threads>().Start([start, argument] { start(argument); });
    return 1;
}
