#pragma once

namespace plink {

class SceneObject;

// The HQ tab, and the row of boost buttons on the HUD with the one that resets their cooldowns. Comes after AddHud.
void AddHQMenu(SceneObject& root);

} // namespace plink
