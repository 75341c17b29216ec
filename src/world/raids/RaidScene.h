#pragma once

namespace plink {

class SceneObject;

// The pirate ship, the shots and the banner.
void RegisterRaidTemplates();

// The raid manager and its countdown. The HUD must be below the root already.
void AddRaids(SceneObject& root);

} // namespace plink
