/*
 * Starts the platform's local notifications when the component starts, not when it initialises.
 */
#include "services/push/NotificationStarter.h"

#include "platform/Platform.h"
#include "platform/services/LocalNotifications.h"

namespace plink {

void NotificationStarter::OnStart() {
    Platform::Notifications().Initialise();
}

} // namespace plink
