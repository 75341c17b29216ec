/*
 * Puts the social-network manager on a child object of its own under the root.
 */
#include "services/social/SocialScene.h"

#include "engine/scene/SceneObject.h"
#include "services/social/SocialNetworkManager.h"

namespace plink {

void AddSocialNetwork(SceneObject& root) {
    root.AddChild("SocialNetwork").Add<SocialNetworkManager>();
}

} // namespace plink
