#pragma once

namespace plink {

class SceneObject;

// Adds the preference store, which outlives its scene and must come before everything that reads a preference.
void AddPreferences(SceneObject& root);
// Adds the cloud's gateway, database and sign-in, for the deployment's environment, and the player's account.
void AddPlayerData(SceneObject& root);

} // namespace plink
