#pragma once

namespace plink {

class SceneObject;

// A small field with a few buildings, on which a click opens the tile editor or the building editor. Nothing is saved.
void BuildEditorsScene(SceneObject& root);

} // namespace plink
