#pragma once

namespace plink {

class SceneObject;

// The prestige cutscene, and the effects below "Effects/" that the template registry hands out, apart from those of
// battle.
void RegisterEffectTemplates();
// Adds the pools of coins and floating amounts, the speech bubbles, and what the boosts show. After the HUD and the
// HQ's head.
void AddEffects(SceneObject& root);

} // namespace plink
