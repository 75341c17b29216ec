#pragma once

#include "economy/boosts/BoostType.h"

namespace plink {

class BoostDataContainer;
class Global_GameSettings;
class SceneObject;

// Fills in the settings' HQ price segments, facilities and prestige intervals. AddEconomy does this too.
void LoadEconomyTables(Global_GameSettings& settings);

// Adds the economy's managers, its three boosts, the object "HQ" at the origin and the facilities at their places. The
// settings must be below the root already. The HQ has no look of its own: a later builder finds its HQ_RuntimeData and
// the TappingManager with GetInChildren, adds the model and hands them their animators and particles. A facility shows
// the template "Facilities/<name>" and, until it is built, "Facilities/Placeholder".
void AddEconomy(SceneObject& root);

// For the builders of the boost buttons and of the boosts' effects, which run before any manager has registered.
BoostDataContainer& FindBoost(const SceneObject& root, BoostType type);

} // namespace plink
