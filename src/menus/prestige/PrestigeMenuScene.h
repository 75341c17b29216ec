#pragma once

namespace plink {

class SceneObject;

// The panels of the prestige itself and of a facility's ability.
void RegisterPrestigeMenuTemplates();

// The prestige shop's tab. Comes after AddHud.
void AddPrestigeShop(SceneObject& root);

} // namespace plink
