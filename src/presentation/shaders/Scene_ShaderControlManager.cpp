/*
 * Drives per-frame shader work from three lists of handles that controllers join and leave through
 * the Add and Remove pairs. OnFrame advances one clock for all selected tiles, so they pulse in
 * step, then gives a limited number of buildings their update. A cursor kept between frames lets
 * the next frame go on where the last one stopped.
 */
#include "presentation/shaders/Scene_ShaderControlManager.h"

#include "engine/core/Time.h"
#include "presentation/shaders/Building_ShaderController.h"
#include "presentation/shaders/Tile_ShaderController.h"

namespace plink {

namespace {

constexpr float kFlickerRadiansPerSecond = 5.0f;
constexpr std::size_t kBuildingsPerFrame = 100;

} // namespace

void Scene_ShaderControlManager::AddTileShaderController(Tile_ShaderController& controller) {
    m_TileShaderControllers.emplace_back(controller);
}

void Scene_ShaderControlManager::RemoveTileShaderController(const Tile_ShaderController& controller) {
    std::erase(m_TileShaderControllers, &controller);
}

void Scene_ShaderControlManager::AddSelectedTileShaderController(Tile_ShaderController& controller) {
    m_SelectedTileShaderControllers.emplace_back(controller);
}

void Scene_ShaderControlManager::RemoveSelectedTileShaderController(const Tile_ShaderController& controller) {
    std::erase(m_SelectedTileShaderControllers, &controller);
}

void Scene_ShaderControlManager::AddBuildingShaderController(Building_ShaderController& controller) {
    m_BuildingShaderControllers.emplace_back(controller);
}

void Scene_ShaderControlManager::RemoveBuildingShaderController(const Building_ShaderController& controller) {
    // Takes out every entry of this controller, so one call is enough even after it was added
    // twice.
    std::erase(m_BuildingShaderControllers, &controller);
}

void Scene_ShaderControlManager::OnFrame() {
    // The sum is an angle in radians: at 5 per second, one full pulse takes about 1.26 seconds.
    m_TimeElapsed += Time::Delta() * kFlickerRadiansPerSecond;
    for (const auto& tile : m_SelectedTileShaderControllers)
        if (tile)
            tile->UpdateFlicker(m_TimeElapsed);
    // With 250 buildings, the frames start at 0, 100 and 200, and the third wraps round to end at
    // 49. With fewer than 100, each entry gets one turn in a frame.
    for (std::size_t turn = 0; turn < std::min(kBuildingsPerFrame, m_BuildingShaderControllers.size()); ++turn) {
        // Wrapped before use, not after, since the list may have shrunk since the last frame. The
        // loop does not run on an empty list, so the divisor is never zero.
        m_BuildingUpdateCounter %= m_BuildingShaderControllers.size();
        if (const auto& building = m_BuildingShaderControllers[m_BuildingUpdateCounter++])
            building->UpdateFunc();
    }
}

} // namespace plink
