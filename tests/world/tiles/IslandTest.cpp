/*
 * Tests the island of a running game: its tiles and roads, the booking of tiles by buildings, and
 * the skins. Most tests begin a game with Play and then question the map, the tile pools or the
 * skin managers directly. State that must last is checked by restarting the game, and clean-up is
 * checked by counting objects after many reloads.
 */
#include "support/GameTest.h"

#include "engine/render/MeshRenderer.h"
#include "foundation/startup/Global_TransitionManager.h"
#include "player_data/account/UserAccountManager.h"
#include "world/buildings/BuildingPlacementSettings.h"
#include "world/buildings/Building_DataScript.h"
#include "world/skins/IslandHeadManager.h"
#include "world/skins/IslandSkinManager.h"
#include "world/tiles/Global_TilePoolManager.h"
#include "world/tiles/MapManager.h"
#include "world/tiles/PrebakedHexData.h"

namespace plink {
namespace {

class IslandTest : public GameTest {
protected:
    static MapDataRuntime& Map() { return *MapManager::Instance()->GetMapData(); }
    static Global_TilePoolManager& Pools() { return *Global_TilePoolManager::Instance(); }

    // Counts the object itself and everything below it.
    static int CountObjects(const SceneObject& object) {
        int count = 1;
        for (const SceneObject* child : object.Children())
            count += CountObjects(*child);
        return count;
    }
};

TEST_F(IslandTest, EveryTileIsOnItsSiteAndTheRoadsAreOneNetwork) {
    Play("begin");
    for (const TileDataRuntime& tile : Map().m_MapTiles) {
        ASSERT_TRUE(tile.m_TileObject);
        EXPECT_EQ(PrebakedHexData::GetTileID(tile.m_TileObject->Position()), tile.m_TileID);
    }
    const auto& roads = Map().m_RoadTiles;
    for (TileDataRuntime* road : roads) {
        EXPECT_GT(glm::length(road->m_GlobalPosition), 1.4f) << "a road under the HQ";
        // If each road reaches as many roads as there are, itself included, no road is cut off
        // from the rest.
        EXPECT_EQ(road->GetNearbyMapTilesInclusive(99).size(), roads.size());
    }
    EXPECT_GE(Pools().GetBuildableTileCount(), 90);
}

TEST_F(IslandTest, AMapWithoutRoadsGivesNoRoadTile) {
    Play("begin");
    Map().m_RoadTiles.clear();
    EXPECT_EQ(MapManager::Instance()->GetRandomRoadTile(), nullptr);
    // Reading the errors here also shows that the failure is reported once and not repeated.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no road tile")));
}

TEST_F(IslandTest, AFootprintIsBookedWholeOrNotAtAll) {
    Play("begin");
    // Makes a building two tiles wide: one on the given position and one a tile's width to the
    // right. The footprint is relative, so moving the building moves both.
    const auto newPair = [](Vec3 position) -> SceneObject& {
        SceneObject& building = NewObject();
        building.Add<BuildingPlacementSettings>().m_ActualPositions = {Vec3(0.0f), kRight * PrebakedHexData::kPitch};
        building.Add<Building_DataScript>();
        building.SetPosition(position);
        return building;
    };
    const int free = Pools().GetBuildableTileCount();
    const Vec3 plot = PrebakedHexData::GetTilePositions()[21];

    SceneObject& first = newPair(plot);
    EXPECT_TRUE(Pools().ParentBuildingToTiles(first));
    // Booking again in the same place must succeed and must not take two more tiles, hence the
    // count of free - 2 below.
    EXPECT_TRUE(Pools().ParentBuildingToTiles(first)) << "its own tiles are free for it";
    EXPECT_EQ(Pools().GetBuildableTileCount(), free - 2);
    EXPECT_NE(Pools().GetClosestBuildableTile(plot)->Position(), plot);
    // This pair stands one tile further left, so its right half falls on the plot already taken.
    // It is refused whole, and its free left half is not booked either.
    EXPECT_FALSE(Pools().ParentBuildingToTiles(newPair(plot - kRight * PrebakedHexData::kPitch)));

    // The move fails, but the building's earlier tiles are released all the same, which brings the
    // count back to where it began.
    first.SetPosition(PrebakedHexData::GetTilePositions()[20]);
    EXPECT_FALSE(Pools().ParentBuildingToTiles(first)) << "half of it is on a road";
    EXPECT_EQ(Pools().GetBuildableTileCount(), free);
}

TEST_F(IslandTest, BuyingTheSkinThatChristmasShowsUnlocksIt) {
    Play("set season CHRISTMAS\n skip-tutorial\n give sparks 10");
    // The season shows the winter skin before the player owns it, and that must not stop it from
    // being sold.
    EXPECT_EQ(IslandSkinManager::Instance()->m_CurrentSkin, IslandSkinEnum::WINTER);
    Play("tap MenuArrow\n wait 0.5\n tap TabPrestigeShop\n tap ISLANDSKIN_WINTER/Buy\n tap Confirm\n expect sparks 0");
    // Back in the ordinary season, the winter skin can only come from the purchase, which used up
    // the ten sparks.
    Play("set season DEFAULT\n restart\n begin");
    EXPECT_EQ(IslandSkinManager::Instance()->m_CurrentSkin, IslandSkinEnum::WINTER);
}

TEST_F(IslandTest, SkinsReplaceEachOtherAndSurviveARestart) {
    Play("begin");
    const int models = IslandSkinManager::Instance()->Owner().ChildCount();
    // The skins change with no frame in between. The last one must win, and the models of the
    // earlier ones must be gone a second later, leaving as many children as before.
    for (const auto skin : {IslandSkinEnum::SPRING, IslandSkinEnum::AUTUMN, IslandSkinEnum::LAVA})
        IslandSkinManager::Instance()->ChangeIslandSkin(skin);
    IslandHeadManager::Instance()->ChangeIslandHeadSkin(IslandHeadSkinEnum::HORNS);
    Play("wait 1");
    EXPECT_EQ(IslandSkinManager::Instance()->Owner().ChildCount(), models);

    Play("restart\n begin");
    // The tiles have to be drawn in the lava variant too; a restored skin setting alone would not
    // show that.
    EXPECT_TRUE(Pools().m_ActiveTiles.back()->Get<MeshRenderer>()->GetModel()->variant.tags.contains("lava"));
    EXPECT_EQ(IslandHeadManager::Instance()->m_IslandHeadMeshRenderer->GetModel()->name, "island/head_horns");
}

TEST_F(IslandTest, FiftyReloadsLeaveTheSameTilesAndObjects) {
    Play("skip-tutorial");
    // Goes through the loading scene, lets two frames pass so that the change of scene takes
    // place, and begins again. The objects of all the scene's roots are counted, so anything left
    // behind by one reload shows up.
    const auto reloadAndCount = [this] {
        Global_TransitionManager::Instance()->LoadLoadingScene();
        RunFrames(2);
        Play("begin");
        int objects = 0;
        for (const SceneObject* root : Scenes::Roots())
            objects += CountObjects(*root);
        return std::tuple(Pools().m_ActiveTiles.size(), objects);
    };
    // The first count is itself taken after a reload, so the 49 that follow are compared with
    // like. A single leaked object fails the next comparison.
    const auto first = reloadAndCount();
    for (int reload = 1; reload < 50; ++reload)
        ASSERT_EQ(reloadAndCount(), first) << reload;
}

} // namespace
} // namespace plink
