/*
 * Workers share one queue, and each takes the first job whose strand is not busy and runs it with
 * the mutex released. One condition variable announces new jobs, finished jobs and the end, so
 * every sleeper is woken and checks for itself.
 */
#include "platform/requests/WorkerPool.h"

#include <algorithm>

namespace plink {

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(m_Mutex);
        m_IsEnding = true;
    }
    m_Changed.notify_all();
    for (std::thread& thread : m_Threads)
        thread.join();
}

void WorkerPool::Post(std::string strand, std::function<void()> work) {
    const std::lock_guard lock(m_Mutex);
    m_Jobs.push_back({std::move(strand), std::move(work)});
    // Waiting and running jobs are counted together. With one job running and one just posted the
    // sum is 2, so a second thread starts if the maximum allows it.
    if (m_Threads.size() < std::min(m_MaxThreads, m_Jobs.size() + m_BusyStrands.size()))
        m_Threads.emplace_back(&WorkerPool::Work, this);
    m_Changed.notify_all();
}

void WorkerPool::WaitUntilIdle() {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return IsIdle(); });
}

bool WorkerPool::WaitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(m_Mutex);
    return m_Changed.wait_for(lock, limit, [this] { return IsIdle(); });
}

void WorkerPool::Work() {
    std::unique_lock lock(m_Mutex);
    // The end is heeded only when the queue is empty, so jobs already posted still run.
    while (!m_IsEnding || !m_Jobs.empty()) {
        // Searching from the front keeps a strand in order: its later jobs are passed over while
        // an earlier one runs.
        const auto next =
            std::ranges::find_if(m_Jobs, [this](const Job& job) { return !m_BusyStrands.contains(job.strand); });
        if (next == m_Jobs.end()) {
            m_Changed.wait(lock);
            continue;
        }
        const Job job = std::move(*next);
        m_Jobs.erase(next);
        m_BusyStrands.insert(job.strand);

        lock.unlock();
        // A job must not throw, because nothing here catches it and an exception that leaves a
        // thread ends the program.
        job.work();
        lock.lock();

        // Frees the strand for its next job, and may be what WaitUntilIdle is waiting for.
        m_BusyStrands.erase(job.strand);
        m_Changed.notify_all();
    }
}

} // namespace plink
