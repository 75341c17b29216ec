#pragma once

namespace plink {

class SceneObject;

void RegisterTileTemplates();
// Adds the tile pools and the map.
void AddTiles(SceneObject& root);

} // namespace plink
