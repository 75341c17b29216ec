#pragma once

namespace plink {

class SceneObject;

// The social-network link, which outlives the scene.
void AddSocialNetwork(SceneObject& root);

} // namespace plink
