#pragma once

#include "devtools/editors/HeightEditor.h"

namespace plink {

class Tile_DataScript;
class Toggle;

// Edits a tile's height and whether troops may be deployed on it at first.
class UI_TileDataEditorScript : public HeightEditor {
public:
    // Ignores an object that is no tile.
    void InitializeWithTileInformation(SceneObject& object);
    // Takes the flag from the toggle. Switching it off removes the tile's first child, which is its marker.
    void ToggleTileInitialDeployable();

    Handle<Toggle> m_InitialDeployToggle;

private:
    Handle<Tile_DataScript> m_CurrentTile;
};

} // namespace plink
