#pragma once

#include "platform/device/Desktop.h"

namespace plink {

// Notifications that appear after a delay, also while the game is in the background. On a desktop they need a
// notification service, and end with the game's process.
class LocalNotifications {
public:
    explicit LocalNotifications(Desktop& desktop) : m_Desktop(desktop) {}

    void Initialise() { m_IsInitialised = true; }
    bool IsInitialised() const { return m_IsInitialised; }

    // Replaces a waiting notification with the same id. Initialises the service if need be.
    void Schedule(const LocalNotification& notification) {
        Initialise();
        m_Desktop.ScheduleNotification(notification);
    }
    void Cancel(int id) { m_Desktop.CancelNotification(id); }

private:
    Desktop& m_Desktop;
    bool m_IsInitialised = false;
};

} // namespace plink
