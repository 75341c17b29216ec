#pragma once

#include "platform/services/LocalNotification.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace plink {

// Shows each notification when it is due. It keeps time on a thread of its own, because notifications fall due while
// the game is in the background and runs no frames.
class NotificationTimer {
public:
    // `show` is called on that thread.
    explicit NotificationTimer(std::function<void(const LocalNotification&)> show) : m_Show(std::move(show)) {}
    ~NotificationTimer();

    void Schedule(const LocalNotification& notification);
    void Cancel(int id);

private:
    void Run();
    void Remove(int id);

    std::function<void(const LocalNotification&)> m_Show;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    // By wall-clock time, which goes on while the machine sleeps.
    std::multimap<std::chrono::system_clock::time_point, LocalNotification> m_Waiting;
    bool m_IsEnding = false;
    std::thread m_Thread;
};

} // namespace plink
