#pragma once

#include "foundation/Singleton.h"

namespace plink {

class Building_ShaderController;
class Tile_ShaderController;

// Steps the flicker of the selected tiles, and the registered buildings in turn, a bounded number in each frame.
class Scene_ShaderControlManager : public Singleton<Scene_ShaderControlManager> {
public:
    void AddTileShaderController(Tile_ShaderController& controller);
    void RemoveTileShaderController(const Tile_ShaderController& controller);
    void AddSelectedTileShaderController(Tile_ShaderController& controller);
    void RemoveSelectedTileShaderController(const Tile_ShaderController& controller);
    void AddBuildingShaderController(Building_ShaderController& controller);
    void RemoveBuildingShaderController(const Building_ShaderController& controller);

    void OnFrame() override;

private:
    std::vector<Handle<Tile_ShaderController>> m_TileShaderControllers;
    std::vector<Handle<Tile_ShaderController>> m_SelectedTileShaderControllers;
    std::vector<Handle<Building_ShaderController>> m_BuildingShaderControllers;
    float m_TimeElapsed = 0.0f;
    std::size_t m_BuildingUpdateCounter = 0;
};

} // namespace plink
