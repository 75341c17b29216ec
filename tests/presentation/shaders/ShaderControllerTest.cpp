#include "support/EngineTest.h"

#include "engine/render/MeshRenderer.h"
#include "presentation/shaders/Building_ShaderController.h"
#include "presentation/shaders/Scene_ShaderControlManager.h"
#include "presentation/shaders/Tile_ShaderController.h"
#include "presentation/shaders/Troop_ShaderController.h"

namespace plink {
namespace {

class ShaderControllerTest : public EngineTest {
protected:
    Scene_ShaderControlManager& m_Manager = NewObject().Add<Scene_ShaderControlManager>();
    MeshRenderer& m_Renderer = NewObject().Add<MeshRenderer>();
    Material& m_Material = m_Renderer.m_Material;
};

TEST_F(ShaderControllerTest, ABuildingShowsItsHighestLookAndThenItsOwnAgain) {
    Building_ShaderController::RegisterShaders();
    m_Material.look = Look::Unlit;
    auto& building = m_Renderer.Owner().Add<Building_ShaderController>();
    building.m_Renderers = {m_Renderer};
    building.SetupRendererData();
    const auto evaluated = [&] {
        building.EvaluateShaders();
        return m_Material.look;
    };
    building.ApplyErrorShader();
    building.ApplyTranslucentShader();
    EXPECT_EQ(evaluated(), Look::Error);
    building.RemoveErrorShader();
    EXPECT_EQ(evaluated(), Look::Translucent);
    building.RemoveTranslucentShader();
    EXPECT_EQ(evaluated(), Look::Unlit);

    m_Manager.AddBuildingShaderController(building);
    building.TriggerFreeze();
    RunSeconds(5.0);
    EXPECT_FLOAT_EQ(m_Material.freezeFlash, 0.6f);
    building.TriggerUnFreeze();
    RunSeconds(0.6);
    EXPECT_EQ(m_Material.freezeFlash, 0.0f);
}

TEST_F(ShaderControllerTest, InvisibilityOnlyCapsATroopThatIsFading) {
    auto& troop = m_Renderer.Owner().Add<Troop_ShaderController>();
    troop.TurnInvisible(0.3f, 5.0f);
    RunFrames(2);
    EXPECT_EQ(m_Material.opacity, 1.0f);
    troop.StartFadeAway();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(m_Material.opacity, 0.3f);
    RunSeconds(0.6);
    EXPECT_EQ(m_Material.opacity, 0.0f);
}

TEST_F(ShaderControllerTest, OnlyASelectedTileFlickers) {
    auto& tile = m_Renderer.Owner().Add<Tile_ShaderController>();
    tile.m_Renderer = m_Renderer;
    m_Manager.AddSelectedTileShaderController(tile);
    RunFrames();
    tile.m_ActiveOptions = {false, true, true};
    tile.UpdateFunc();
    RunFrames();
    EXPECT_EQ(m_Material.colorReplaceMode, int(TileShaderMode::RED));
    EXPECT_EQ(m_Material.extraVars.x, 0.0f);
    tile.m_ActiveOptions = {false, true};
    tile.UpdateFunc();
    RunFrames();
    EXPECT_GT(m_Material.extraVars.x, 0.0f);
}

} // namespace
} // namespace plink
