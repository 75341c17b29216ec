#pragma once

namespace plink {

class SceneObject;

// A troop that steps through its clips under the animation readout, and a crowd under the audio overlay.
void BuildOverlaysScene(SceneObject& root);

} // namespace plink
