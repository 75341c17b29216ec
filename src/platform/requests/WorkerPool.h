#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace plink {

// Threads for work that waits. Jobs of one strand run one after another, in the order posted; different strands run
// side by side. A thread is started only when there is work for it.
class WorkerPool {
public:
    explicit WorkerPool(size_t maxThreads) : m_MaxThreads(maxThreads) {}
    // Runs the jobs that are left first.
    ~WorkerPool();

    void Post(std::string strand, std::function<void()> work);
    void WaitUntilIdle();
    // False if there is still work after that long.
    bool WaitUntilIdle(std::chrono::milliseconds limit);

private:
    struct Job {
        std::string strand;
        std::function<void()> work;
    };

    void Work();
    bool IsIdle() const { return m_Jobs.empty() && m_BusyStrands.empty(); }

    size_t m_MaxThreads;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<Job> m_Jobs;
    std::set<std::string> m_BusyStrands;
    std::vector<std::thread> m_Threads;
    bool m_IsEnding = false;
};

} // namespace plink
