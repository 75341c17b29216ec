/*
 * Puts the push listener and the notification starter on separate objects, as only the starter
 * asks to outlive the scene.
 */
#include "services/push/PushScene.h"

#include "engine/scene/SceneObject.h"
#include "services/push/Halyard_OneSignalManager.h"
#include "services/push/NotificationStarter.h"

namespace plink {

void AddPush(SceneObject& root) {
    root.AddChild("PushListener").Add<Halyard_OneSignalManager>();
    root.AddChild("NotificationStarter").Add<NotificationStarter>();
}

} // namespace plink
