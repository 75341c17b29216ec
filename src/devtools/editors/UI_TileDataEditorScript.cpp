#include "devtools/editors/UI_TileDataEditorScript.h"

#include "engine/ui/Toggle.h"
#include "world/tiles/Tile_DataScript.h"

namespace plink {

void UI_TileDataEditorScript::InitializeWithTileInformation(SceneObject& object) {
    auto* tile = object.Get<Tile_DataScript>();
    if (!tile || !tile->m_TileData)
        return;
    // Showing the flag is no edit, so no tile is current while the toggle reports its change.
    m_CurrentTile = nullptr;
    m_InitialDeployToggle->SetOn(tile->m_TileData->GetIsInitialDeployable());
    m_CurrentTile = tile;
    Edit(object);
}

void UI_TileDataEditorScript::ToggleTileInitialDeployable() {
    if (!m_CurrentTile)
        return;
    const bool deployable = m_InitialDeployToggle->IsOn();
    m_CurrentTile->m_TileData->SetIsInitialDeployable(deployable);
    if (!deployable && m_CurrentTile->Owner().ChildCount() > 0)
        m_CurrentTile->Owner().Child(0).Destroy();
}

} // namespace plink
