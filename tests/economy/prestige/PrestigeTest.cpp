/*
 * Checks how many Sparks a prestige earns, what it resets and what its abilities cost and do. The
 * prestige event is ignored below the required HQ level; otherwise it pays the Sparks, puts the
 * island back to its starting state and then announces that the data is set. Both the running game
 * and the one loaded after a restart must show that same state.
 */
#include "economy/EconomyTest.h"

#include "economy/boosts/BoostDataContainer.h"
#include "economy/facilities/FacilityData.h"
#include "economy/hq/HQ_RuntimeData.h"

namespace plink {
namespace {

using PrestigeTest = EconomyTest;

int SparksAt(int level) {
    // Sets the level directly, as the Sparks are worked out from the current level when asked for.
    Account().SetHQLevel(level);
    return Account().CalculatePrestigeCurrencyEarned();
}

TEST_F(PrestigeTest, EachFullIntervalEarnsASpark) {
    Settings().m_PrestigeLevelIntervalData = {{400, 600, 25}, {600, -1, 50}};
    // Level 400 earns the first Spark and every full interval one more: 600 gives 1 + 200 / 25 =
    // 9, and 700 adds 100 / 50 = 2. Below 400 the result is -1, not 0.
    const std::pair<int, int> cases[] = {{399, -1}, {400, 1}, {424, 1}, {425, 2}, {600, 9}, {700, 11}, {749, 11}};
    for (const auto& [level, sparks] : cases)
        EXPECT_EQ(SparksAt(level), sparks) << level;

    Settings().m_PrestigeLevelIntervalData = {{400, 450, 25}};
    EXPECT_EQ(SparksAt(500), 5) << "the last interval goes on";
    // With no intervals at all, a sufficient level still earns the first Spark.
    Settings().m_PrestigeLevelIntervalData = {};
    EXPECT_EQ(SparksAt(500), 1);
}

TEST_F(PrestigeTest, BelowTheRequiredLevelNothingChanges) {
    ReachHQLevel(399);
    GlobalEvents::SendPrestigeEvent();
    EXPECT_EQ(Account().GetHQLevel(), 399);
    EXPECT_EQ(Preferences().GetNumberOfPrestigeDone(), 0);
}

TEST_F(PrestigeTest, TheIslandStartsOverAndStaysSoAfterARestart) {
    // Taken before the climb to 410, to show later that prices cached on the way up do not survive
    // the prestige.
    const PlinkNumber priceAt25 = HQ().GetUpgradeCost(25, 1);
    ReachHQLevel(410);
    ReachFacilityLevel(0, 57);
    Account().SetTotalTroopBought(4);
    Account().SetTotalBuildingBought(4);
    Account().SetRudar(PlinkNumber(1000));
    Boost(BoostType::BOOST_ACTIVEKOINSRATE).ActivateBoost();
    RunFrames();

    // Listeners of this event may read rates and prices at once, so both have to be reset before
    // it is sent. The rate of 34 is that of level 25.
    GlobalEvents::OnPrestigeDataSet.Add(&m_Listener, [&] {
        EXPECT_EQ(Income().GetFinalActiveRate(), 34);
        EXPECT_EQ(HQ().GetUpgradeCost(25, 1), priceAt25);
    });
    GlobalEvents::SendPrestigeEvent();
    // The first pass checks the running game, and the restart at its end lets the second pass
    // check what was saved.
    for (const char* when : {"at once", "after a restart"}) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Account().GetHQLevel(), 25);
        EXPECT_EQ(Account().GetRudar(), 0);
        EXPECT_EQ(Account().GetAvailablePrestigeCurrency(), 3);
        EXPECT_EQ(Account().GetTotalFacilitylevel(), 1);
        EXPECT_EQ(Account().GetTotalTroopBought() + Account().GetTotalBuildingBought(), 0);
        EXPECT_EQ(Income().GetFinalActiveRate(), 34);
        EXPECT_EQ(Income().GetFinalPassiveRate(), 4);
        EXPECT_EQ(Boost(BoostType::BOOST_ACTIVEKOINSRATE).m_State, BoostState::LOCKED);
        Restart();
    }
    ReachHQLevel(150);
    // The boost was active before the prestige, but it comes back from LOCKED in its cooldown and
    // not running.
    EXPECT_EQ(Boost(BoostType::BOOST_ACTIVEKOINSRATE).m_State, BoostState::COOLDOWN);
}

TEST_F(PrestigeTest, AnAbilityHasTwentyFiveLevelsAndRaisesTheRateWhenBought) {
    const FacilityPrestigeData ability;
    // Levels 0 to 24 can be raised, which makes 25 purchases; at 25 the price is -1, meaning there
    // is nothing left to buy.
    const std::pair<int, int> prices[] = {{0, 6}, {24, 7800}, {25, -1}};
    for (const auto& [level, price] : prices) {
        Account().SetFacilityPrestigeLevel(0, level);
        EXPECT_EQ(ability.GetPrestigeUpgradeCost(), price);
    }

    ReachFacilityLevel(1, 1);
    Account().SetFacilityPrestigeLevel(1, 1);
    GlobalEvents::SendPrestigeAbilityUpgraded();
    // Facility 1 makes 2 + 2 x 1 = 4 at level 1, and one prestige level multiplies that once by
    // its boost value.
    EXPECT_EQ(Income().GetFinalPassiveRate(), 4 * Facility(1).m_PrestigeData->m_BoostValue);
}

} // namespace
} // namespace plink
