#include "support/GameTest.h"

#include "engine/render/MeshRenderer.h"
#include "presentation/camera/CameraObstacles.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/buildings/Building_DataScript.h"
#include "world/skins/IslandHeadManager.h"
#include "world/skins/IslandSkinManager.h"

namespace plink {
namespace {

using CameraObstaclesTest = GameTest;

// Whether two lists hold the same obstacles in the same order, as lines through the island and points on it see them.
testing::AssertionResult SameObstacles(std::span<const CameraObstacle> kept, std::span<const CameraObstacle> found) {
    if (kept.size() != found.size())
        return testing::AssertionFailure() << kept.size() << " obstacles kept, " << found.size() << " found";
    const Vec3 points[] = {{0, 1, 0}, {3, 2, -4}, {-6, 0.5f, 5}, {8, -1, 2}, {0, 4, 9}};
    const Vec3 directions[] = {Normalized({1, 0, 0}), Normalized({0, -1, 0.2f}), Normalized({-1, 0.3f, 1})};
    for (std::size_t index = 0; index < kept.size(); ++index)
        for (const Vec3 point : points) {
            if (kept[index].Contains(point, 0.5f) != found[index].Contains(point, 0.5f))
                return testing::AssertionFailure() << "obstacle " << index << " holds another point";
            for (const Vec3 direction : directions)
                if (kept[index].Crossing(point, direction, 0.5f) != found[index].Crossing(point, direction, 0.5f))
                    return testing::AssertionFailure() << "obstacle " << index << " meets another line";
        }
    return testing::AssertionSuccess();
}

// The camera keeps its obstacles from one frame to the next and looks for them again only when the island changes:
// what it keeps is what a new search finds, whatever changes, in the frame of the change and after it.
TEST_F(CameraObstaclesTest, WhatIsKeptIsWhatANewSearchFinds) {
    Play("skip-tutorial\n give hq 100");
    CameraObstacles kept;
    const auto expectSame = [&kept](std::string_view when) {
        kept.Find();
        CameraObstacles found;
        found.Find();
        EXPECT_TRUE(SameObstacles(kept.All(), found.All())) << when;
    };
    expectSame("a new island");
    Play("fill-island");
    expectSame("after a restart with a building on every plot");
    expectSame("again, from what was kept");

    Play("tap-at 0.5 0.5 5\n wait 0.1");
    expectSame("the head squashed by taps");

    SceneObject& building = BuildingDataManager::Instance()->m_AllRuntimeBuildings.front()->Owner();
    building.SetActive(false);
    expectSame("a building hidden");
    Play("wait 0.1");
    building.SetActive(true);
    expectSame("the building shown again");
    building.SetPosition(building.Position() + Vec3(1.5f, 0.0f, 0.0f));
    expectSame("the building moved");
    building.Destroy();
    expectSame("the building going");
    Play("wait 0.1");
    expectSame("the building gone");

    SceneObject& head = IslandHeadManager::Instance()->m_IslandHeadMeshRenderer->Owner();
    head.SetActive(false);
    expectSame("the head hidden");
    head.SetActive(true);
    expectSame("the head shown again");
    IslandHeadManager::Instance()->ChangeIslandHeadSkin(IslandHeadSkinEnum::HORNS);
    expectSame("another head");
    Play("wait 0.1");
    expectSame("another head, a frame later");
    IslandSkinManager::Instance()->ChangeIslandSkin(IslandSkinEnum::LAVA);
    expectSame("another island");
    Play("wait 0.1");
    expectSame("another island, a frame later");
}

} // namespace
} // namespace plink
