#pragma once

namespace plink {

class SceneObject;

// The models of each island skin, and the skins' pictures for the shop.
void RegisterSkinTemplates();
// Adds the island's body and surroundings, the lookout and the port.
void AddIslandScenery(SceneObject& root);

} // namespace plink
