/*
 * Tests the troop manager together with the account's troop records: the shipped tables, rewards,
 * the cap on placed troops, repopulating and prestige. A record says what the player owns and
 * whether it is placed; the runtime troops are the objects on the island that follow from the
 * records. The tests change one side and check that the other agrees, often again after a restart.
 * The parsing tests use small made-up input and need no troops on the island.
 */
#include "world/troops/TroopTest.h"

#include "engine/render/MeshRenderer.h"
#include "presentation/models/ItemModels.h"
#include "world/troops/TroopMappingData.h"

namespace plink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TroopManagerTest = TroopTest;

TEST_F(TroopManagerTest, TheShippedTablesAgreeAndEveryTroopHasAModel) {
    ASSERT_EQ(Troops().m_UnlockData.size(), ItemModels::Troops().size());
    std::map<std::string, int> sources;
    std::set<std::string> built;
    for (const TroopUnlockData& row : Troops().m_UnlockData) {
        const std::string& id = row.m_TechnicalName;
        SCOPED_TRACE(id);
        const ItemModel* item = ItemModels::Find(id);
        ASSERT_TRUE(item && ModelOf(id));
        const TroopSettings& settings = TroopSettings::Of(id);
        EXPECT_EQ(settings.m_IsMixedUnit ? "mixed" : settings.m_IsGroundUnit ? "ground" : "air", item->moves);
        // An unknown ID gives a shared fallback, so a different address proves that this troop has
        // settings of its own.
        EXPECT_NE(&settings, &TroopSettings::Of("unknown"));
        EXPECT_EQ(row.m_Flying, !settings.m_IsGroundUnit);
        EXPECT_EQ(row.m_Seasonal, Troops().IsSeasonalTroop(id));
        const bool isBought = row.m_UnlockCondition == TroopUnlockCondition::BARRACKREQUIRED;
        // Checks both directions: a troop bought through barracks names one that exists, and any
        // other troop names none.
        EXPECT_EQ(isBought, ItemModels::Find(row.m_UnlockBarrackRequiredTechnicalName) != nullptr);
        sources["rudar"] += isBought;
        sources["gems"] += Troops().IsGemTroop(id);
        sources["season"] += row.m_Seasonal;
        // Colour variants share a base, and only the first of each base is placed, which keeps the
        // test short while still building each model.
        if (built.insert(item->base).second) {
            EXPECT_TRUE(Place(id).GetInChildren<MeshRenderer>()->GetModel());
        }
    }
    // The sources are counted separately and need not add up to the number of troops. A change to
    // the shipped tables has to be matched here.
    EXPECT_EQ(sources, (std::map<std::string, int>{{"rudar", 199}, {"gems", 31}, {"season", 59}}));

    const TroopUnlockData red = Troops().GetUnlockData("TROOP_TIKO_01_1STAR_RED");
    // The plain barracks unlock the plain troop only; the red one needs the red barracks.
    Account().AddOwnedBuilding("BUILD_TIKO_BARRACKS_ALL_01_1STAR");
    EXPECT_TRUE(Troops().GetUnlockData(kWalker).IsTroopUnlocked());
    EXPECT_FALSE(red.IsTroopUnlocked());
    Account().AddOwnedBuilding("BUILD_TIKO_BARRACKS_ALL_01_1STAR_RED");
    EXPECT_TRUE(red.IsTroopUnlocked());
}

TEST_F(TroopManagerTest, ABadRowIsSkippedAndEmptyCellsDoNotCount) {
    const auto rows =
        TroopUnlockData::ParseTable("1,x,,TROOP_KOGG_01_1STAR_CYAN,x,x,Seasonal,1,0,0,SPECKOGG,x,HOME,x,x,x,1\r\n"
                                    "2,too,short\n"
                                    "3,x,TROOP_TIKO_01_1STAR,x,x,x,1,maybe,0,TIKO,x,HOME,x,x,x,0\n");
    // One error for the row that is too short and one for the word where a number belongs. Neither
    // stops the rows around them from being read.
    EXPECT_EQ(TakeErrors().size(), 2u);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].m_Race, TroopRace::KOGG);
    EXPECT_EQ(rows[0].m_Colour, ColourType::CYAN);
    EXPECT_EQ(rows[0].m_UnlockBarrackRequiredTechnicalName, "HOME");
    // The word Seasonal in the row does not by itself set the flag.
    EXPECT_FALSE(rows[0].m_Seasonal);
}

TEST_F(TroopManagerTest, MappingDataReadsOnlyIdsWithoutAColour) {
    auto& mapping = NewObject().Add<TroopMappingData>();
    mapping.SetupFromName("TROOP_VARN_01_1STAR_RED");
    // An ID with a colour is refused as a whole, so the race keeps its initial value.
    EXPECT_EQ(mapping.m_Race, TroopRace::Unset);
    mapping.SetupFromName("TROOP_ALL_07_4STAR");
    // An unknown race is logged and becomes TIKO, while the number and the stars are still taken
    // from the ID.
    EXPECT_EQ(std::tuple(mapping.m_Race, mapping.m_Number, mapping.m_StarRating), std::tuple(TroopRace::TIKO, 7, 4));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not properly formatted"), HasSubstr("Unknown Race: ALL")));
}

TEST_F(TroopManagerTest, ARewardIsGrantedAtOnceAndAppearsAfterTheCameraHasArrived) {
    std::vector<std::string> progress;
    GlobalEvents::OnAchievementProgress.Add(&Troops(), [&](const std::string& id, int) { progress.push_back(id); });
    ASSERT_TRUE(Troops().GetRewardTroop(kSeasonal, 3, true, true));
    // The listener writes to a local variable, so it has to go before the test ends.
    GlobalEvents::OnAchievementProgress.RemoveAll(&Troops());
    // Progress is sent once for the reward, not once for each of its three troops.
    EXPECT_THAT(progress, ElementsAre("COLLECT_SEASONTROOP", "COLLECT_KOGGTROOP"));
    ASSERT_EQ(Records().size(), 3u);
    EXPECT_EQ(Records()[2]->m_Index, 2);
    EXPECT_EQ(Account().GetTotalTroopPlaced(), 3);
    EXPECT_EQ(Troops().GetNextTroopCost(), 3500) << "a reward is not a purchase";

    // The records exist at once, but after 0.6 seconds the island is still empty; a second later
    // the three troops stand there and the camera follows.
    RunSeconds(0.6);
    EXPECT_TRUE(Troops().m_AllRuntimeTroops.empty());
    RunSeconds(1.0);
    ASSERT_EQ(Troops().m_AllRuntimeTroops.size(), 3u);
    EXPECT_EQ(Cam().m_CameraMode, PlinkCameraManager::CameraMode::FOLLOW);

    EXPECT_FALSE(Troops().GetRewardTroop("TROOP_NOBODY", 1, true, true));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unable to find game object for troop: TROOP_NOBODY")));
    // A reward for an unknown troop fails before any record is written.
    EXPECT_EQ(Records().size(), 3u);
}

TEST_F(TroopManagerTest, TheCapSendsTheOldestToTheInventoryForGood) {
    Play("fill-troops 40");
    EXPECT_TRUE(Records().front()->m_Placed);
    Place(kWalker);
    Place(kFlyer);
    // Two troops beyond the cap of 40 push out the two oldest records. The second round repeats
    // the check after a restart, since the choice must have been saved.
    for (const char* then : {"wait 0.1", "restart\n begin"}) {
        Play(then);
        EXPECT_EQ(Troops().m_AllRuntimeTroops.size(), 40u);
        for (std::size_t i = 0; i < Records().size(); ++i)
            EXPECT_EQ(Records()[i]->m_Placed, i >= 2) << i;
    }
}

TEST_F(TroopManagerTest, TheCapPassesOverTroopsWithoutARecord) {
    // This troop has no record to store, although it is the oldest. It does count towards the cap:
    // with the 40 placed after it there are 41, so the oldest with a record gives way instead.
    const Handle<SceneObject> stray = Instantiate(ModelOf(kWalker));
    for (int i = 0; i < 40; ++i)
        Place(kWalker);
    RunFrames();
    EXPECT_TRUE(stray);
    EXPECT_FALSE(Records()[0]->m_Placed);
    EXPECT_TRUE(Records()[1]->m_Placed);
}

TEST_F(TroopManagerTest, RepopulatingBringsTheIslandIntoLineWithTheRecords) {
    const Handle<SceneObject> kept = Place(kWalker), stored = Place(kFlyer), lost = Place(kMixed);
    // The records now disagree with the island in three ways: one troop is stored, one has become
    // a different troop, and one added record names a troop that does not exist.
    Records()[1] = std::make_shared<TroopCreatedData>(TroopCreatedData{false, kFlyer, 1});
    Records()[2] = std::make_shared<TroopCreatedData>(TroopCreatedData{true, kSeasonal, 2});
    Records().push_back(std::make_shared<TroopCreatedData>(TroopCreatedData{true, "TROOP_NOBODY", 3}));
    GlobalEvents::SendRepopulateAllTroops();
    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(stored || lost);
    ASSERT_EQ(Troops().m_AllRuntimeTroops.size(), 2u);
    // The new troop must hold the very record in the account, not an equal copy, or later changes
    // to it would be lost.
    EXPECT_EQ(Troops().m_AllRuntimeTroops[1]->m_CreatedData, Records()[2]);
}

TEST_F(TroopManagerTest, APrestigeResetsThePriceAndStoresWhatItKeeps) {
    Account().SetTotalTroopBought(2);
    Play("give hq 400");
    // Two earlier purchases raise the price: 3500 × 3.5 × 3.5 = 42875. The prestige brings it back
    // to 3500.
    EXPECT_EQ(Troops().GetNextTroopCost(), 42875);
    Place(kWalker);
    Place(kSeasonal);
    Account().HandlePrestigeEvent();
    RunFrames();
    EXPECT_EQ(Troops().GetNextTroopCost(), 3500);
    EXPECT_TRUE(Troops().m_AllRuntimeTroops.empty());
    Play("restart\n begin");
    // Of the two troops one record outlives the prestige, and it stays in the inventory after the
    // restart as well.
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_FALSE(Records()[0]->m_Placed);
}

} // namespace
} // namespace plink
