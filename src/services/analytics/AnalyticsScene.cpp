/*
 * Gives the session tracker a child object of its own under the given root.
 */
#include "services/analytics/AnalyticsScene.h"

#include "engine/scene/SceneObject.h"
#include "services/analytics/PlayerBehaviorTracker.h"

namespace plink {

void AddAnalytics(SceneObject& root) {
    root.AddChild("PlayerBehaviorTracker").Add<PlayerBehaviorTracker>();
}

} // namespace plink
