// The threads that were started through Windows. The World waits for them before it ends.
#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace standin {

// Thread-safe.
class Threads {
public:
    void Start(std::function<void()> work);
    // Returns when all have ended, also those that they start meanwhile.
    void JoinAll();

private:
    std::mutex m_mutex;
    std::vector<std::thread> m_threads;
};

}  // namespace standin
