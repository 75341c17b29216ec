#pragma once

namespace plink {

class SceneObject;

// A panel with a button for every cheat and probe, for a scene in which the player is loaded. Closing destroys it.
void BuildCheats(SceneObject& root);

} // namespace plink
