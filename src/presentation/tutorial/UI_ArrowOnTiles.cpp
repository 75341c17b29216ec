/*
 * Looks for its tile once, at the start, among the pool's active tiles, and then moves the arrow
 * to that tile's place on the screen in each frame that has a main camera.
 */
#include "presentation/tutorial/UI_ArrowOnTiles.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "world/tiles/Global_TilePoolManager.h"
#include "world/tiles/TileDataRuntime.h"
#include "world/tiles/Tile_InteractionScript.h"

namespace plink {

void UI_ArrowOnTiles::OnStart() {
    TutorialArrow::OnStart();
    for (SceneObject* tile : Global_TilePoolManager::Instance()->m_ActiveTiles) {
        const TileDataRuntime* data = tile->Get<Tile_InteractionScript>()->GetLinkedRuntime();
        // A tile without runtime data is passed over.
        if (data && data->m_TileID == m_TargetTileID)
            m_TargetTileTransform = tile;
    }
}

void UI_ArrowOnTiles::OnFrame() {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    if (m_TargetTileTransform)
        Owner().SetPosition({Vec2(camera->WorldToScreenPoint(m_TargetTileTransform->Position())), 0.0f});
    TutorialArrow::OnFrame();
}

} // namespace plink
