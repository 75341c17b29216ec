/*
 * Covers what buildings set off and how they outlast changes to the game around them:
 * announcements, achievements, rewards, rebuilds, a prestige and reloads. Two lists are compared
 * throughout, the saved records and the buildings that stand on the island. A rebuild event makes
 * the second follow the first, so several tests edit the records, send the event and then look at
 * the island.
 */
#include "BuildingTest.h"

#include "foundation/startup/Global_TransitionManager.h"

#include <cmath>

namespace plink {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using BuildingLifeTest = BuildingTest;

// Collects the building categories of achievement progress in the order they arrive. The handler
// captures this, so a test keeps the listener as a local for its whole length.
struct ProgressListener : Object {
    ProgressListener() {
        GlobalEvents::OnAchievementProgress.Add(this, [this](const std::string& category, int) {
            if (category.ends_with("BUILDING"))
                categories.push_back(category);
        });
    }
    std::vector<std::string> categories;
};

TEST_F(BuildingLifeTest, APurchaseTellsOfItsBonusAndUnlocksAndCountsForAchievements) {
    ProgressListener progress;
    const auto buyAndSee = [&](const char* id, const std::string& expectations) {
        StartBuying(id);
        // The building is confirmed where it first appears, without a move. The long wait at the
        // end leaves time for the messages of one purchase to pass before the next begins.
        Play("tap ConfirmBuilding\n" + expectations + "\n tap Back\n wait 15");
    };
    buyAndSee(kHut, "wait-for \"increased by x2\"\n wait-for \"Unlocked 4 new\"");
    buyAndSee("BUILD_ALL_SILOCOIN_ALL_LO_1STAR", "wait-for \"by 15 mins\"");
    buyAndSee("BUILD_ALL_DEFTOWER_ALL_01_1STAR", "wait-for \"damage to pirates\"");
    // Each purchase reports twice, first as a normal building and then under its own kind.
    EXPECT_THAT(progress.categories,
                ElementsAre("COLLECT_NORMALBUILDING", "COLLECT_TIKOBUILDING", "COLLECT_NORMALBUILDING",
                            "COLLECT_KOINBUILDING", "COLLECT_NORMALBUILDING", "COLLECT_TOWERBUILDING"));
}

TEST_F(BuildingLifeTest, EachHQLevelFrom50OnIsAnnouncedOnce) {
    const auto reach = [](int level) {
        // The event carries no level, so the account has to be changed before it is sent.
        Account().SetHQLevel(level);
        GlobalEvents::SendHQLevelChangedEvent();
    };
    reach(49);
    Play("wait 0.3\n see-no \"new item\"");
    // The table has buildings at 50 (two), 55 and 60.
    reach(60);
    Play("wait-for \"Unlocked 3 new\"\n wait 15");
    // Levels that were passed earlier must not be announced again, and 61 adds nothing new.
    reach(61);
    Play("wait 0.3\n see-no \"new item\"");
}

TEST_F(BuildingLifeTest, RewardsGetARecordEachAndUnknownOnesAreRefused) {
    ProgressListener progress;
    Buildings().GetRewardBuilding(kHut, 3, false);
    Buildings().GetRewardBuilding("BUILD_NOTHING", 1, false);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("BUILD_NOTHING")));
    // Three huts in one reward report progress once, without the normal category that a purchase
    // adds, and the refused id reports nothing.
    EXPECT_THAT(progress.categories, ElementsAre("COLLECT_TIKOBUILDING"));

    StartPlacing(kHut);
    Finish();
    // All three records are saved although just one hut is placed. The other two wait in storage.
    Play("restart\n begin\n expect buildings 3");
    EXPECT_EQ(Account().m_UserData.GetSpecificBuildingPlacedCount(kHut), 1);
}

TEST_F(BuildingLifeTest, ASecondRebuildFollowsTheSavedListAndTellsRewardsApart) {
    for (const char* id : {kStall, kIgloo, kHut}) {
        Buildings().GetRewardBuilding(id, 1, false);
        StartPlacing(id);
        Finish();
    }
    const auto island = Island();
    // With the records unchanged, a rebuild has to leave each building with the same angle and
    // tiles.
    GlobalEvents::SendRepopulateAllBuildings();
    RunFrames(2);
    EXPECT_EQ(Island(), island);

    // A list from elsewhere, in which the stall and the igloo have changed places and the hut is stored.
    const Handle<SceneObject> stall = Buildings().m_AllRuntimeBuildings[0]->Owner();
    const Vec3 iglooPlace = Buildings().m_AllRuntimeBuildings[1]->Owner().Position();
    // Fresh copies stand in for a newly loaded list: the contents match, but no building points to
    // these records yet.
    for (auto& record : Records())
        record = std::make_shared<BuildingCreatedData>(*record);
    // Only the names trade places. Record 0 now puts an igloo where the stall was, and record 1
    // puts the stall where the igloo was.
    std::swap(Records()[0]->m_TechName, Records()[1]->m_TechName);
    Records()[1]->m_Angle = 60.0f;
    Records()[2]->m_Placed = false;
    GlobalEvents::SendRepopulateAllBuildings();
    RunFrames(2);

    ASSERT_EQ(Island().size(), 2u);
    // The existing stall is reused and moved, not left at its old place.
    EXPECT_EQ(stall->Position(), iglooPlace);
    EXPECT_NEAR(stall->Euler().y, 60.0f, 0.01f);
    // This compares the pointers, so the stall has to be tied to the new record and not to the one
    // it was built from.
    EXPECT_EQ(DataOf(*stall).m_BuildingData, Records()[1]);
    // Each of the two now stands where the other did, so the rebuild also has to hand the tiles
    // over correctly.
    for (const Building_DataScript* data : Buildings().m_AllRuntimeBuildings)
        EXPECT_TRUE(data->IsBuildingProperlyPlaced());
}

TEST_F(BuildingLifeTest, DamagedRecordsDoNotStopARebuild) {
    // Three records that cannot be built as they stand: an unknown id, a position that is not a
    // number, and a hut at a place where it does not fit.
    Records() = {std::make_shared<BuildingCreatedData>(BuildingCreatedData{true, "BUILD_NOTHING"}),
                 std::make_shared<BuildingCreatedData>(BuildingCreatedData{true, kIgloo, NAN}),
                 std::make_shared<BuildingCreatedData>(BuildingCreatedData{true, kHut, 2.0f, 0.0f, 2.0f})};
    GlobalEvents::SendRepopulateAllBuildings();
    // The unknown record is left as it was, while the one without a usable position goes back to
    // storage.
    EXPECT_TRUE(Records()[0]->m_Placed);
    EXPECT_FALSE(Records()[1]->m_Placed);
    ASSERT_EQ(Island().size(), 1u);

    const SceneObject& hut = Buildings().m_AllRuntimeBuildings[0]->Owner();
    // A badly placed hut still appears, and it shows the error look even outside edit mode, until
    // it is moved to a place that fits.
    EXPECT_EQ(LookOf(hut), BuildingShaderPriority::ERROR);
    PickUp(hut);
    Finish();
    EXPECT_EQ(LookOf(hut), BuildingShaderPriority::COUNT);
}

TEST_F(BuildingLifeTest, APrestigeClearsTheIslandAndStoresWhatIsKept) {
    Play("give hq 400\n give rudar 1E+6");
    const int freeTiles = Tiles().GetBuildableTileCount();
    Buy(kGarage);
    for (const char* id : {kStall, kIgloo}) {
        Buildings().GetRewardBuilding(id, 1, false);
        StartPlacing(id);
        Finish();
    }
    Play("tap MenuArrow\n wait 0.5\n tap TabHQ\n tap Prestige\n wait 0.5\n tap Confirm");
    // The same checks run right after the prestige and again after a restart, so the saved state
    // has to agree with the live one.
    for (const char* then : {"wait 1", "restart\n begin"}) {
        Play(then);
        EXPECT_TRUE(Island().empty());
        // The two rewards keep their records and the bought garage loses its own. With the island
        // empty, both are in storage.
        EXPECT_EQ(Records().size(), 2u);
        EXPECT_EQ(Tiles().GetBuildableTileCount(), freeTiles);
        EXPECT_EQ(Buildings().GetNextBuildingCost(), PlinkNumber(3500));
    }
}

TEST_F(BuildingLifeTest, ReloadsLeaveTheSameBuildings) {
    Buy(kShipyard);
    Buy(kHut);
    const auto island = Island();
    // Objects that subscribe again at each load without their old handlers being removed would
    // push this count up, and one confirmation would then be handled several times.
    const std::size_t listeners = GlobalEvents::OnConfirmBuilding.HandlerCount();
    for (int reload = 0; reload < 3; ++reload) {
        Global_TransitionManager::Instance()->LoadLoadingScene();
        Play("wait 1\n begin");
        EXPECT_EQ(Island(), island);
        EXPECT_EQ(GlobalEvents::OnConfirmBuilding.HandlerCount(), listeners);
    }
}

} // namespace
} // namespace plink
