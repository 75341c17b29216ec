#pragma once

namespace plink {

class SceneObject;

// Adds the island's camera with its weather, and the managers of detail and of looks. Before the island itself.
void AddCamera(SceneObject& root);

} // namespace plink
