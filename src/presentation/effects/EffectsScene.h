#pragma once

namespace plink {

class SceneObject;

// The effects below "Effects/" that the template registry hands out, apart from those of battle.
void RegisterEffectTemplates();
// Adds the pools of coins and floating amounts, and what the boosts show. After the HUD and the HQ's head.
void AddEffects(SceneObject& root);

} // namespace plink
