/*
 * Checks how the shader controllers turn requests such as an error, a freeze or a fade into values
 * on a renderer's material. The tests make a request, let frames pass and read the material or the
 * active state of child objects. Building and tile controllers are handed to the shared manager,
 * which steps them as frames run; the troop's controller is not. The order of calls matters:
 * renderers and detail objects are assigned before the controller's setup methods run.
 */
#include "support/EngineTest.h"

#include "engine/render/Camera.h"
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
    // Refers into m_Renderer, so it must be declared after it: members are initialised in the
    // order of their declaration.
    Material& m_Material = m_Renderer.m_Material;
};

TEST_F(ShaderControllerTest, ABuildingShowsItsHighestLookAndThenItsOwnAgain) {
    Building_ShaderController::RegisterShaders();
    // Set before SetupRendererData, because this is the look that the building must return to once
    // both overrides are removed.
    m_Material.look = Look::Unlit;
    auto& building = m_Renderer.Owner().Add<Building_ShaderController>();
    building.m_Renderers = {m_Renderer};
    building.SetupRendererData();
    const auto evaluated = [&] {
        building.EvaluateShaders();
        return m_Material.look;
    };
    building.ApplyErrorShader();
    // Applied after the error look and yet not shown: rank decides, not the order of the calls.
    building.ApplyTranslucentShader();
    EXPECT_EQ(evaluated(), Look::Error);
    building.RemoveErrorShader();
    EXPECT_EQ(evaluated(), Look::Translucent);
    building.RemoveTranslucentShader();
    EXPECT_EQ(evaluated(), Look::Unlit);

    // From here on the manager steps the building, which the freeze needs to change over time. The
    // flash settles at 0.6 and is back at exactly zero 0.6 seconds after the release.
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
    // A cap of 0.3 for five seconds. It changes nothing until the fade begins, so opacity is still
    // 1 after two frames.
    troop.TurnInvisible(0.3f, 5.0f);
    RunFrames(2);
    EXPECT_EQ(m_Material.opacity, 1.0f);
    troop.StartFadeAway();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(m_Material.opacity, 0.3f);
    // The cap is an upper bound and not a fixed value: 1.1 seconds into the fade the opacity is
    // zero, although the invisibility has not yet run out.
    RunSeconds(0.6);
    EXPECT_EQ(m_Material.opacity, 0.0f);
}

TEST_F(ShaderControllerTest, OnlyASelectedTileFlickers) {
    auto& tile = m_Renderer.Owner().Add<Tile_ShaderController>();
    tile.m_Renderer = m_Renderer;
    m_Manager.AddSelectedTileShaderController(tile);
    RunFrames();
    // With the third option on, the tile turns red and does not flicker; the shorter list further
    // down leaves that option out, and the flicker starts.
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

TEST_F(ShaderControllerTest, BuildingsAreSteppedAHundredAFrameInTurn) {
    std::vector<Handle<MeshRenderer>> renderers;
    for (int i = 0; i < 250; ++i) {
        MeshRenderer& renderer = NewObject().Add<MeshRenderer>();
        auto& building = renderer.Owner().Add<Building_ShaderController>();
        building.m_Renderers = {renderer};
        building.TriggerDamage();
        m_Manager.AddBuildingShaderController(building);
        renderers.emplace_back(renderer);
    }
    // Gives the first building with a visible flash and the number of such buildings. A flash
    // above zero shows that a building has been stepped at least once, so this needs a frame to
    // have run.
    const auto stepped = [&] {
        std::vector<int> indices;
        for (std::size_t i = 0; i < renderers.size(); ++i)
            if (renderers[i]->m_Material.damageFlash > 0.0f)
                indices.push_back(int(i));
        return std::pair(indices.front(), int(indices.size()));
    };
    RunFrames();
    EXPECT_EQ(stepped(), std::pair(0, 100));
    RunFrames();
    EXPECT_EQ(stepped(), std::pair(0, 200));
    // The third frame has 50 new buildings left, 200 to 249, and spends its other 50 steps on 0 to
    // 49.
    RunFrames();
    EXPECT_EQ(stepped(), std::pair(0, 250));
    // Building 49 has been stepped twice and building 50 once, so the flash of 49 has faded
    // further.
    EXPECT_LT(renderers[49]->m_Material.damageFlash, renderers[50]->m_Material.damageFlash)
        << "the third frame stepped the first fifty a second time";
}

TEST_F(ShaderControllerTest, ABuildingShowsItsDetailOnlyNearTheCamera) {
    SceneObject& camera = NewObject();
    camera.Add<Camera>();
    auto& building = m_Renderer.Owner().Add<Building_ShaderController>();
    SceneObject& body = m_Renderer.Owner().AddChild("Body");
    body.Add<MeshRenderer>();
    SceneObject& detail = m_Renderer.Owner().AddChild("Detail");
    detail.Add<MeshRenderer>();
    SceneObject& shadow = m_Renderer.Owner().AddChild("Shadow");
    shadow.Add<MeshRenderer>();
    // The detail child is in neither list, which is what makes it subject to hiding by distance;
    // the body is listed and must stay visible throughout.
    building.m_MainLODObjects = {body, m_Renderer.Owner()};
    building.m_Shadows = {shadow};
    building.SetupShaderControlArray();
    // The detail is sorted out when the building appears.
    building.Owner().SetActive(false);
    building.Owner().SetActive(true);
    m_Manager.AddBuildingShaderController(building);

    // The cases run in order on one building, and the shadow's state carries over. At 11 under
    // construction it is still shown from the case before; at 9 under construction it is still
    // hidden from the case at 11. The distances 9 and 11 lie on either side of the limit.
    struct Case {
        float distance;
        bool construction;
        bool detailShown, shadowShown;
    };
    // Under construction the shadow's detail stays as it was.
    for (const Case& c :
         {Case{9.0f, false, true, true}, Case{9.0f, true, true, true}, Case{11.0f, true, false, true},
          Case{11.0f, false, false, false}, Case{9.0f, true, true, false}, Case{9.0f, false, true, true}}) {
        if (c.construction)
            building.ApplyConstructionShader();
        else
            building.RemoveConstructionShader();
        camera.SetPosition(building.Owner().Position() + kForward * c.distance);
        RunFrames();
        SCOPED_TRACE(testing::Message() << c.distance << (c.construction ? " building" : ""));
        EXPECT_EQ(detail.IsActiveSelf(), c.detailShown);
        EXPECT_EQ(shadow.IsActiveSelf(), c.shadowShown);
        EXPECT_TRUE(body.IsActiveSelf());
    }
}

} // namespace
} // namespace plink
