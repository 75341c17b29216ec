#pragma once

namespace plink {

class SceneObject;

// The facilities tab. Comes after AddHud.
void AddFacilitiesMenu(SceneObject& root);

} // namespace plink
