/*
 * A single thread sleeps until the earliest entry of a map sorted by due time, shows it and turns
 * to the next. Schedule and Cancel change the map under the mutex, which the thread gives up while
 * it sleeps or shows. Destruction drops what still waits, but lets a notification being shown
 * finish.
 */
#include "platform/device/NotificationTimer.h"

namespace plink {

NotificationTimer::~NotificationTimer() {
    {
        const std::lock_guard lock(m_Mutex);
        m_IsEnding = true;
    }
    m_Changed.notify_one();
    if (m_Thread.joinable())
        m_Thread.join();
}

void NotificationTimer::Schedule(const LocalNotification& notification) {
    const std::lock_guard lock(m_Mutex);
    Remove(notification.id);
    // 1.5 seconds become 1500 milliseconds. A delay of zero or less is due at once.
    const std::chrono::milliseconds delay(static_cast<int64_t>(notification.delaySeconds * 1000.0));
    m_Waiting.emplace(std::chrono::system_clock::now() + delay, notification);
    if (!m_Thread.joinable())
        m_Thread = std::thread(&NotificationTimer::Run, this);
    m_Changed.notify_one();
}

// The thread need not be woken: at worst it wakes at the old time, finds nothing due and sleeps
// again.
void NotificationTimer::Cancel(int id) {
    const std::lock_guard lock(m_Mutex);
    Remove(id);
}

void NotificationTimer::Remove(int id) {
    std::erase_if(m_Waiting, [id](const auto& waiting) { return waiting.second.id == id; });
}

void NotificationTimer::Run() {
    std::unique_lock lock(m_Mutex);
    while (!m_IsEnding) {
        if (m_Waiting.empty()) {
            m_Changed.wait(lock);
        } else if (const auto due = m_Waiting.begin()->first; due > std::chrono::system_clock::now()) {
            m_Changed.wait_until(lock, due);
        } else {
            // Taken out of the map before unlocking, so that a slow display does not block
            // Schedule or Cancel, and neither can alter the entry in use.
            const auto next = m_Waiting.extract(m_Waiting.begin());
            lock.unlock();
            m_Show(next.mapped());
            lock.lock();
        }
    }
}

} // namespace plink
